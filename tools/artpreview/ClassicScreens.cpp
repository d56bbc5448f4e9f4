/*
 * Lays out the classic display's screens from library art and writes a picture of each state for
 * each device. The popups and the win and lose layouts are painted over a game background rendered
 * once per device, while the other screens start on opaque black. Each function makes fresh clips,
 * stops early if a part it needs is absent, then scales and places the parts by their measured
 * bounds and hands a Scene to the output. Scaling comes before placing, because a later scale
 * change would shift bounds that were already aligned.
 */
#include "ClassicScreens.h"

#include <algorithm>
#include <cstdio>

#include "vector/Sprite.h"

namespace artpreview {
namespace {

// Moves the object so that its bounds in `space` start at (left, top).
void placeBounds(vec::DisplayObject& object, const vec::DisplayObject* space, double left, double top) {
  // Bounds need not start at the object's own origin, so it is moved by the difference: with x at
  // 30 and bounds starting at 12, a left of 0 gives x 18. The position is in the parent's units,
  // so `space` must have the same scale as the parent.
  const Rect b = object.getBounds(space);
  object.setX(object.x() + left - b.x);
  object.setY(object.y() + top - b.y);
}

// Moves only horizontally, and leaves the vertical position as the art has it.
void placeRight(vec::DisplayObject& object, const vec::DisplayObject* space, double right) {
  object.setX(object.x() + right - object.getBounds(space).right());
}

// Replaces the current scale instead of multiplying it, so bosses() can lay out at one scale and
// then set the doubled one.
void setScale(vec::DisplayObject& object, double s) {
  object.setScaleX(s);
  object.setScaleY(s);
}

// The classic stage of the device with the screen below it.
struct Scene {
  media::BitmapPtr canvas;
  std::shared_ptr<vec::Sprite> stage = std::make_shared<vec::Sprite>();

