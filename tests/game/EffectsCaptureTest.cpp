// The gameplay effects on the packaged play-view art over a level picture,
// on a 1024 x 768 device: a shot every few frames of each effect, gathered
// in effects-capture/contact-sheet.png beside the test for a look. The
// checks ask that each effect stands out from the picture below it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ContactSheet.h"
#include "PlayViewRig.h"
#include "game/utils/UtilFunctions.h"
#include "game/views/engine/BubbleEffect.h"
#include "game/views/engine/EndGameEffect.h"
#include "game/views/engine/StarsEffect.h"
#include "game/views/engine/SunRays.h"
#include "game/views/engine/TargetGameEffect.h"
#include "game/views/engine/bonuses/MagnetBonus.h"
#include "media/ImageFile.h"

namespace {

namespace fs = std::filesystem;
using game::AssetsManager;

// Mean difference per channel (0..255) between two shots over a region in device pixels.
double meanDifference(const fs::path& a, const fs::path& b, const core::Rect& region) {
  // An unreadable shot gives 0, and so does a region that covers no pixel. Every threshold in the
  // checks lies above 0, so a missing picture fails a check instead of passing it.
  const auto one = media::loadImageFile(a);
  const auto two = media::loadImageFile(b);
  if (!one || !two) return 0;
  double sum = 0;
  long count = 0;
  // The region is cut to the first shot's size and the second is read at the same places, so both
  // shots must have the same dimensions.
  for (int y = std::max(0, int(region.y)); y < std::min(one.bitmap->height(), int(region.bottom())); ++y)
    for (int x = std::max(0, int(region.x)); x < std::min(one.bitmap->width(), int(region.right())); ++x) {
      const uint32_t p = one.bitmap->getPixel32(x, y), q = two.bitmap->getPixel32(x, y);
      // The three low bytes of a pixel are compared and the top byte is left out. For 0x102030
      // against 0x112233 the sum grows by 1 + 2 + 3 = 6 and the count by 3, a mean of 2.
      for (int shift : {0, 8, 16}) sum += std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF));
      count += 3;
    }
  return count ? sum / count : 0;
}

// Holds one level picture inside a sprite to which the test adds its effects, and a reference shot
// of that picture alone. Later shots are compared with the reference, so whatever differs comes
// from the effect on top.
class EffectsCapture : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir);
    std::mt19937_64 seeded{20261227};
    // The lambda keeps its own copy of the generator and moves it on with each call, so every run
    // draws the same sequence and the shots can be compared from run to run. It must be in place
    // before an effect is made.
    game::UtilFunctions::setRandomSource(
        [seeded]() mutable { return std::uniform_real_distribution<double>(0.0, 1.0)(seeded); });
    picture = rig.levelPicture(7);
    field->addChild(picture);
    rig.stage().addChild(field);
    rig.frames(1);
    // The reference is taken once the picture has had a frame and before any effect joins the
    // field.
    rig.engine.writeFramePng(plain);
  }
  // The source is set through a static call and would outlast this fixture if it were not taken
  // off.
  void TearDown() override { game::UtilFunctions::setRandomSource(nullptr); }

  // Writes the screen as it stands without advancing time, so callers run their frames first. The
  // file joins the sheet's current row even when writing failed, since the expectation does not
  // stop the test.
  fs::path shot(const std::string& name) {
    const fs::path file = dir / (name + ".png");
    EXPECT_TRUE(rig.engine.writeFramePng(file)) << file;
    sheet.add(file);
    return file;
  }

  // Device pixels of a stage-space rectangle.
  static core::Rect device(const core::Rect& r) { return {r.x * 2, r.y * 2, r.width * 2, r.height * 2}; }

  PlayViewRig rig{1024, 768};
  // Must stay above plain, whose initialiser reads it, because members are initialised in order of
  // declaration.
  fs::path dir = fs::current_path() / "effects-capture";
  fs::path plain = dir / "plain.png";
  gpu::SpritePtr field = std::make_shared<gpu::Sprite>();
  gpu::ImagePtr picture;
  ContactSheet sheet{256, 192};
};

