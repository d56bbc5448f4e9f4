// The gameplay screen as a player sees it, at 1024 x 768 and 1920 x 1080:
// the HUD in play, the in-game menu, the pause overlay, a bubble with its
// bonus, and the fact panel after completion. The shots and a contact sheet
// stay in gameplay-capture/<device>/ beside the test for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ContactSheet.h"
#include "GamePlayRig.h"
#include "media/Png.h"

namespace {

namespace fs = std::filesystem;

class GamePlayViewCapture : public GamePlayRig {
 protected:
  GamePlayViewCapture(int width, int height)
      : GamePlayRig(width, height),
        dir(fs::current_path() / "gameplay-capture" / (std::to_string(width) + "x" + std::to_string(height))) {
    fs::create_directories(dir);
  }

  void capture(const std::string& name) {
    const fs::path file = dir / (name + ".png");
    ASSERT_TRUE(rig.engine.writeFramePng(file)) << file;
    sheet.add(file);
  }

  // One level played to its fact panel, a shot at each stop.
  void playAndCapture() {
    sheet.startRow();
    visit(levelWith12Bubble(), /*solved=*/false);
    seconds(2.5);
    capture("hud");
    press(*view->menuButton);
    frames(1);
    capture("menu");
    press(*view->resumeButton);
    ASSERT_FALSE(view->bubblesVisible.empty());
    seconds(0.5);
    capture("bubble");
    sheet.startRow();
    press(*view->pauseButton);
    frames(2);
    capture("pause");
    press(*view->pauseView->resumeBtn);
    leave();

    // The same level cut solved and finished with the developer's Shift touch.
    visit(levelWith12Bubble(), /*solved=*/true);
    seconds(0.5);
    holdShift(true);
    const core::Rect& stage = game::AssetsManager::stage();
    tap({stage.width / 2, stage.height / 3});
    holdShift(false);
    ASSERT_TRUE(view->continueButton->visible()) << "the solved level completes";
    frames(8);
    capture("flip-book");
    seconds(2.2);
    capture("fact");
    EXPECT_TRUE(sheet.write(dir / "contact-sheet.png"));
  }

  // Level 12 with a time bubble rising at its first counted second.
  std::shared_ptr<game::LevelRecord> levelWith12Bubble() {
    auto record = std::make_shared<game::LevelRecord>(*levels[11]);
    record->bubbles = {{1, "bonus_time", 0, 0, 10}};
    return record;
  }

  fs::path dir;
  ContactSheet sheet{480, 270};
};

class Tablet : public GamePlayViewCapture {
 protected:
  Tablet() : GamePlayViewCapture(1024, 768) {}
};
class Widescreen : public GamePlayViewCapture {
 protected:
  Widescreen() : GamePlayViewCapture(1920, 1080) {}
};

TEST_F(Tablet, GameplayScreenShots) { playAndCapture(); }
TEST_F(Widescreen, GameplayScreenShots) { playAndCapture(); }

}  // namespace
