#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "HeadlessGame.h"
#include "autoplay/PuzzleMoves.h"
#include "autoplay/Scene.h"
#include "autoplay/SyntheticInput.h"
#include "core/Application.h"
#include "game/AreYouSurePopup.h"
#include "game/MossbankGame.h"
#include "game/utils/ImagePrepairUtil.h"
#include "vector/TextField.h"

// The real game, started as the platform starts it on a small 640 x 480
// "ARM" device (the back key on), so that its frames draw fast, driven by
// synthetic touches and keys through the window's event queue, as the
// auto-player drives it. The rig reads the
// displays to find what to touch, and the game's state to check it.
class WholeGameRig : public HeadlessGame {
 protected:
  WholeGameRig() : HeadlessGame({.pumpEvents = true, .deviceWidth = 640, .deviceHeight = 480, .arch = "ARM"}) {}

  game::MossbankGame& game() { return *game::MossbankGame::lastInstance; }
  uint32_t level() { return game::ImagePrepairUtil::getPreparedObject()->level; }

  // Steps until the named screen alone is fully shown with nothing over it.
  void settle(const std::string& screen, int maxFrames = 3000) {
    const bool reached = framesUntil(
        [&] { return scene.settledScreen() == screen && !scene.loadingUp() && !scene.splashUp(); }, maxFrames);
    ASSERT_TRUE(reached) << "never reached " << screen << "; on \"" << scene.settledScreen() << "\"";
    frames(6);
  }
  void tapAt(core::Point at) {
    input.press(at);
    frames(3);
    input.release(at);
    frames(3);
  }
  void tapClassic(const char* part) {
    const auto at = scene.classicCentre(part);
    ASSERT_TRUE(at) << part << " is not shown";
    tapAt(*at);
  }
  gpu::DisplayObject* partOf(const std::string& screen, const char* part) {
    gpu::DisplayObject* shown = scene.screen(screen);
    return shown ? autoplay::Scene::find(*shown, part) : nullptr;
  }
  void tapOn(const std::string& screen, const char* part) {
    gpu::DisplayObject* target = partOf(screen, part);
    ASSERT_NE(target, nullptr) << part << " is not shown on " << screen;
    tapAt(scene.centreOf(*target));
  }
  // A swipe to the right over the level selection turns back a page; from the first it wraps to the last.
  void swipeBackAPage() {
    input.press({150, 240});
    frames(1);
    input.move({450, 240});
    frames(1);
    input.release({450, 240});
    frames(60);
  }
  void backKey() {
    input.tapKey(SDLK_ESCAPE);
    frames(3);
  }
  // The open question's text, or empty.
  std::string question() {
    auto* title = dynamic_cast<vec::TextField*>(scene.classicPart("title_txt"));
    return title && game::AreYouSurePopup::shown ? title->text() : std::string();
  }
  void answer(bool yes) { tapClassic(yes ? "yes_btn" : "no_btn"); }

  // A new game from the launch: the menu's start, the story skipped, and the
  // first level's play button on the map.
  void startANewGame() {
    launch();
    ASSERT_NO_FATAL_FAILURE(settle("mainMenu", 6000));
    tapOn("mainMenu", "btn_start_game");
    ASSERT_NO_FATAL_FAILURE(settle("storyView"));
    tapClassic("skip_mc");
    ASSERT_NO_FATAL_FAILURE(settle("mapView"));
    tapOn("mapView", "play");
  }

  // Turns and drags the pieces home as the auto-player does, until the
  // level shows its continue button.
  void solveLevel() {
    ASSERT_NO_FATAL_FAILURE(settle("gamePlayView"));
    const auto solved = [&] { return partOf("gamePlayView", "continueButton") != nullptr; };
    for (int turn = 0; turn < 2000 && !solved(); ++turn) {
      gpu::DisplayObject* screen = scene.screen("gamePlayView");
      ASSERT_NE(screen, nullptr) << "the level ended unsolved";
      const auto move = autoplay::PuzzleMoves::next(*screen);
      if (!move) {
        frames(1);
        continue;
      }
      const core::Point from = scene.stageToDevice(move->from), to = scene.stageToDevice(move->to);
      input.press(from);
      frames(1);
      for (int step = 1; step <= 5 && move->kind == autoplay::PuzzleMove::Kind::Drag; ++step) {
        input.move({from.x + (to.x - from.x) * step / 5, from.y + (to.y - from.y) * step / 5});
        frames(1);
      }
      input.release(to);
      frames(2);
    }
    ASSERT_TRUE(solved()) << "level " << level() << " was not solved";
    tapOn("gamePlayView", "continueButton");
  }
  // Lets the countdown run out, in quarter-second frames.
  void loseLevel() {
    ASSERT_NO_FATAL_FAILURE(settle("gamePlayView"));
    const uint32_t seconds = game::ImagePrepairUtil::getPreparedObject()->seconds;
    for (uint32_t i = 0; i < seconds * 4 + 40 && scene.settledScreen() != "winRetry"; ++i) frames(1, 250);
    ASSERT_NO_FATAL_FAILURE(settle("winRetry"));
  }

  autoplay::Scene scene{engine, *classicStage};
  autoplay::SyntheticInput input{window};
};
