#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "HeadlessGame.h"
#include "game/MossbankGame.h"

// The packaged game after its start-up on a headless device: the background
// and both atlas sets built, the splash gone, the main class at the root.
// Screens made here are put on the root as the main class shows them.
class StartedGame : public HeadlessGame {
 protected:
  using HeadlessGame::HeadlessGame;

  void SetUp() override {
    HeadlessGame::SetUp();
    launch();
    ASSERT_TRUE(framesUntil([] { return game::MainProject::gpuEngine && !game::MainProject::splashScreen; }));
    root = game::MossbankGame::lastInstance;
    ASSERT_NE(root, nullptr);
  }

  // Writes the frame now on screen to $MOSSBANK_SHOTS/<name>.png when that
  // directory is set, for a look at what a player sees.
  void shot(const std::string& name) {
    const char* dir = std::getenv("MOSSBANK_SHOTS");
    if (!dir || !*dir) return;
    std::filesystem::create_directories(dir);
    std::string error;
    EXPECT_TRUE(engine.writeFramePng(std::filesystem::path(dir) / (name + ".png"), &error)) << error;
  }

  // A tap at a stage point, as the pointer gives it.
  void tap(core::Point at, int id = 1) {
    engine.feedTouch(id, gpu::TouchPhase::Began, at);
    engine.feedTouch(id, gpu::TouchPhase::Ended, at);
  }

  static core::Point centreOf(const gpu::DisplayObject& object) {
    const core::Rect b = object.bounds(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
  }

  game::MossbankGame* root = nullptr;
};
