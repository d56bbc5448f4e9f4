/*
 * Draws the main menu's art for inspection: a captioned sheet of the named parts, a sheep in three
 * poses, a butterfly in two, and the whole menu on each device. Parts are rasterised at the scale
 * needed and stamped through matrices, with positions kept in main-menu units until they are
 * multiplied into pixels. The sheet and the two figures share one holder and do not change it,
 * while the menu makes its own for each device. A missing part drops the picture that needs it and
 * leaves the others to run.
 */
#include "MainMenuSet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

#include "vector/MovieClip.h"

namespace artpreview {
namespace {

// This fills whole bitmaps, so it carries an alpha byte, unlike the label colour below.
constexpr uint32_t kSky = 0xFFBFE6F5;
constexpr uint32_t kInk = 0x3B2A14;

// (x, y, scaleX, scaleY) of the scrolling sky's clouds, in main-menu units.
constexpr std::array<std::array<double, 4>, 14> kClouds = {{
    {0.5, 35, 0.2587, 0.2587}, {436.8, 115.75, 0.3844, 0.3844}, {501.8, 163, 0.2648, 0.2648},
    {924.9, 69.85, 1, 1}, {1172.95, 321.65, 0.3872, 0.3872}, {1767.85, 51.75, 0.2025, 0.2559},
    {1824.75, 0, 0.7517, 0.8027}, {2054.75, 34.55, 0.2622, 0.2622}, {2490.45, 116.4, 0.3617, 0.3617},
    {2553.4, 163, 0.2542, 0.2542}, {2979.75, 68.9, 1, 1}, {3228, 321.65, 0.3718, 0.3718},
    {3878, 0, 0.7473, 0.7473}, {3822.5, 52.85, 0.1955, 0.2421},
}};

// One part of the smoking sheep in one pose: its centre in main-menu units,
// the linear part of its matrix and its alpha.
struct Pose {
  double x, y;
  // Only a, b, c and d are used; at() replaces the translation with the part's place on the
  // canvas.
  Matrix linear;
  // Given only for the smoke of the two later poses; the other entries rely on the opaque default.
  double alpha = 1;
};

const Matrix kSame{};
// A turn of about 30 degrees: 0.866 is its cosine, and 0.497 is close to its sine.
const Matrix kHeadUp{0.8660430908203125, -0.49713134765625, 0.49713134765625, 0.8660430908203125, 0, 0};

// Back to front, as the figure stacks them.
const std::array<const char*, 10> kSheepParts = {"sheep6leg1", "sheep6leg2", "sheep6body",  "sheepSmoke",
                                                 "head6",      "sheep6mouth", "sheep6arm1", "sheep6arm2",
                                                 "sheep6eye1", "sheep6eye2"};

// Legs and body are the same in each pose, and the branches add the other seven parts. Each branch
// must supply all seven, because the caller looks names up with at(), which throws on a missing
// one. A record other than 0 and 18 gets the last pose.
std::map<std::string, Pose> sheepPose(int record) {
  std::map<std::string, Pose> pose = {{"sheep6leg1", {22.5, 107.6, kSame}},
                                      {"sheep6leg2", {48.45, 106.05, kSame}},
                                      {"sheep6body", {27.1, 50.9, kSame}}};
  // insert() keeps an entry that already exists, so a branch cannot override the legs or body set
  // above.
  if (record == 0) {
    pose.insert({{"sheepSmoke", {-7.75, -51.85, kSame}},   {"head6", {14.25, 8.55, kSame}},
                 {"sheep6mouth", {31.5, 27.15, kSame}},    {"sheep6arm1", {15.05, 56.2, kSame}},
                 {"sheep6arm2", {69.85, 31.15, kSame}},    {"sheep6eye1", {10.45, -7.4, kSame}},
                 {"sheep6eye2", {15.2, -9.45, kSame}}});
  } else if (record == 18) {
    // The smoke drifts up and to the left while it fades: alpha 1 at rest, about 0.56 here and 0
    // in the last pose.
    pose.insert({{"sheepSmoke",
                  {-26.15, -79.7, {0.7062530517578125, 0.015594483353197575, -0.01947021484375, 0.8816223740577698, 0, 0},
                   0.55859375}},
                 {"head6", {14.25, 8.55, kSame}},
                 {"sheep6mouth", {31.5, 27.15, kSame}},
                 {"sheep6arm1", {23.75, 34.5, {0, -1, 1, 0, 0, 0}}},
                 {"sheep6arm2",
                  {43.25, 34.35, {-0.704193115234375, -0.7076873779296875, 0.7076873779296875, -0.704193115234375, 0, 0}}},
                 {"sheep6eye1", {10.5, -7.4, Matrix::scaling(1.2708282470703125, 1.2708282470703125)}},
                 {"sheep6eye2", {15.2, -9.45, Matrix::scaling(1.28887939453125, 1.28887939453125)}}});
  } else {
    pose.insert({{"sheepSmoke", {-62.3, -131.85, Matrix::scaling(0.5660400390625, 0.717926025390625), 0}},
                 {"head6", {14.25, 8.55, kHeadUp}},
                 {"sheep6mouth", {39.95, 17.7, kHeadUp}},
                 {"sheep6arm1", {15.05, 56.2, kSame}},
                 {"sheep6arm2", {69.85, 31.15, kSame}},
                 {"sheep6eye1", {2.45, -3.3, kSame}},
                 {"sheep6eye2", {6.2, -7.95, kSame}}});
  }
  return pose;
}

// Linear part with a translation.
Matrix at(const Matrix& linear, double x, double y) { return {linear.a, linear.b, linear.c, linear.d, x, y}; }

void burnedSheep(vec::MovieClip& holder, Output& out) {
  // 190 units at scale 6 make a column 1140 pixels wide, and the three poses a canvas of 3420
  // pixels.
  const double scale = 6, column = 190 * scale;
  std::map<std::string, media::BitmapPtr> textures;
  for (const char* name : kSheepParts) {
    // Each part is rasterised once and reused in the three poses. A missing part ends the function
    // before a canvas is made.
    vec::DisplayObject* p = part(holder, name, out);
    if (!p) return;
    textures[name] = rasterise(*p, scale);
  }
  media::Bitmap canvas(3 * column, 300 * scale, false, kSky);
  int k = 0;
  for (const int record : {0, 18, 35}) {
    // The figure's origin lies 80 units into its column and 170 down, which leaves room for the
    // farthest smoke, centred at -62.3, -131.85.
    const double ox = k * column + 80 * scale, oy = 170 * scale;
    const auto pose = sheepPose(record);
    for (const char* name : kSheepParts) {
      const Pose& p = pose.at(name);
      const auto& tex = textures[name];
      // Each texture is centred on its part's origin; positions are in main-menu units.
      const Matrix m = Matrix::translation(-tex->width() / 2.0, -tex->height() / 2.0)
                           .then(at(p.linear, ox + p.x * scale, oy + p.y * scale));
      // In the rest pose sheep6leg1 at 22.5, 107.6 is centred on pixel 480 + 135 = 615 across and
      // 1020 + 645.6 = 1665.6 down.
      stamp(canvas, tex, m, p.alpha);
    }
    label(canvas, record == 0 ? "rest" : "record " + std::to_string(record), 60, kInk, k * column + column / 2, 20);
    ++k;
  }
  out.write("BurnedSheep", canvas);
}

void butterfly(vec::MovieClip& holder, Output& out) {
  vec::DisplayObject* wingPart = part(holder, "menu_butterfly2_left", out);
  vec::DisplayObject* bodyPart = part(holder, "menu_butterfly2_middle", out);
  if (!wingPart || !bodyPart) return;
  const double scale = 5, column = 300 * scale;
  const auto wing = rasterise(*wingPart, scale), body = rasterise(*bodyPart, scale);
  struct Wings {
    const char* title;
    // The wing matrix without its c term, which is 0 in both poses. The x and y values are in
    // units from the figure's origin.
    double leftX, rightX, y, a, b, d;
  };
  media::Bitmap canvas(2 * column, 230 * scale, false, kSky);
  int k = 0;
  for (const Wings& w : {Wings{"hand-set pose", -18.8, 232.2, -16.65, 1, 0, 1},
                         Wings{"record 6 (deepest fold)", 63.6, 150.6, -3.8, 0.3425, -0.1044, 0.9989}}) {
    const double ox = k * column + 40 * scale, oy = 70 * scale;
    // Bottom to top: body, right wing (the left one mirrored), left wing.
    stamp(canvas, body, ox + 60.65 * scale, oy - 40.1 * scale);
    // Only the sign of a changes, so the wing is mirrored sideways while b tilts both wings the
    // same way vertically. It extends leftwards from rightX, which at 232.2 + 40 units still lies
    // inside the 300 unit column.
    stamp(canvas, wing, Matrix{-w.a, w.b, 0, w.d, ox + w.rightX * scale, oy + w.y * scale});
    stamp(canvas, wing, Matrix{w.a, w.b, 0, w.d, ox + w.leftX * scale, oy + w.y * scale});
    label(canvas, w.title, 50, kInk, k * column + column / 2, 5 * scale);
    ++k;
  }
  out.write("Butterfly2", canvas);
}

// The parts only the level selection and the sky use; the rest stands where the menu shows it.
const std::set<std::string> kNotOnTheMenu = {"loadGame_mc", "loadBox", "lock", "arrow_mc", "cloudSky",
                                             "main_menu_back_mc"};

void mainMenu(vec::Library& library, const Device& device, Output& out) {
  auto holder = make(library, "AssetsHolder", out);
  if (!holder) return;
  vec::DisplayObject* back = part(*holder, "main_menu_back_mc", out);
  vec::DisplayObject* cloud = part(*holder, "cloudSky", out);
  if (!back || !cloud) return;
  // One main-menu unit is stage width / the back's width; the back keeps its bottom on the screen's.
  const double scale = device.width / boundsInParent(*back).width;
  // Negative when the scaled back is taller than the screen, which crops its top; positive leaves
  // a band of sky above it.
  const double backTop = device.height - boundsInParent(*back).height * scale;
  media::Bitmap canvas(device.width, device.height, false, kSky);
  // Scaling comes first, so backTop is applied in pixels and is not scaled again.
  const Matrix menu = Matrix::scaling(scale, scale).then(Matrix::translation(0, backTop));
  paint(canvas, *back, menu);

  const auto cloudTexture = rasterise(*cloud, scale);
  double stripWidth = 0;
  // Finds the right end of the farthest cloud. The texture is already in pixels, so its width
  // takes only the cloud's own factor, while the position still needs scale.
  for (const auto& c : kClouds) stripWidth = std::max(stripWidth, c[0] * scale + c[2] * cloudTexture->width());
  // Lines the strip's right end up with the screen's. A strip wider than the screen gets a
  // negative start, so its first clouds fall off to the left.
  const double stripX = device.width - stripWidth, stripY = device.height - 1258.95 * scale;
  for (const auto& c : kClouds) stamp(canvas, cloudTexture, stripX + c[0] * scale, stripY + c[1] * scale, c[2], c[3]);

  // Children are painted in index order over the back and clouds already drawn, so later ones
  // cover earlier ones. Unnamed children are painted too.
  for (int i = 0; i < holder->numChildren(); ++i) {
    vec::DisplayObject* child = holder->getChildAt(i);
    if (!kNotOnTheMenu.count(child->name())) paint(canvas, *child, menu);
  }
  // The butterfly's right wing is its left one mirrored, at the hand-set pose.
  if (vec::DisplayObject* wing = part(*holder, "menu_butterfly2_left", out)) {
    const Rect b = boundsInParent(*wing);
    // Undoes the left wing's hand-set offset to find the butterfly's origin. A wing starting at
    // 100 gives 118.8, and the mirrored wing then starts from 351 and extends left.
    const double originX = b.x + 18.8, originY = b.y + 16.65;
    const auto pixels = rasterise(*wing, scale);
    stamp(canvas, pixels, Matrix{-1, 0, 0, 1, (originX + 232.2) * scale, backTop + (originY - 16.65) * scale});
  }
  for (const auto& [text, y] : {std::pair{"START GAME", 735.0}, {"LOAD GAME", 935.0}}) {
    // The text is made at a fixed size of 126 and scaled when stamped, unlike the rasterised
    // parts, so half its size must be scaled too when centring on unit 1024.
    const auto pixels = glowingText(text, 126);
    stamp(canvas, pixels, 1024 * scale - pixels->width() * scale / 2, backTop + y * scale - pixels->height() * scale / 2,
          scale, scale);
  }
  out.write("MainMenu_" + device.name(), canvas);
}

}  // namespace

media::Bitmap sheet(const vec::Sprite& clip, int cellWidth, int cellHeight, int columns, double maxScale) {
  std::vector<const vec::DisplayObject*> named;
  for (int i = 0; i < clip.numChildren(); ++i)
    if (!clip.getChildAt(i)->name().empty()) named.push_back(clip.getChildAt(i));
  // Rounds up, so a partly filled row counts: 17 names in 8 columns give 24 / 8 = 3 rows. The
  // column count must be above zero.
  const int rows = (static_cast<int>(named.size()) + columns - 1) / columns;
  // A clip with no named children still gets one blank row, which avoids a bitmap of zero height.
  media::Bitmap canvas(columns * cellWidth, std::max(1, rows) * cellHeight, false, kSky);
  // The lowest 44 pixels of a cell are kept for the two caption lines, drawn at room and room +
  // 20.
  const double room = cellHeight - 44;
  for (std::size_t i = 0; i < named.size(); ++i) {
    const vec::DisplayObject& child = *named[i];
    const Rect b = boundsInParent(child);
    // Cells fill row by row: entry 10 with 8 columns is in column 2 of row 1.
    const double x0 = static_cast<double>(i % columns) * cellWidth, y0 = static_cast<double>(i / columns) * cellHeight;
    // Empty bounds would divide by zero below, so such a part gets only its frame and captions.
    if (b.width > 0 && b.height > 0) {
      // The tightest limit wins and maxScale keeps small parts from being blown up. In a 300 by
      // 250 cell a part of 568 by 99 has limits of 0.5 and 2, so it is drawn at 0.5.
      const double s = std::min({(cellWidth - 16) / b.width, (room - 8) / b.height, maxScale});
      const auto pixels = rasterise(child, s);
      stamp(canvas, pixels, x0 + (cellWidth - pixels->width()) / 2.0, y0 + 4 + (room - pixels->height()) / 2.0);
    }
    outline(canvas, {x0, y0, static_cast<double>(cellWidth), static_cast<double>(cellHeight)}, 0x40000000, 1);
    label(canvas, child.name(), 16, kInk, x0 + cellWidth / 2.0, y0 + room);
    char size[48];
    // Shows the size in the parent's units, not the size at which the part is drawn in the cell.
    std::snprintf(size, sizeof size, "%.1f x %.1f", b.width, b.height);
    label(canvas, size, 13, 0x6B6B6B, x0 + cellWidth / 2.0, y0 + room + 20);
  }
  return canvas;
}

void renderMainMenuSet(vec::Library& library, Output& out) {
  auto holder = make(library, "AssetsHolder", out);
  if (!holder) return;
  out.write("AssetsHolder_sheet", sheet(*holder, 300, 250, 8, 2.0));
  burnedSheep(*holder, out);
  butterfly(*holder, out);
  for (const Device& device : devices()) mainMenu(library, device, out);
}

}  // namespace artpreview
