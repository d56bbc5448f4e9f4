/*
 * Checks loading and playing sounds on virtual time, with a virtual backend in place of an audio
 * device. The fixture gives the backend two clips of known length and room for three playbacks;
 * the library turns names into sounds, and playing a sound yields a channel. Sound time moves when
 * a test calls loop.advanceFrames, so natural ends and background deliveries arrive inside that
 * call. Background loads also need real time, so their tests sleep between turns.
 */
#include "media/SoundLibrary.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "TempDir.h"
#include "core/Loop.h"
#include "media/VirtualSoundBackend.h"

namespace media {
namespace {


class SoundTest : public ::testing::Test {
 protected:
  SoundTest() {
    // The files are empty: a clip's length comes from defineClip, under the same name without the
    // extension. A file with no defined clip fails to load, which later tests use.
    for (const char* name : {"soundfx1", "clockfxa"}) dir.write(std::string(name) + ".ogg", "");
    backend->defineClip("soundfx1", 100);
    backend->defineClip("clockfxa", 1000);
  }

  core::Loop loop{std::make_shared<core::VirtualClock>()};
  TempDir dir;
  // Three playbacks may run at once; a fourth play() returns null until one of them ends or is
  // stopped.
  std::shared_ptr<VirtualSoundBackend> backend = std::make_shared<VirtualSoundBackend>(3);
  // Built from dir and backend, so it must be declared after both.
  SoundLibrary library{dir.path(), backend};
};

// The clip lasts 100 ms and the plays start at 0 and 48 ms, so they overlap, with ends due at 100
// and 148 ms.
TEST_F(SoundTest, PlaysOverlapAndEachReportsItsNaturalEndOnce) {
  const auto click = library.sound("soundfx1");
  ASSERT_NE(click, nullptr) << library.errorOf("soundfx1");
  EXPECT_EQ(library.sound("soundfx1"), click) << "loaded once";

  const auto first = click->play();
  loop.advanceFrames(3, 16);
  const auto second = click->play();
  ASSERT_TRUE(first && second);
  EXPECT_NE(first->playback(), second->playback());
  EXPECT_EQ(backend->playingCount(), 2u);

  int firstEnds = 0, secondEnds = 0;
  first->complete.add([&] { ++firstEnds; });
  second->complete.add([&] { ++secondEnds; });
  loop.advanceFrames(3, 16);  // 96 ms: nothing has ended yet
  EXPECT_EQ(firstEnds, 0);
  loop.advanceFrames(1, 16);  // 112 ms: the first ends, the second still plays
  EXPECT_EQ(firstEnds, 1);
  EXPECT_FALSE(first->playing());
  EXPECT_TRUE(second->playing());
  // Runs on to 272 ms, well past the second end at 148 ms, so a repeated report from either
  // channel would show in the counts.
  loop.advanceFrames(10, 16);
  EXPECT_EQ(firstEnds, 1);
  EXPECT_EQ(secondEnds, 1);
  EXPECT_EQ(backend->playingCount(), 0u);
}

// stop() comes at 160 ms of a 1000 ms clip and is called twice to show that repeating it does no
// harm. Time then runs to 1760 ms, past the moment at which the natural end would have been
// reported.
TEST_F(SoundTest, AStoppedChannelReportsNoNaturalEnd) {
  const auto loopSound = library.sound("clockfxa");
  const auto channel = loopSound->play();
  int ends = 0;
  channel->complete.add([&] { ++ends; });
  loop.advanceFrames(10, 16);
  channel->stop();
  channel->stop();
  EXPECT_FALSE(channel->playing());
  loop.advanceFrames(100, 16);
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(backend->playingCount(), 0u);
}

TEST_F(SoundTest, GivesNoChannelWhenAllAreBusyUntilOneFrees) {
  const auto loopSound = library.sound("clockfxa");
  const auto click = library.sound("soundfx1");
  std::vector<std::shared_ptr<SoundChannel>> channels;
  for (int i = 0; i < 3; ++i) channels.push_back(loopSound->play());
  EXPECT_EQ(click->play(), nullptr);
  channels[1]->stop();
  // The returned channel is dropped at once, yet its playback keeps the freed place, so the next
  // play() finds all three busy again.
  EXPECT_NE(click->play(), nullptr);
  EXPECT_EQ(click->play(), nullptr);
}

TEST_F(SoundTest, VolumeIsClampedAndReachesThePlayback) {
  const auto channel = library.sound("clockfxa")->play(0.25);
  EXPECT_DOUBLE_EQ(channel->volume(), 0.25);
  EXPECT_EQ(backend->volumeOf(channel->playback()), 0.25);
  // Each pair is the volume set and the one expected after clamping to 0..1, checked on the
  // channel and in the backend, for example 1.7 gives 1.0 in both.
  for (auto [set, want] : {std::pair{0.5, 0.5}, {1.7, 1.0}, {-0.2, 0.0}, {0.0, 0.0}}) {
    channel->setVolume(set);
    EXPECT_DOUBLE_EQ(channel->volume(), want) << set;
    EXPECT_EQ(backend->volumeOf(channel->playback()), want) << set;
  }
  EXPECT_TRUE(channel->playing()) << "volume 0 is silence, not a stop";
  // The volume passed to play() is clamped too, here from 3 to 1.
  EXPECT_DOUBLE_EQ(library.sound("soundfx1")->play(3)->volume(), 1.0);
}

TEST_F(SoundTest, ALoopRestartedAtEachNaturalEndHasNoGap) {
  const auto loopSound = library.sound("clockfxa");
  std::vector<double> starts;
  // Held here, not by their own listeners: a channel that keeps itself is never freed.
  std::vector<std::shared_ptr<SoundChannel>> channels;
  // A named std::function, so that the listener can call it again. The listener captures it by
  // reference, so it has to outlive the turns below.
  std::function<void()> restart = [&] {
    starts.push_back(loop.nowMillis());
    channels.push_back(loopSound->play());
    channels.back()->complete.addOnce([&] { restart(); });
  };
  restart();
  // The clip's 1000 ms is a multiple of the 10 ms turn, so each end falls exactly on a turn and
  // the restart made in its listener reads that same time. The last turn, at 2000 ms, gives the
  // third start.
  loop.advanceFrames(200, 10);  // 2 s in 10 ms turns
  EXPECT_EQ(starts, (std::vector<double>{0, 1000, 2000}));
}

TEST_F(SoundTest, MissingOrUnloadableSoundsGiveNone) {
  dir.write("undefined.ogg", "");
  // In order: no such file, a file whose clip the backend doesn't know, an empty name, and a name
  // that steps out of the directory.
  for (const char* name : {"nope", "undefined", "", "../soundfx1"}) {
    EXPECT_EQ(library.sound(name), nullptr) << name;
    EXPECT_FALSE(library.errorOf(name).empty()) << name;
  }
}

TEST_F(SoundTest, BackgroundLoadsDeliverOnALaterTurnWhatALoadOnTheSpotWouldGive) {
  dir.write("undefined.ogg", "");
  std::map<std::string, std::vector<std::shared_ptr<Sound>>> got;
  for (const char* name : {"clockfxa", "clockfxa", "nope", "undefined"})
    library.loadInBackground(name, [&got, name](const auto& sound) { got[name].push_back(sound); });
  EXPECT_TRUE(got.empty()) << "nothing is delivered inside the call";
  // Stops once three different names have an entry. The limit of 2000 turns makes a lost delivery
  // fail the checks below instead of hanging the test.
  for (int turn = 0; turn < 2000 && got.size() < 3; ++turn) {
    loop.advanceFrames(1, 10);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(got["clockfxa"].size(), 2u);
  ASSERT_NE(got["clockfxa"][0], nullptr) << library.errorOf("clockfxa");
  EXPECT_EQ(got["clockfxa"][1], got["clockfxa"][0]) << "one load serves both";
  EXPECT_EQ(library.sound("clockfxa"), got["clockfxa"][0]) << "and is kept";
  for (const char* name : {"nope", "undefined"}) {
    ASSERT_EQ(got[name].size(), 1u) << name;
    EXPECT_EQ(got[name][0], nullptr) << name;
    EXPECT_FALSE(library.errorOf(name).empty()) << name;
  }
  bool atOnce = false;
  // No turn runs before the check, so the callback must have been called inside loadInBackground,
  // unlike for a sound still to be loaded.
  library.loadInBackground("clockfxa", [&](const auto& sound) { atOnce = sound == got["clockfxa"][0]; });
  EXPECT_TRUE(atOnce) << "a loaded sound is handed over at once";
}

TEST_F(SoundTest, ASongLoadedInTheBackgroundIsFreedWithItsLastHolderAndLoadsAgain) {
  const auto arrive = [this](const std::string& name) {
    std::shared_ptr<Sound> got;
    bool delivered = false;
    library.loadInBackground(name, [&](const auto& sound) {
      got = sound;
      delivered = true;
    });
    for (int turn = 0; turn < 2000 && !delivered; ++turn) {
      loop.advanceFrames(1, 10);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(delivered) << name;
    return got;
  };
  // Loaded on the spot, so the library keeps it although the result is dropped; it is the one clip
  // that remains in the counts below.
  library.sound("soundfx1");
  std::shared_ptr<Sound> song = arrive("clockfxa");
  ASSERT_NE(song, nullptr);
  EXPECT_EQ(backend->loadedCount(), 2u);
  EXPECT_EQ(library.sound("clockfxa"), song) << "held, it is the one the library hands out";

  // Its playback's channel holds it too; with the last holder gone it is freed.
  std::shared_ptr<SoundChannel> channel = song->play();
  ASSERT_NE(channel, nullptr);
  song.reset();
  EXPECT_EQ(backend->loadedCount(), 2u);
  // The channel was the last holder, so the clip is unloaded and its playback ends as well, with
  // no turn of the loop in between.
  channel.reset();
  EXPECT_EQ(backend->loadedCount(), 1u) << "only the effect, loaded on the spot, stays";
  EXPECT_EQ(backend->playingCount(), 0u);

  song = arrive("clockfxa");
  ASSERT_NE(song, nullptr) << "asked for again, it is loaded again";
  EXPECT_EQ(backend->loadedCount(), 2u);
  song.reset();
  EXPECT_EQ(backend->loadedCount(), 1u);

  // A delivery nobody keeps frees the clip at once.
  library.loadInBackground("clockfxa", [](const auto&) {});
  // The callback records nothing to wait for, so this runs a fixed 200 turns to give the load time
  // to arrive and be dropped.
  for (int turn = 0; turn < 200; ++turn) {
    loop.advanceFrames(1, 10);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(backend->loadedCount(), 1u);
  EXPECT_NE(library.sound("soundfx1"), nullptr);
}

TEST_F(SoundTest, DroppingTheChannelLetsTheSoundPlayOn) {
  // The channel is gone at the end of this statement. The library still holds the sound, so the
  // playback goes on to its end at 100 ms, within the 160 ms that follow.
  library.sound("soundfx1")->play();
  EXPECT_EQ(backend->playingCount(), 1u);
  loop.advanceFrames(10, 16);
  EXPECT_EQ(backend->playingCount(), 0u) << "ended by itself";
}

}  // namespace
}  // namespace media
