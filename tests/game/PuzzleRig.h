#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "HeadlessGame.h"
#include "ShiftKey.h"
#include "game/LevelTable.h"
#include "game/MainProject.h"
#include "game/assets/AssetsManager.h"
#include "game/utils/ImagePrepairUtil.h"
#include "game/utils/UtilFunctions.h"
#include "game/views/engine/GameEngine.h"
#include "media/Jpeg.h"
#include "vector/Shape.h"

// The effects as bare containers that count what the field asked for.
class CountingEffects : public game::EngineEffects {
 public:
  gpu::DisplayObjectPtr makeStarBurst() override {
    ++bursts;
    return std::make_shared<gpu::Sprite>();
  }
  gpu::DisplayObjectPtr makeSunRays() override {
    ++rays;
    return std::make_shared<gpu::Sprite>();
  }
  void destroySunRays(const gpu::DisplayObjectPtr& shown) override {
    ++raysDestroyed;
    shown->dispose();
  }
  gpu::DisplayObjectPtr makeTargetMarker(const std::vector<gpu::TexturePtr>&) override {
    auto marker = std::make_shared<gpu::Sprite>();
    markers.push_back(marker);
    return marker;
  }
  int bursts = 0, rays = 0, raysDestroyed = 0;
  std::vector<gpu::DisplayObjectPtr> markers;
};

// A headless device with the registry, the key state and the current level
// set up as the game has them when the gameplay screen makes its engine.
class PuzzleRig : public HeadlessGame {
 protected:
  // The break-marker frames and the two bonus icons, with their sides.
  static inline const std::vector<std::pair<std::string, double>> kMarks{
      {"t1", 40}, {"t2", 40}, {"t3", 40}, {"bonusPiece", 300}, {"bonusMagnet", 30}, {"bonusTime", 30}};

  explicit PuzzleRig(int deviceWidth = 1024, int deviceHeight = 768)
      : PuzzleRig({.deviceWidth = deviceWidth, .deviceHeight = deviceHeight}) {}
  // The GPU tree at the game's logical stage, as the entry sets it up.
  explicit PuzzleRig(game::GameHost::Options options) : HeadlessGame(launched(std::move(options))) {}
  static game::GameHost::Options launched(game::GameHost::Options options) {
    options.asIfLaunched = true;
    return options;
  }

  void SetUp() override {
    host.statics().setFitInRatio(game::AssetsManager::fitInRatioForStage());
    std::vector<vec::DisplayObjectPtr> marks;
    for (const auto& [name, side] : kMarks) {
      auto shape = std::make_shared<vec::Shape>();
      shape->setName(name);
      shape->graphics().beginFill(0xCC3333);
      shape->graphics().drawRect(0, 0, side, side);
      shape->graphics().endFill();
      marks.push_back(shape);
    }
    game::AssetsManager::getInstance().addGraphics(std::move(marks));
    levels = game::makeLevelTable();
  }

  void TearDown() override {
    if (field) {
      field->onLevelEnd();
      field->clearAll();
      field->destroy();
      field->removeFromParent(true);
      field.reset();
    }
    std::vector<std::string> names;
    for (const auto& mark : kMarks) names.push_back(mark.first);
    game::AssetsManager::getInstance().deleteAtlasesByTextureNames(names);
    game::ImagePrepairUtil::reset();
  }

  // The level's picture, decoded as small as `leastScale` allows (see decodeJpeg).
  static media::ImageResult decodedPicture(int level, double leastScale = 1) {
    std::ifstream in(std::string(MOSSBANK_SOURCE_ASSETS) + "/images/" + std::to_string(level) + ".jpg",
                     std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return media::decodeJpeg(bytes, leastScale);
  }
  static media::BitmapPtr picture(int level) { return decodedPicture(level).bitmap; }

  // A level of that size class with the picture of `level`, cut with the seed, on stage.
  game::GameEngine& load(int sizeIndex, uint64_t seed = 1, int level = 1, bool solved = false) {
    auto record = std::make_shared<game::LevelRecord>(*levels[std::size_t(level - 1)]);
    record->sizeIndex = uint32_t(sizeIndex);
    return loadRecord(record, seed, solved);
  }

  game::GameEngine& loadRecord(std::shared_ptr<game::LevelRecord> record, uint64_t seed = 1, bool solved = false) {
    game::ImagePrepairUtil::prepare(record);
    game::UtilFunctions::seed(seed);
    field = std::make_shared<game::GameEngine>(game::AssetsManager::getInstance());
    effects = std::make_shared<CountingEffects>();
    field->effects = effects;
    engine.stage().addChild(field);
    holdShift(solved);
    const media::ImageResult decoded = decodedPicture(int(record->level), pictureLeastScale);
    field->loadPuzzles(decoded.bitmap, decoded.scale);
    holdShift(false);
    return *field;
  }

  // A finger on the device's stage, as the window would feed it.
  void touch(gpu::TouchPhase phase, core::Point at, int id = 0) { engine.feedTouch(id, phase, at); }
  void drag(core::Point from, core::Point to, int steps = 4) {
    touch(gpu::TouchPhase::Began, from);
    for (int i = 1; i <= steps; ++i)
      touch(gpu::TouchPhase::Moved, {from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
    touch(gpu::TouchPhase::Ended, to);
  }
  void tap(core::Point at) {
    touch(gpu::TouchPhase::Began, at);
    touch(gpu::TouchPhase::Ended, at);
  }

  std::vector<std::shared_ptr<game::LevelRecord>> levels;
  // How small the pictures of load() may be decoded.
  double pictureLeastScale = 1;
  std::shared_ptr<game::GameEngine> field;
  std::shared_ptr<CountingEffects> effects;
};