  void write(Output& out, const std::string& stem, const Device& device) {
    // Painting goes onto a copy because the canvas may be the background that other pictures of
    // the same device still need.
    media::Bitmap picture = *canvas;
    paint(picture, *stage);
    out.write(stem + "_" + device.name(), picture);
  }
};

void splash(vec::Library& library, const Device& device, Output& out) {
  const double w = device.stageWidth(), h = device.stageHeight();
  for (const double progress : {0.11, 0.6, 1.0}) {
    auto art = make(library, "SplashScreen", out);
    auto progressClip = make(library, "progressBar", out);
    if (!art || !progressClip) return;
    vec::DisplayObject* back = part(*art, "back_mc", out);
    vec::DisplayObject* title = part(*art, "title", out);
    vec::DisplayObject* bar = part(*progressClip, "bar", out);
    if (!back || !title || !bar) return;
    auto splashScreen = std::make_shared<vec::Sprite>();
    splashScreen->addChild(art);
    setScale(*splashScreen, 2);

    // Covers the stage without distortion: fit the height, and if that is too narrow fit the width
    // instead. Art of 1000 by 500 on a 1200 by 400 stage first becomes 800 wide, then 1200 by 600,
    // and centring puts its top at -100.
    back->setHeight(h);
    back->setScaleX(back->scaleY());
    if (back->width() < w) {
      back->setWidth(w);
      back->setScaleY(back->scaleX());
    }
    // The title, the progress clip and the bottom margin all follow the background's scale, so
    // they keep their proportions to it.
    const double s = back->scaleX();
    const auto* space = splashScreen.get();
    placeBounds(*back, space, (w - back->width()) / 2, (h - back->height()) / 2);
    splashScreen->addChild(progressClip);
    setScale(*progressClip, s);
    setScale(*title, s);
    // Uses the progress clip's height, so that clip must be scaled already. The title's bottom
    // ends 20 * s below the top of the progress clip, which makes the two overlap slightly.
    placeBounds(*title, space, (w - title->width()) / 2, h - progressClip->height() - title->height());
    placeBounds(*progressClip, space, (w - progressClip->width()) / 2, h - 20 * s - progressClip->height());
    // Set after the clip has been centred, so a short bar cannot alter the width used for
    // centring. A progress of 0.6 gives 577.2 of the full 962 units.
    bar->setWidth(962 * progress);

    Scene scene{std::make_shared<media::Bitmap>(device.width, device.height, false, 0xFF000000)};
    scene.stage->addChild(splashScreen);
    char stem[32];
    // Adding 0.5 rounds to the nearest percent, so a product just below a whole number is not cut
    // down by the cast.
    std::snprintf(stem, sizeof stem, "SplashScreen_%03d", static_cast<int>(progress * 100 + 0.5));
    scene.write(out, stem, device);
  }
}

// A popup box: the backdrop shrunk out of the measure, the box centred, the backdrop over the screen.
void popup(vec::Library& library, const Device& device, const media::BitmapPtr& below, const std::string& symbol,
           const std::string& question, Output& out) {
  auto box = make(library, symbol, out);
  if (!box) return;
  vec::DisplayObject* backdrop = part(*box, "whiteBackground_mc", out);
  if (!backdrop) return;
  // An empty question skips the lookup, so a symbol without title_txt can be used as a popup too.
  if (!question.empty()) {
    auto* field = dynamic_cast<vec::TextField*>(box->getChildByName("title_txt"));
    if (!field) return out.fail(symbol + " has no text field title_txt");
    field->setText(question);
  }
  Scene scene{below};
  scene.stage->addChild(box);
  backdrop->setWidth(1);
  backdrop->setHeight(1);
  placeBounds(*backdrop, box.get(), 0, 0);
  const double k = device.fit() * 2;
  setScale(*box, k);
  // Measured on the stage after scaling, so the bounds are in canvas pixels. Subtracting b.x
  // allows for content that starts away from the box's origin: bounds 200 wide starting at -20 on
  // an 800 wide canvas give x 320.
  const Rect b = box->getBounds(scene.stage.get());
  box->setX(box->x() + (device.width - b.width) / 2 - b.x);
  box->setY(box->y() + (device.height - b.height) / 2 - b.y);
  // The backdrop is scaled by k along with its box, so this width covers twice the stage width on
  // the canvas.
  backdrop->setWidth(device.stageWidth() / device.fit());
  backdrop->setHeight(device.stageHeight() / device.fit());
  // This is the canvas origin in the box's units: with the box at 320 and k of 2 it is -160, and
  // 320 - 2 * 160 is 0.
  placeBounds(*backdrop, box.get(), -box->x() / k, -box->y() / k);
  scene.write(out, symbol, device);
}

void bosses(vec::Library& library, const Device& device, Output& out) {
  const double w = device.stageWidth(), h = device.stageHeight(), fit = device.fit();
  for (int boss = 1; boss <= 6; ++boss) {
    auto clip = make(library, "BossesAssets", out);
    if (!clip) return;
    vec::DisplayObject* back = part(*clip, "back_mc", out);
    vec::DisplayObject* next = part(*clip, "continue_btn", out);
    if (!back || !next) return;
    Scene scene{std::make_shared<media::Bitmap>(device.width, device.height, false, 0xFF000000)};
    // Laid out on the logical stage first, then doubled onto the classic one.
    auto logical = std::make_shared<vec::Sprite>();
    logical->addChild(clip);
    setScale(*clip, fit);
    // centred by its bounds, as the game centres it: a setting may reach past the design width
    const Rect bounds = clip->getBounds(logical.get());
    // The boss frame is chosen only later, so the position comes from the frame a new clip stands
    // on.
    clip->setX(clip->x() + (w - bounds.width) / 2 - bounds.x);
    clip->setY(clip->y() + (h - bounds.height) / 2 - bounds.y);
    back->setWidth(w / fit);
    back->setHeight(h / fit);
    placeBounds(*back, clip.get(), -clip->x() / fit, -clip->y() / fit);
    clip->gotoAndStop(boss);
    // The stage's right edge in clip units. The button was looked up before the frame change, so
    // the same object must still exist on the new frame.
    placeRight(*next, clip.get(), (w - clip->x()) / fit);
    // Scale and position must be doubled together; doubling only one would move the parts off
    // their layout.
    setScale(*clip, fit * 2);
    clip->setX(clip->x() * 2);
    clip->setY(clip->y() * 2);
    scene.stage->addChild(clip);
    scene.write(out, "BossesAssets_" + std::to_string(boss), device);
  }
}

void story(vec::Library& library, const Device& device, Output& out) {
  const double k = device.fit() * 2;
  for (int panel = 1; panel <= 11; ++panel) {
    auto clip = make(library, "StoryAssets", out);
    if (!clip) return;
    vec::DisplayObject* back = part(*clip, "back_mc", out);
    vec::DisplayObject* skip = part(*clip, "skip_mc", out);
    vec::DisplayObject* next = part(*clip, "next_mc", out);
    if (!back || !skip || !next) return;
    Scene scene{std::make_shared<media::Bitmap>(device.width, device.height, false, 0xFF000000)};
    scene.stage->addChild(clip);
    setScale(*clip, k);
    // Centres the 2048 unit design width, not the measured bounds. On a canvas 1920 wide with k of
    // 1 the clip starts at -64, so the visible part runs from 64 to 1984 in clip units.
    clip->setX((device.width - 2048 * k) / 2);
    // Reads the clip's height before the background is resized below, so that resizing does not
    // affect the vertical position.
    clip->setY((device.height - clip->height()) / 2);
    back->setWidth(device.width / k);
    back->setHeight(device.height / k);
    placeBounds(*back, clip.get(), -clip->x() / k, -clip->y() / k);
    placeBounds(*skip, clip.get(), -clip->x() / k, skip->getBounds(clip.get()).y);
    placeRight(*next, clip.get(), (device.width - clip->x()) / k);
    // Sets all eleven panels each time, so exactly the current one is opaque. A panel that is
    // absent is passed over and the picture is still written.
    for (int i = 1; i <= 11; ++i) {
      vec::DisplayObject* p = part(*clip, "story" + std::to_string(i), out);
      if (p) p->setAlpha(i == panel ? 1 : 0);
    }
    char stem[32];
    std::snprintf(stem, sizeof stem, "StoryAssets_%02d", panel);
    scene.write(out, stem, device);
  }
}

void winRetry(vec::Library& library, const Device& device, const media::BitmapPtr& below, Output& out) {
  const double k = device.fit() * 2;
  for (const bool victory : {true, false}) {
    auto clip = make(library, "WinRetryAssets", out);
    if (!clip) return;
    for (const auto& [name, shown] : {std::pair{"win_mc", victory}, {"nextButton", victory},
                                      {"loose_mc", !victory}, {"tryAgain", !victory}, {"menuButton", true}}) {
      if (vec::DisplayObject* p = part(*clip, name, out)) p->setVisible(shown);
    }
    Scene scene{below};
    scene.stage->addChild(clip);
    setScale(*clip, k);
    // Only the size is used here, so the result is centred when the clip's content starts at its
    // own origin.
    clip->setX((device.width - clip->width()) / 2);
    clip->setY((device.height - clip->height()) / 2);
    scene.write(out, std::string("WinRetryAssets_") + (victory ? "win" : "lose"), device);
  }
}

void endView(vec::Library& library, const Device& device, Output& out) {
  const double w = device.stageWidth(), h = device.stageHeight();
  auto clip = make(library, "EndViewAssets", out);
  if (!clip) return;
  vec::DisplayObject* back = part(*clip, "back_mc", out);
  vec::DisplayObject* end = part(*clip, "theEnd", out);
  vec::DisplayObject* next = part(*clip, "continue_btn", out);
  if (!back || !end || !next) return;
  setScale(*next, device.fit());
  placeRight(*next, clip.get(), w);
  back->setWidth(w);
  back->setHeight(h);
  // The height is taken in the part's own space, so its present scale does not matter. The part
  // becomes 16/15 of the stage height: on a stage 750 high it is 800 high and starts at -25.
  setScale(*end, h * 16 / 15 / end->getBounds(end).height);
  placeBounds(*end, clip.get(), (w - end->width()) / 2, (h - end->height()) / 2);
  // Doubled last, because everything above is placed in stage units.
  setScale(*clip, 2);
  Scene scene{std::make_shared<media::Bitmap>(device.width, device.height, false, 0xFF000000)};
  scene.stage->addChild(clip);
  scene.write(out, "EndViewAssets", device);
}

}  // namespace

void renderClassicScreens(vec::Library& library, Output& out) {
  for (const Device& device : devices()) {
    const auto below = gameBackground(library, device);
    splash(library, device, out);
    popup(library, device, below, "MessageBoxPopup", "Are you sure you \nwant to leave?", out);
    popup(library, device, below, "LoadingBox", "", out);
    bosses(library, device, out);
    story(library, device, out);
    winRetry(library, device, below, out);
    endView(library, device, out);
  }
}

}  // namespace artpreview
