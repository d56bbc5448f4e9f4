/*
 * Drives the yes/no question, the loading overlay and the press feedback of buttons through
 * pointer events on the classic stage. Showing either popup puts a clip on that stage and switches
 * off touch on the GPU stage below; an answer or a hide takes the clip away again. The helpers
 * look parts up by name and click their centres. Popup state outlives a test, so each test has to
 * close what it opens, and TearDown checks that it did.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <vector>

#include "HeadlessGame.h"
#include "game/AreYouSurePopup.h"
#include "game/ClassicArt.h"
#include "game/LoadingBoxPopup.h"
#include "game/utils/SimulatorButton.h"
#include "media/VirtualSoundBackend.h"
#include "vector/MovieClip.h"
#include "vector/TextField.h"

namespace {

using game::AreYouSurePopup;
using game::LoadingBoxPopup;

// The popups on a 1024 x 768 device (logical 512 x 384, fitInRatio 0.25)
// over a started GPU tree, with the click sound on a virtual backend.
class PopupsTest : public HeadlessGame {
 protected:
  void SetUp() override {
    // The logical stage is half the 1024 x 768 device. The popups live on the classic stage, whose
    // bounds and pointer events the tests give in device pixels, so the backdrop is expected at
    // 1024 x 768 and not at 512 x 384.
    host.statics().set({.stage = core::Point{512, 384},
                        .fitInRatio = 0.25,
                        .realStage = classicStage.get(),
                        .gpuEngine = &engine});
    soundDir = dataDir / "sounds";
    std::filesystem::create_directories(soundDir);
    // Creates an empty file of the expected name; the clip itself is defined on the virtual
    // backend in the next step.
    std::ofstream(soundDir / "soundfx1.ogg");
    sounds->defineClip("soundfx1", 100);
    host.statics().setSounds(std::make_shared<media::SoundLibrary>(soundDir, sounds));
  }
  void TearDown() override {
    // The popups are process-wide: each test closes what it opened.
    EXPECT_FALSE(AreYouSurePopup::shown);
    EXPECT_EQ(box(), nullptr);
  }

  // The topmost MovieClip on the stage, so with both popups up it is the one shown last. Plain
  // sprites, such as the buttons made further down, are passed over.
  vec::MovieClip* box() {
    for (int i = classicStage->numChildren() - 1; i >= 0; --i)
      if (auto* clip = dynamic_cast<vec::MovieClip*>(classicStage->getChildAt(i))) return clip;
    return nullptr;
  }
  vec::DisplayObject* boxPart(const char* name) { return box() ? box()->getChildByName(name) : nullptr; }

  void press(core::Point p) { classicStage->feedPointer({plat::PointerEvent::Kind::Down, 0, p}); }
  void release(core::Point p) { classicStage->feedPointer({plat::PointerEvent::Kind::Up, 0, p}); }
  static core::Point centre(const vec::DisplayObject& o) {
    const core::Rect b = o.getBounds(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
  }
  void click(const char* part) {
    vec::DisplayObject* button = boxPart(part);
    ASSERT_NE(button, nullptr) << part;
    // Taken before the press, because the release may answer the question and remove the box along
    // with the button.
    const core::Point p = centre(*button);
    press(p);
    release(p);
  }

  std::filesystem::path soundDir;
  std::shared_ptr<media::VirtualSoundBackend> sounds = std::make_shared<media::VirtualSoundBackend>(4);
};

TEST_F(PopupsTest, QuestionIsCentredOverABackdropCoveringTheWholeScreen) {
  AreYouSurePopup::show("Are you sure you \nwant to exit?", [](bool) {});
  ASSERT_NE(box(), nullptr);
  EXPECT_DOUBLE_EQ(box()->scaleX(), 0.5) << "fitInRatio x ASSETS_SCALED";
  const core::Rect backdrop = boxPart("whiteBackground_mc")->getBounds(nullptr);
  EXPECT_NEAR(backdrop.x, 0, 1e-6);
  EXPECT_NEAR(backdrop.y, 0, 1e-6);
  EXPECT_NEAR(backdrop.width, 1024, 1e-6);
  EXPECT_NEAR(backdrop.height, 768, 1e-6);
  // The rest of the box, centred on the device screen.
  core::Rect content{};
  bool first = true;
  for (const char* part : {"title_txt", "yes_btn", "no_btn"}) {
    const core::Rect b = boxPart(part)->getBounds(nullptr);
    // Starts the union from the first part. The empty rectangle at (0, 0) would otherwise pull the
    // left and top edges to zero and fail the check on content.x.
    if (first) content = b;
    const double left = std::min(content.x, b.x), top = std::min(content.y, b.y);
    content = {left, top, std::max(content.right(), b.right()) - left, std::max(content.bottom(), b.bottom()) - top};
    first = false;
  }
  EXPECT_GT(content.x, 0);
  EXPECT_LT(content.right(), 1024);
  const auto* title = dynamic_cast<vec::TextField*>(boxPart("title_txt"));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text(), "Are you sure you \nwant to exit?");
  // Answering closes the box. Left open, it would fail TearDown and make the next test's question
  // be ignored.
  click("no_btn");
}

TEST_F(PopupsTest, ASecondQuestionIsIgnoredAndOnlyTheFirstCallbackRunsOnce) {
  std::vector<bool> first, second;
  AreYouSurePopup::show("first", [&](bool yes) { first.push_back(yes); });
  AreYouSurePopup::show("second", [&](bool yes) { second.push_back(yes); });
  EXPECT_EQ(dynamic_cast<vec::TextField*>(boxPart("title_txt"))->text(), "first");
  EXPECT_EQ(classicStage->numChildren(), 1);

  // Kept for later, since the button can't be looked up once the box is gone. The second press at
  // this spot shows that no listener is left to run the callback again.
  const core::Point no = centre(*boxPart("no_btn"));
  click("no_btn");
  EXPECT_EQ(first, std::vector<bool>{false});
  EXPECT_TRUE(second.empty());
  EXPECT_EQ(box(), nullptr);
  EXPECT_FALSE(AreYouSurePopup::shown);
  press(no);  // nothing is there any more
  release(no);
  EXPECT_EQ(first.size(), 1u);
}

TEST_F(PopupsTest, YesAnswersAfterTheClickSoundWithTheBoxGoneAndTouchBack) {
  bool answered = false;
  // The callback runs last: by then the sound has started, the box is off the stage, shown is
  // false and touch is back on. With that order the nested show() is accepted instead of being
  // ignored as a second question.
  AreYouSurePopup::show("leave?", [&](bool yes) {
    answered = true;
    EXPECT_TRUE(yes);
    EXPECT_EQ(sounds->playingCount(), 1u) << "the click sound has started";
    EXPECT_EQ(box(), nullptr);
    EXPECT_FALSE(AreYouSurePopup::shown);
    EXPECT_TRUE(engine.touchable());
    // The state is cleared first, so the answer may ask again.
    AreYouSurePopup::show("again?", [](bool) {});
  });
  EXPECT_TRUE(AreYouSurePopup::shown);
  EXPECT_FALSE(engine.touchable()) << "the screen below ignores touches";
  click("yes_btn");
  EXPECT_TRUE(answered);
  // True because of the question asked from inside the callback, which has a box of its own and
  // needs its own answer below.
  EXPECT_TRUE(AreYouSurePopup::shown);
  EXPECT_EQ(dynamic_cast<vec::TextField*>(boxPart("title_txt"))->text(), "again?");
  click("no_btn");
}

TEST_F(PopupsTest, OverlayShownTwiceAndHiddenOnceLeavesNoOverlay) {
  LoadingBoxPopup::hide();  // without a show: nothing changes
  EXPECT_TRUE(engine.touchable());
  LoadingBoxPopup::show();
  // Shows are not counted: the second adds no clip, and a single hide() is enough to remove the
  // overlay and give touch back.
  LoadingBoxPopup::show();
  EXPECT_EQ(classicStage->numChildren(), 1);
  EXPECT_FALSE(engine.touchable());
  const core::Rect backdrop = boxPart("whiteBackground_mc")->getBounds(nullptr);
  EXPECT_NEAR(backdrop.x, 0, 1e-6);
  EXPECT_NEAR(backdrop.y, 0, 1e-6);
  EXPECT_NEAR(backdrop.width, 1024, 1e-6);
  EXPECT_NEAR(backdrop.height, 768, 1e-6);
  LoadingBoxPopup::hide();
  EXPECT_EQ(classicStage->numChildren(), 0);
  EXPECT_TRUE(engine.touchable());
  LoadingBoxPopup::show();
  EXPECT_EQ(classicStage->numChildren(), 1) << "ready to show again";
  LoadingBoxPopup::hide();
}

TEST_F(PopupsTest, TouchComesBackOnlyWhenNeitherPopupIsUp) {
  // An overlay hidden while a question is open leaves touch off until the answer.
  LoadingBoxPopup::show();
  AreYouSurePopup::show("q", [](bool) {});
  LoadingBoxPopup::hide();
  EXPECT_FALSE(engine.touchable());
  click("yes_btn");
  EXPECT_TRUE(engine.touchable());

  // An answer given while the overlay is up switches touch on at once.
  LoadingBoxPopup::show();
  AreYouSurePopup::show("q", [](bool) {});
  click("no_btn");
  EXPECT_TRUE(engine.touchable());
  LoadingBoxPopup::hide();
}

class SimulatorButtonTest : public PopupsTest {
 protected:
  // A 100 x 40 button with its origin at its top-left corner, on the stage.
  std::shared_ptr<vec::Sprite> button() {
    // Drawn at 100 x 40 and scaled by 0.5, the button covers 50 x 20 from (300, 200), with its
    // centre at (325, 210).
    auto b = std::make_shared<vec::Sprite>();
    b->graphics().beginFill(0x336699);
    b->graphics().drawRect(0, 0, 100, 40);
    b->graphics().endFill();
    b->setX(300);
    b->setY(200);
    b->setScaleX(0.5);
    b->setScaleY(0.5);
    classicStage->addChild(b);
    return b;
  }
};

TEST_F(SimulatorButtonTest, PressShrinksAboutTheCentreAndAReleaseAnywhereRestores) {
  const auto b = button();
  game::SimulatorButton::attach(b);
  int clicks = 0;
  b->addEventListener("click", &clicks, [&](core::Event&) { ++clicks; });
  const core::Point centreBefore = centre(*b);

  press(centreBefore);
  EXPECT_DOUBLE_EQ(b->scaleX(), 0.35);
  EXPECT_DOUBLE_EQ(b->scaleY(), 0.35);
  // Scaling alone would pull the button towards its top-left origin. At 0.35 it is 35 x 14, so to
  // keep its centre at (325, 210) the origin has to move to (307.5, 203).
  const core::Point centrePressed = centre(*b);
  EXPECT_NEAR(centrePressed.x, centreBefore.x, 1e-9);
  EXPECT_NEAR(centrePressed.y, centreBefore.y, 1e-9);

  // The feedback has to notice releases outside the button too, or it would stay small. Position
  // is restored along with scale, since the press changed both.
  release({900, 700});  // outside the button
  EXPECT_DOUBLE_EQ(b->scaleX(), 0.5);
  EXPECT_DOUBLE_EQ(b->scaleY(), 0.5);
  EXPECT_DOUBLE_EQ(b->x(), 300);
  EXPECT_DOUBLE_EQ(b->y(), 200);
  EXPECT_EQ(clicks, 0) << "a press released elsewhere is no click";

  release(centreBefore);  // a release without a press leaves it as it is
  EXPECT_DOUBLE_EQ(b->scaleX(), 0.5);
  EXPECT_DOUBLE_EQ(b->x(), 300);
}

TEST_F(SimulatorButtonTest, FeedbackLivesUntilTheClipLeavesTheStageWithItsParent) {
  auto parent = std::make_shared<vec::Sprite>();
  classicStage->addChild(parent);
  const auto b = button();
  parent->addChild(b);
  // Attached only after the button has moved under its parent, so that the parent's removal is
  // what ends the feedback. The weak pointer lets the test watch it without keeping it alive.
  std::weak_ptr<game::SimulatorButton> feedback = game::SimulatorButton::attach(b);
  ASSERT_FALSE(feedback.expired()) << "the clip's listeners hold it";

  parent->removeFromParent();
  EXPECT_TRUE(feedback.expired());
  // The test still holds parent and button, so both can go back on the stage. The button then
  // takes presses without shrinking, as returning doesn't attach the feedback again.
  classicStage->addChild(parent);
  press(centre(*b));
  EXPECT_DOUBLE_EQ(b->scaleX(), 0.5) << "no feedback once detached";
}

}  // namespace