// The effects take turns over one picture. The burst and the rays are removed by hand, while the
// marker and the flip-book are expected to leave by themselves.
TEST_F(EffectsCapture, EachEffectReadsOverALevelPicture) {
  auto& assets = AssetsManager::getInstance();
  const double fit = rig.fit();

  // A bubble rising, then popped.
  sheet.startRow();
  auto bubble = std::make_shared<game::BubbleEffect>(std::make_shared<game::MagnetBonus>());
  field->addChild(bubble);
  bool delivered = false;
  bubble->onBubbleClicked.add([&] { delivered = true; });
  rig.frames(40);
  const fs::path risen = shot("bubble-rising-1");
  // Read with no frame in between, so the region is where the bubble was when the shot was taken.
  const core::Rect bubbleArea = device(bubble->bubbleMain->bounds(nullptr));
  EXPECT_GT(meanDifference(plain, risen, bubbleArea), 12) << "the bubble stands out";
  rig.frames(25);
  shot("bubble-rising-2");
  // The bubble has had 25 more frames, so its place is read again. Touches take stage units, hence
  // no conversion to device pixels.
  const core::Rect r = bubble->bubbleMain->bounds(nullptr);
  rig.engine.feedTouch(1, gpu::TouchPhase::Began, {r.x + r.width / 2, r.y + r.height / 2});
  rig.engine.feedTouch(1, gpu::TouchPhase::Ended, {r.x + r.width / 2, r.y + r.height / 2});
  for (int k = 1; k <= 3; ++k) {
    rig.frames(2);
    shot("bubble-pop-" + std::to_string(k));
  }
  // This makes 3 x 2 + 1 = 7 frames since the touch, by which time the click must have been
  // reported.
  rig.frames(1);
  EXPECT_TRUE(delivered);

  // A star burst.
  sheet.startRow();
  auto burst = std::make_shared<game::StarsEffect>();
  burst->setX(AssetsManager::stage().width / 2);
  burst->setY(AssetsManager::stage().height / 2);
  field->addChild(burst);
  // Runs from 240 x fit left of the burst's origin to 240 x fit right of it, and from 400 x fit
  // above to 80 x fit below.
  const core::Rect burstArea = device({burst->x() - 120 * fit * 2, burst->y() - 400 * fit, 480 * fit, 480 * fit});
  int stepped = 0;
  for (int frame : {2, 6, 12, 20, 30}) {
    // The list counts frames from the start of the burst, so the loop advances by the differences:
    // 2, 4, 6, 8 and 10.
    rig.frames(frame - stepped);
    stepped = frame;
    const fs::path file = shot("stars-" + std::to_string(frame));
    if (frame == 6) {
      EXPECT_GT(meanDifference(plain, file, burstArea), 4) << "the stars stand out";
    }
  }
  // The loop stopped at 30, so 11 more frames reach frame 41.
  rig.frames(41 - stepped);
  EXPECT_FALSE(burst->s) << "the burst has ended";
  burst->removeFromParent(true);

  // The sun rays with the sheep.
  sheet.startRow();
  auto rays = std::make_shared<game::SunRays>();
  field->addChild(rays);
  for (int k = 0; k < 4; ++k) {
    const fs::path file = shot("sunrays-" + std::to_string(k));
    // No frame has run since the rays were added, so the sheep must already be visible at once.
    if (k == 0) {
      EXPECT_GT(meanDifference(plain, file, device(rays->sheep->bounds(nullptr))), 20);
    }
    rig.frames(30);
  }
  rays->destroy();
  rays->removeFromParent(true);

  // The break marker over a piece's place.
  sheet.startRow();
  auto marker = std::make_shared<game::TargetGameEffect>(
      std::vector<gpu::TexturePtr>{assets.getTexture("t1"), assets.getTexture("t2"), assets.getTexture("t3")});
  marker->setX(picture->x() + 500 * fit - 304 * fit);
  marker->setY(picture->y() + 500 * fit - 285 * fit);
  field->addChild(marker);
  for (int frame = 1; frame <= 13; frame += 3) {
    // Shots fall on frames 1, 4, 7, 10 and 13, and the marker has to be gone three frames later,
    // at 16.
    rig.frames(frame == 1 ? 1 : 3);
    const fs::path file = shot("marker-" + std::to_string(frame));
    if (frame == 1) {
      EXPECT_GT(meanDifference(plain, file, device(marker->bounds(nullptr))), 8);
    }
  }
  rig.frames(3);
  EXPECT_EQ(marker->parent(), nullptr);

  // The completion flip-book over the whole screen.
  sheet.startRow();
  std::vector<gpu::TexturePtr> ele;
  for (int k = 1; k <= 7; ++k) ele.push_back(assets.getTexture("ele" + std::to_string(k)));
  auto book = std::make_shared<game::EndGameEffect>(ele);
  book->setScale(1.63);
  field->addChild(book);
  stepped = 0;
  for (int frame : {0, 5, 9, 13, 16, 19}) {
    // The first step is 0 frames, which catches the book as it was added. After frame 19 one more
    // frame must remove it.
    rig.frames(frame - stepped);
    stepped = frame;
    shot("flipbook-" + std::to_string(frame));
  }
  rig.frames(1);
  EXPECT_EQ(book->parent(), nullptr);

  EXPECT_TRUE(sheet.write(dir / "contact-sheet.png"));
}

}  // namespace
