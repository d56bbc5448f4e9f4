#pragma once

#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "PlayViewRig.h"
#include "ShiftKey.h"
#include "core/Application.h"
#include "game/LevelTable.h"
#include "game/utils/ImagePrepairUtil.h"
#include "game/utils/SoundLoopInstance.h"
#include "game/utils/UtilFunctions.h"
#include "game/views/GamePlayView.h"
#include "media/SoundLibrary.h"
#include "media/VirtualSoundBackend.h"

// The silent sound device on the loop's clock, telling which packaged
// sounds are playing and how often each was started.
class RecordingSounds : public media::SoundBackend {
 public:
  RecordingSounds() {
    for (const char* music : {"song1", "song2", "song3", "song4", "song5", "song6", "song7", "intense", "clockfxa"})
      inner_.defineClip(music, 60000);
    for (const char* effect : {"soundfx1", "popSound", "soundcompletefx", "soundfxlaserexplosion"})
      inner_.defineClip(effect, 300);
    inner_.setNaturalEndListener([this](media::PlaybackId p) {
      live_.erase(p);
      reportNaturalEnd(p);
    });
  }

  ~RecordingSounds() override { releaseLoad(); }

  std::optional<media::ClipId> loadClip(const std::filesystem::path& file, std::string& error) override {
    {
      std::unique_lock lock(holdMutex_);
      held_.wait(lock, [&] { return file.stem() != heldStem_; });
    }
    const auto clip = inner_.loadClip(file, error);
    std::lock_guard lock(stemsMutex_);
    if (clip) stems_[*clip] = file.stem().string();
    return clip;
  }
  void freeClip(media::ClipId clip) override { inner_.freeClip(clip); }
  std::optional<media::PlaybackId> play(media::ClipId clip, double volume) override {
    const auto playback = inner_.play(clip, volume);
    if (playback) {
      std::lock_guard lock(stemsMutex_);
      live_[*playback] = stems_[clip];
      ++starts_[stems_[clip]];
    }
    return playback;
  }
  void stop(media::PlaybackId playback) override {
    live_.erase(playback);
    inner_.stop(playback);
  }
  void setVolume(media::PlaybackId playback, double volume) override { inner_.setVolume(playback, volume); }

  // A load of the stem waits until releaseLoad, as a long decode would.
  void holdLoadOf(const std::string& stem) {
    std::lock_guard lock(holdMutex_);
    heldStem_ = stem;
  }
  void releaseLoad() {
    {
      std::lock_guard lock(holdMutex_);
      heldStem_.clear();
    }
    held_.notify_all();
  }

  bool playing(const std::string& stem) const {
    for (const auto& [id, name] : live_)
      if (name == stem) return true;
    return false;
  }
  int starts(const std::string& stem) const {
    const auto found = starts_.find(stem);
    return found == starts_.end() ? 0 : found->second;
  }

 private:
  media::VirtualSoundBackend inner_{32};
  std::mutex holdMutex_;
  std::condition_variable held_;
  std::string heldStem_;
  // The music loads on a worker thread.
  std::mutex stemsMutex_;
  std::map<media::ClipId, std::string> stems_;
  std::map<media::PlaybackId, std::string> live_;
  std::map<std::string, int> starts_;
};

// The gameplay screen on a headless device as the game has it: the
// packaged play-view art cached, the fonts registered, the packaged sounds
// on a silent device, the key state set up and a level made current. The
// test drives the screen's lifecycle as the screen switch does and presses
// its controls with a finger.
class GamePlayRig : public ::testing::Test {
 protected:
  explicit GamePlayRig(int deviceWidth = 1024, int deviceHeight = 768) : rig(deviceWidth, deviceHeight) {
    // The rig cached and registered the set; each visit registers it itself.
    game::AssetsManager::getInstance().deleteGamePlayAtlases();
  }

  void SetUp() override {
    rig.registerFonts();
    rig.host.statics().setSounds(
        std::make_shared<media::SoundLibrary>(std::filesystem::path(MOSSBANK_SOURCE_ASSETS) / "sounds", sounds));
    game::UtilFunctions::seed(7);
  }

  void TearDown() override {
    if (view && view->loaded) leave();
    if (view) view->removeFromParent(true);
    view.reset();
    game::ImagePrepairUtil::reset();
  }

  // Makes the level current and loads the screen, as the switch does
  // before the fade-in; with `solved` the pieces are cut lying home.
  void visit(std::shared_ptr<game::LevelRecord> level, bool solved = false) {
    game::ImagePrepairUtil::prepare(std::move(level));
    view = std::make_shared<game::GamePlayView>();
    view->onCompleted.add([this](const game::BasicViewPtr&, bool won) { outcomes.push_back(won); });
    view->load();
    holdShift(solved);
    const bool built = framesUntil([this] { return view->loaded; });
    holdShift(false);
    ASSERT_TRUE(built) << "the screen never finished loading";
    if (awaitMusic) {
      ASSERT_TRUE(framesUntil([this] { return !view->sound || view->sound->arrived(); }));
    }
    view->onPreActivate();
    rig.stage().addChild(view);
    view->onActivate();
  }
  void visitLevel(int level, bool solved = false) { visit(levels[std::size_t(level - 1)], solved); }

  void leave() {
    view->onPreDeactivate();
    view->onDeactivate();
    view->removeFromParent();
    view->unload();
  }

  void frames(int n) { rig.frames(n); }
  void seconds(double s) { rig.frames(static_cast<int>(s * 60 + 0.5)); }
  bool framesUntil(const std::function<bool()>& done, int maxFrames = 3000) {
    return rig.host.framesUntil(done, maxFrames);
  }

  // A finger on the middle of the object, as the window would feed it.
  void press(const gpu::DisplayObject& object) {
    const core::Rect r = object.bounds(nullptr);
    tap({r.x + r.width / 2, r.y + r.height / 2});
  }
  void tap(core::Point at) {
    rig.engine.feedTouch(0, gpu::TouchPhase::Began, at);
    rig.engine.feedTouch(0, gpu::TouchPhase::Ended, at);
  }

  // What the device shows now.
  media::Bitmap shot() {
    rig.engine.renderer().renderFrame(rig.stage());
    return rig.engine.renderer().readPixels();
  }

  PlayViewRig rig;
  std::shared_ptr<RecordingSounds> sounds = std::make_shared<RecordingSounds>();
  const std::vector<std::shared_ptr<game::LevelRecord>> levels = game::makeLevelTable();
  std::shared_ptr<game::GamePlayView> view;
  std::vector<bool> outcomes;
  // A visit waits for the level's music before it shows the screen.
  bool awaitMusic = true;
};
