/*
 * Renders a contact sheet of the game clip, an annotated map, a grass comparison and mock-ups of
 * the play screen with and without its pause overlay. Parts are looked up by name, rasterised at
 * the target scale and stamped from back to front, so the order of the drawing calls is the
 * layering. The grass sheet and the play screens share one layout function, which returns blade
 * indices and positions, not pixels. A missing part is noted in the output object; the picture
 * then goes on without it, or is dropped where later positions depend on its size.
 */
#include "PlayViewSet.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "MainMenuSet.h"
#include "media/ImageFile.h"
#include "media/Resize.h"
#include "vector/MovieClip.h"

namespace artpreview {
namespace {

// Plain RGB without an alpha byte, as label expects; fill would take it as fully transparent.
constexpr uint32_t kInk = 0x3B2A14;

// Where the time bar puts each blade: (blade index, x) from the bar's left,
// in device pixels, with the gaps that grassSymbol's spacing gives.
std::vector<std::pair<int, double>> grassLayout(const vec::Sprite& grass, double width, double s) {
  // Measures the gaps between neighbouring blades, then repeats the blades from the left until one
  // would reach the bar's end. With no blades the loop does not start, which also keeps k % n from
  // dividing by zero.
  const int n = grass.numChildren();
  std::vector<double> gaps;
  for (int i = 0; i + 1 < n; ++i) {
    const vec::DisplayObject* blade = grass.getChildAt(i);
    gaps.push_back(grass.getChildAt(i + 1)->x() - blade->width() - blade->x());
  }
  // n blades have n - 1 gaps between them, so this one separates the last blade from the first
  // when the row repeats.
  gaps.push_back(3);
  std::vector<std::pair<int, double>> blades;
  double x = 0, previousRight = 0;
  for (int k = 0; n > 0; ++k) {
    const int index = k % n;
    const double w = std::ceil(grass.getChildAt(index)->width() * s);
    // Positions are rounded up and then moved on by one design unit. At s = 0.5, a first blade 20
    // wide ends at 10, and a gap of 4 puts the next at ceil(10 + 2) + 0.5 = 12.5.
    if (k > 0) x = std::ceil(previousRight + gaps[(k - 1) % n] * s) + s;
    if (x + w >= width) break;
    blades.emplace_back(index, x);
    previousRight = x + w;
  }
  return blades;
}

media::BitmapPtr texture(vec::Sprite& clip, const std::string& name, double s, Output& out) {
  // A missing part gives null with the failure already noted. stamp ignores null, but code that
  // reads the size must check first.
  vec::DisplayObject* p = part(clip, name, out);
  return p ? rasterise(*p, s) : nullptr;
}

void gameplay(vec::Library& library, vec::MovieClip& game, const vec::Sprite& grass, const Device& device,
              bool paused, Output& out) {
  const int W = device.width, H = device.height;
  // fit counts logical stage units, which are two device pixels each, hence the factor 2: 1024x768
  // gives 0.25 * 2 = 0.5.
  const double s = device.fit() * 2;  // device pixels per design unit
  // The screen measured in design units, so that centring can be done with design sizes. 1024x768
  // gives 2048x1536, which puts the frame at x = (2048 - 1761) / 2 * 0.5 = 71.75.
  const double wd = W / s, hd = H / s;
  // gameBackground returns a black canvas when its symbol is missing, so the pointer can be
  // dereferenced unchecked.
  media::Bitmap canvas = *gameBackground(library, device);

  // The picture frame: six cells of the level picture, two still loose in the strips.
  const double x0 = (wd - 1761) / 2 * s, y0 = (hd - 1321 - 130) / 2 * s;
  // The images directory is a sibling of the library's own. Without the picture this screen is
  // abandoned, but the other ones still run.
  const auto loaded = media::loadImageFile(library.directory().parent_path() / "images" / "1.jpg");
  if (!loaded) return out.fail("level picture: " + loaded.error);
  const auto picture = media::resizeBilinear(*loaded.bitmap, static_cast<int>(std::round(1761 * s)),
                                             static_cast<int>(std::round(1321 * s)));
  const Rect frame{x0, y0, static_cast<double>(picture->width()), static_cast<double>(picture->height())};
  // This pale fill remains visible where the two loose cells leave their places empty.
  fill(canvas, frame, 0x42FFFFFF);
  outline(canvas, frame, 0x421B1464, 2);
  const double cw = picture->width() / 3.0, ch = picture->height() / 2.0;
  for (int c = 0; c < 3; ++c) {
    for (int r = 0; r < 2; ++r) {
      // Both edges of a cell are rounded from the same formula, so neighbours share an edge
      // without losing or repeating a column. A picture 881 wide is cut at 0, 294, 587 and 881.
      const int cx0 = static_cast<int>(std::round(c * cw)), cy0 = static_cast<int>(std::round(r * ch));
      auto cell = std::make_shared<media::Bitmap>(std::round((c + 1) * cw) - cx0, std::round((r + 1) * ch) - cy0,
                                                  true, 0);
      cell->copyPixels(*picture, {static_cast<double>(cx0), static_cast<double>(cy0),
                                  static_cast<double>(cell->width()), static_cast<double>(cell->height())}, {0, 0});
      const bool looseA = c == 1 && r == 0, looseB = c == 2 && r == 1;
      if (!looseA && !looseB) {
        stamp(canvas, cell, x0 + c * cw, y0 + r * ch);
        continue;
      }
      // The first loose cell is centred over the lower-left cell, the second over the gap the
      // first one left in the middle column.
      const double lx = looseA ? x0 + cw * 0.45 : x0 + cw * 1.5, ly = looseA ? y0 + ch * 1.45 : y0 + ch * 0.35;
      const double turn = looseA ? -45 : 90;
      // The shadow is a plain translucent rectangle of the cell's size, stamped before the cell so
      // that it lies underneath. Its offset is added after the turn, so it falls the same way for
      // both pieces.
      auto shadow = std::make_shared<media::Bitmap>(cell->width(), cell->height(), true, 0x5A000000);
      stampCentred(canvas, shadow, lx + 5 * s, ly + 8 * s, turn);
      stampCentred(canvas, cell, lx, ly, turn);
      if (looseA) {
        vec::DisplayObject* mark = part(game, "bonusPiece", out);
        if (mark) {
          // Separate scales for width and height make the mark square whatever its proportions, at
          // 60% of the cell's shorter side.
          const double side = 0.6 * std::min(cw, ch);
          const Rect b = boundsInParent(*mark);
          stampCentred(canvas, rasterise(*mark, side / b.width, side / b.height), lx, ly, 30);
        }
      }
    }
  }

  // The HUD along the bottom: menu and pause on the left, the time, the grass bar, the hint.
  const auto menu = texture(game, "menu_btn", s, out), pause = texture(game, "pause_btn", s, out),
             hint = texture(game, "hint_btn", s, out);
  // The layout below reads these sizes, so the screen is given up if one is missing.
  if (!menu || !pause || !hint) return;
  // The buttons are lowered by 20 design units, so the menu button's bottom runs off the screen,
  // by 10 pixels at s = 0.5.
  const double top = H - menu->height() + 20 * s;
  stamp(canvas, menu, 0, top);
  stamp(canvas, pause, menu->width(), top);
  stamp(canvas, hint, W - hint->width() + 10 * s, top);
  const double tx = menu->width() + pause->width() - 25 * s, tw = 478 * s, th = 223 * s;
  auto time = caption("01:27", 119 * s, 0xFFFFFF);
  time->setX(tx + (tw - time->fieldWidth()) / 2);
  time->setY(top + (th - time->fieldHeight()) / 2);
  paint(canvas, *time);
  // The bar starts where the time box ends, at tx + tw, and stops one pause button's width from
  // the right edge, plus 65 design units.
  const double barWidth = W - tw - tx - pause->width() + 65 * s;
  std::vector<media::BitmapPtr> blades;
  // A missing blade still takes a null slot, so index k keeps meaning grassPart k + 1. The grass
  // symbol's children must therefore be in the same order as these names.
  for (int i = 1; i <= 28; ++i) blades.push_back(texture(game, "grassPart" + std::to_string(i), s, out));
  const auto layout = grassLayout(grass, barWidth, s);
  // Index of the last blade at full opacity; multiplying first keeps the integer division exact
  // enough. 45 blades give 27, so blades 0 to 27 are bright and the rest are dimmed to 0.4.
  const std::size_t lit = layout.size() * 60 / 100;
  for (std::size_t i = 0; i < layout.size(); ++i) {
    const auto& [k, x] = layout[i];
    if (k < static_cast<int>(blades.size()))
      stamp(canvas, blades[static_cast<std::size_t>(k)], tx + tw + x, H - 136 * s, 1, 1, i <= lit ? 1.0 : 0.4);
  }

  // A bubble carrying the magnet, screen-blended over the field.
  vec::DisplayObject* bubble = part(game, "bubble", out);
  vec::DisplayObject* magnet = part(game, "bonusMagnet", out);
  // Bubble and icon are first combined normally on a transparent layer and then screened as one;
  // screening them separately would let the bubble wash out the icon.
  if (bubble && magnet) {
    const auto bubblePixels = rasterise(*bubble, s * 1.5);
    // The ratio of the two widths makes the icon 70% as wide as the bubble. With a bubble 100
    // wide, a magnet 50 wide and s = 0.5, the bubble is 75 pixels and the icon 52.5 before
    // rounding.
    const auto icon = rasterise(*magnet, s * 1.5 * 0.7 * boundsInParent(*bubble).width / boundsInParent(*magnet).width);
    media::Bitmap layer(bubblePixels->width(), bubblePixels->height(), true, 0);
    stamp(layer, bubblePixels, 0, 0);
    stamp(layer, icon, (layer.width() - icon->width()) / 2, (layer.height() - icon->height()) / 2);
    screenBlend(canvas, layer, static_cast<int>(W * 0.7), static_cast<int>(H * 0.42));
  }

  if (paused) {
    // The veil goes over the finished play screen, so everything drawn so far shows faintly behind
    // the panel.
    fill(canvas, {0, 0, static_cast<double>(W), static_cast<double>(H)}, 0xBFFFFFFF);
    const auto panel = texture(game, "pauseBG", s, out);
    if (!panel) return;
    const double px = (W - panel->width()) / 2.0, py = (H - panel->height()) / 2.0;
    stamp(canvas, panel, px, py);
    // Common anchor for the sheep and the Z, measured from the panel's corner so that both follow
    // it on either screen size.
    const double ax = px + 803 * s, ay = py + 253 * s;
    stamp(canvas, texture(game, "sleep7", s, out), ax - 3.25 * s, ay + 419.25 * s);
    stamp(canvas, texture(game, "Z5", s, out), ax + 655 * s, ay + 300 * s, 1, 1, 0.6);
    stamp(canvas, texture(game, "resume_btn", s, out), px, py + 1165.5 * s);
  }
  out.write(std::string(paused ? "Pause_" : "Gameplay_") + device.name(), canvas);
}

void mapSheet(vec::Library& library, Output& out) {
  auto map = make(library, "MapAssets", out);
  auto walk = make(library, "MapSheepWalk", out);
  auto flies = make(library, "MapButterflies", out);
  // The three symbols are requested before this test, so one run reports every one that is
  // missing.
  if (!map || !walk || !flies) return;
  vec::DisplayObject* back = part(*map, "mapBack", out);
  if (!back) return;
  const double s = 0.5;
  const Rect land = boundsInParent(*back);
  // The extra 700 columns and 420 rows make room for the close-ups, walk frames and butterflies,
  // which are placed relative to baseHeight.
  media::Bitmap canvas(std::ceil(land.right() * s) + 700, std::ceil(land.bottom() * s) + 420, false, 0xFFFFFFFF);
  const double baseHeight = std::ceil(land.bottom() * s);
  const Matrix half = Matrix::scaling(s, s);
  paint(canvas, *back, half);
  for (int i = 0; i < 49; ++i) {
    vec::DisplayObject* spot = part(*map, "spot" + std::to_string(i), out);
    if (!spot) continue;
    paint(canvas, *spot, half);
    const Rect b = boundsInParent(*spot);
    // label takes the top of the text box, so the number is lifted 9 pixels to sit about the
    // middle of its spot.
    label(canvas, std::to_string(i), 14, kInk, (b.x + b.width / 2) * s, (b.y + b.height / 2) * s - 9);
  }
  // The snow mask tinted where it lets flakes show, and the area the flakes fall in.
  if (vec::DisplayObject* maskPart = part(*map, "snowMask", out)) {
    const auto mask = rasterise(*maskPart, 1);
    auto tint = std::make_shared<media::Bitmap>(mask->width(), mask->height(), true, 0);
    for (int y = 0; y < mask->height(); ++y)
      for (int x = 0; x < mask->width(); ++x)
        if (mask->getPixel32(x, y) >> 24) tint->setPixel32(x, y, 0x46F7931E);
    // rasterise crops at the floored corner, so the same flooring is needed to line the tint up
    // with the map. A mask starting at 10.7 has its first pixel column at 10, which lands at 5 on
    // the half-size sheet.
    const Rect m = boundsInParent(*maskPart);
    stamp(canvas, tint, std::floor(m.x) * s, std::floor(m.y) * s, s, s);
  }
  outline(canvas, {1198.25 * s, 588.15 * s, 726 * s, 600 * s}, 0xFFC83C14, 2);
  // The snowman close up, without and with its blink.
  if (vec::DisplayObject* eyes = part(*map, "snowManEyes", out)) {
    const Rect e = boundsInParent(*eyes);
    // The view starts 40 map units left of and above the eyes and spans 160 by 120 units, so it is
    // 320 by 240 pixels at this zoom.
    const double zoom = 2, zx = e.x - 40, zy = e.y - 40;
    for (int k = 0; k < 2; ++k) {
      media::Bitmap close(160 * zoom, 120 * zoom, false, 0xFFFFFFFF);
      const Matrix m = Matrix::translation(-zx, -zy).then(Matrix::scaling(zoom, zoom));
      paint(close, *back, m);
      if (k == 1) paint(close, *eyes, m);
      stamp(canvas, std::make_shared<media::Bitmap>(close), 20 + k * 340, baseHeight + 20);
    }
  }
  if (auto flake = texture(*map, "snowFlake", 3, out)) stamp(canvas, flake, 700, baseHeight + 30);
  for (int k = 0; k < walk->numChildren(); ++k)
    stamp(canvas, rasterise(*walk->getChildAt(k), 1), 20 + k * 170, baseHeight + 280);

  // Both butterflies at rest and at their deepest fold, as their tracks place them.
  struct Wing {
    // a and b are the first column of the wing's matrix: a scales the width, negative to mirror
    // it, and b slants it vertically. The second column stays 0, 1, so folding leaves the height
    // alone.
    double x, y, a, b;
  };
  struct Fly {
    const char* wing;
    const char* body;
    std::array<Wing, 4> wings;  // rest left, rest right, fold left, fold right
    double bodyX, bodyY;
    bool bodyBelow;
  };
  const double k = 1.2;
  // Counts poses across both butterflies, so the second one continues to the right of the first; a
  // skipped butterfly leaves no gap.
  int column = 0;
  for (const Fly& f : {Fly{"butterfly1Wing", "butterfly1Body",
                           {{{2.85, 0, 1, 0}, {139.75, 0, -1, 0}, {40.75, 17.05, 0.4397, -0.2520},
                             {99.25, 21.95, -0.4018, -0.3268}}},
                           66, 36, false},
                       Fly{"butterfly3Wing", "butterfly3Body",
                           {{{0.4, 11.25, 1, 0}, {150.8, 11.25, -1, 0}, {46.1, 15.45, 0.3855, -0.1},
                             {100.8, 15.65, -0.3278, -0.1}}},
                           59.45, 0, true}}) {
    vec::DisplayObject* wingPart = part(*flies, f.wing, out);
    vec::DisplayObject* bodyPart = part(*flies, f.body, out);
    if (!wingPart || !bodyPart) continue;
    const auto wing = rasterise(*wingPart, k), body = rasterise(*bodyPart, k);
    for (int pose = 0; pose < 2; ++pose, ++column) {
      const double ox = 800 + column * 200, oy = baseHeight + 40;
      auto bodyStamp = [&] { stamp(canvas, body, ox + f.bodyX * k, oy + f.bodyY * k); };
      if (f.bodyBelow) bodyStamp();
      // The right wing goes first, so the left one lies over it where they meet.
      for (int side = 1; side >= 0; --side) {
        const Wing& w = f.wings[static_cast<std::size_t>(pose * 2 + side)];
        // The wing pixels are already enlarged by k, so only the position is multiplied here. With
        // a = -1 the picture extends leftwards from x, which is why the right wing's x is its
        // outer edge.
        stamp(canvas, wing, Matrix{w.a, w.b, 0, 1, ox + w.x * k, oy + w.y * k});
      }
      if (!f.bodyBelow) bodyStamp();
    }
  }
  out.write("Map_sheet", canvas);
}

void grassSheet(const vec::Sprite& grass, vec::MovieClip& game, Output& out) {
  const int n = grass.numChildren();
  // The last blade sets the canvas width below, so an empty symbol has to leave here.
  if (n == 0) return out.fail("grassSymbol has no blades");
  const vec::DisplayObject* last = grass.getChildAt(n - 1);
  // The 20 extra pixels are a margin of 10 on either side; the upper row shows the symbol as
  // drawn, the lower row the computed layout.
  const int width = static_cast<int>(last->x() + last->width() + 20);
  media::Bitmap canvas(width, 380, false, 0xFFBFE6F5);
  for (int i = 0; i < n; ++i) paint(canvas, *grass.getChildAt(i), Matrix::translation(10, 12));
  const auto layout = grassLayout(grass, width - 20, 1);
  for (std::size_t i = 0; i < layout.size(); ++i) {
    // Layout indices start at 0 but the part names at 1.
    const auto pixels = texture(game, "grassPart" + std::to_string(layout[i].first + 1), 1, out);
    stamp(canvas, pixels, 10 + layout[i].second, 200, 1, 1, i <= layout.size() / 2 ? 1.0 : 0.4);
  }
  out.write("Grass", canvas);
}

}  // namespace

void renderPlayViewSet(vec::Library& library, Output& out) {
  auto game = make(library, "GameAssets", out);
  auto grass = make(library, "grassSymbol", out);
  // Both symbols are needed from here on; without either one, the map is not rendered either.
  if (!game || !grass) return;
  out.write("GameAssets_sheet", sheet(*game, 200, 230, 10, 1.0));
  mapSheet(library, out);
  grassSheet(*grass, *game, out);
  for (const Device& device : devices()) {
    gameplay(library, *game, *grass, device, false, out);
    gameplay(library, *game, *grass, device, true, out);
  }
}

}  // namespace artpreview
