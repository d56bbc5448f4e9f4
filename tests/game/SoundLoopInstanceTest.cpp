/*
 * Checks looping music and one-shot sounds against a virtual backend that counts playbacks instead
 * of sounding them. An instance keeps its wish to play apart from the playback itself: play() and
 * stop() change the wish, while the application going to the background or a volume of 0 only
 * halts the playback. Loops restart from the beginning, either at the natural end or when the halt
 * is lifted. Time passes only through frames(), so the clip lengths decide exactly when a sound
 * ends.
 */
#include <gtest/gtest.h>

#include <string>

#include "TempDir.h"
#include "core/Application.h"
#include "core/Loop.h"
#include "game/utils/SoundLoopInstance.h"
#include "media/VirtualSoundBackend.h"
#include "game/host/GameHost.h"

namespace {

using game::SoundLoopInstance;

// Music of 1 s and a click of 100 ms on the virtual clock.
class SoundLoopInstanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    core::Application::instance().reset();
    // The files are empty and only give the library names to find; the lengths come from
    // defineClip().
    for (const char* name : {"song1", "soundfx1"}) dir.write(std::string(name) + ".ogg", "");
    backend->defineClip("song1", 1000);
    backend->defineClip("soundfx1", 100);
    statics.setSounds(std::make_shared<media::SoundLibrary>(dir.path(), backend));
  }
  void TearDown() override {
    statics.setSounds(nullptr);
    core::Application::instance().reset();
  }

  // Each frame lasts 50 ms, so 20 frames make up the one second of song1.
  void frames(int n) { loop.advanceFrames(n, 50); }

  core::Loop loop{std::make_shared<core::VirtualClock>()};
  TempDir dir;
  std::shared_ptr<media::VirtualSoundBackend> backend = std::make_shared<media::VirtualSoundBackend>(8);
  game::GameStatics statics;
};

TEST_F(SoundLoopInstanceTest, LoopsByRestartingAtEachNaturalEnd) {
  SoundLoopInstance music("song1");
  EXPECT_EQ(backend->playingCount(), 0u) << "nothing plays before play()";
  music.play();
  music.play();
  EXPECT_EQ(backend->playingCount(), 1u) << "a second play starts no second playback";
  const auto first = music.channel()->playback();
  // 21 frames are 1050 ms. The first playback ended at 1000 ms, and a different one has taken its
  // place.
  frames(21);  // past the 1 s end
  ASSERT_TRUE(music.channel());
  EXPECT_NE(music.channel()->playback(), first);
  EXPECT_EQ(backend->playingCount(), 1u);
}

TEST_F(SoundLoopInstanceTest, StopEndsTheLoopAndPlayStartsFromTheBeginning) {
  SoundLoopInstance music("song1");
  music.play();
  frames(5);
  music.stop();
  EXPECT_EQ(backend->playingCount(), 0u);
  // Two full lengths of the clip, enough for a restart to show if stop() had left the loop armed.
  frames(40);
  EXPECT_EQ(backend->playingCount(), 0u) << "a stopped channel does not loop";
  music.play();
  EXPECT_EQ(backend->playingCount(), 1u);
  frames(19);  // a fresh playback runs its whole second
  EXPECT_TRUE(music.channel()->playing());
}

TEST_F(SoundLoopInstanceTest, BackgroundHaltsAndReturnRestartsOnlyWhatWasPlaying) {
  auto& app = core::Application::instance();
  SoundLoopInstance music("song1");
  SoundLoopInstance idle("song1");
  music.play();
  frames(10);
  app.notifyDeactivated();
  EXPECT_EQ(backend->playingCount(), 0u);
  // isPlaying() reports the wish, not the sound: it stays true while the backend plays nothing,
  // and that is what tells the return to restart this one and leave idle silent.
  EXPECT_TRUE(music.isPlaying()) << "still meant to play";
  app.notifyActivated();
  EXPECT_EQ(backend->playingCount(), 1u) << "only the looping one restarts";
  frames(19);
  EXPECT_TRUE(music.channel()->playing()) << "restarted from the beginning";

  app.notifyDeactivated();
  // Stopping in the background drops the wish, so the return finds nothing to restart.
  music.stop();
  app.notifyActivated();
  EXPECT_EQ(backend->playingCount(), 0u) << "stopped while away stays silent";
  music.play();
  app.notifyDeactivated();
  EXPECT_EQ(backend->playingCount(), 0u) << "played again after the return, it halts at the next leave";
  app.notifyActivated();
  music.stop();

  // Stopped and played again while away (a screen switch that ran on behind
  // the window): silent until the return, then one playback, not two.
  music.play();
  frames(2);
  app.notifyDeactivated();
  music.stop();
  // play() in the background only records the wish. The return then starts a single playback,
  // although the music was halted, stopped and played again in between.
  music.play();
  EXPECT_EQ(backend->playingCount(), 0u) << "nothing sounds while away";
  app.notifyActivated();
  EXPECT_EQ(backend->playingCount(), 1u);
}

TEST_F(SoundLoopInstanceTest, VolumeZeroSilencesAndABackToHalfRestarts) {
  SoundLoopInstance music("song1");
  music.play();
  frames(10);
  music.setSoundVolume(0);
  EXPECT_EQ(backend->playingCount(), 0u);
  // 2 s at volume 0, twice the clip's length, pass without a restart.
  frames(40);
  EXPECT_EQ(backend->playingCount(), 0u) << "no looping at volume 0";
  // Raising the volume from 0 is enough to start the music again, without another play(), because
  // it was still meant to play.
  music.setSoundVolume(0.5);
  ASSERT_EQ(backend->playingCount(), 1u);
  EXPECT_EQ(backend->volumeOf(music.channel()->playback()), 0.5);
  frames(19);
  EXPECT_TRUE(music.channel()->playing()) << "from the beginning";
}

TEST_F(SoundLoopInstanceTest, VolumeWrittenWhileIdleIsKeptForTheNextPlay) {
  SoundLoopInstance music("song1");
  music.setSoundVolume(0.25);
  EXPECT_EQ(backend->playingCount(), 0u);
  EXPECT_EQ(music.soundVolume(), 0.25);
  music.play();
  EXPECT_EQ(backend->volumeOf(music.channel()->playback()), 0.25);

  SoundLoopInstance silent("song1");
  silent.setSoundVolume(0);
  silent.play();
  // The one playback counted is music from above; silent adds none.
  EXPECT_EQ(backend->playingCount(), 1u) << "a play at volume 0 stops at once";
}

TEST_F(SoundLoopInstanceTest, PlayOnceOverlapsAndSurvivesAMissingSound) {
  const auto a = SoundLoopInstance::playOnce("soundfx1");
  const auto b = SoundLoopInstance::playOnce("soundfx1");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(backend->playingCount(), 2u);
  // 150 ms, past the 100 ms length of both clicks.
  frames(3);
  EXPECT_EQ(backend->playingCount(), 0u) << "played once, not looped";
  // An unknown name gives a null channel here, and play() on an instance of it does not throw, so
  // a missing file does not stop the game.
  EXPECT_EQ(SoundLoopInstance::playOnce("no_such_sound"), nullptr);
  SoundLoopInstance missing("no_such_sound");
  EXPECT_NO_THROW(missing.play());
}

}  // namespace
