/*
 * Checks batches of files loaded before anyone asks for them. start() loads a batch under a name,
 * and take() hands over a loader for that name, whose completion comes from a later turn of the
 * loop even when the files arrived long ago. A batch is used only when its paths and keys match
 * those asked for; otherwise take() reads the files afresh. Changing the files after the read
 * ahead tells the two apart. takeAndWait() leaves the loader in taken, from which the tests then
 * fetch bitmaps, XML and errors.
 */
#include "media/ReadAhead.h"

#include <gtest/gtest.h>

#include "LoopPump.h"
#include "TempDir.h"
#include "core/Loop.h"
#include "media/Png.h"

namespace media {
namespace {

using testing::pumpFor;
using testing::pumpUntil;

class ReadAheadTest : public ::testing::Test {
 protected:
  std::filesystem::path writePng(const std::string& name, uint32_t argb) {
    return dir.write(name, encodePng(Bitmap(8, 8, true, argb)));
  }
  ReadAhead::Files page(const std::string& name) {
    return {{dir / (name + ".png"), name + ".png"}, {dir / (name + ".xml"), name + ".xml"}};
  }
  // Takes the batch and waits for it; the number of completions seen.
  int takeAndWait(const std::string& name, const ReadAhead::Files& files) {
    // Shared with the callback, which may outlive this call if the wait runs out.
    auto completions = std::make_shared<int>(0);
    taken = ahead.take(name, files, [completions] { ++*completions; });
    EXPECT_EQ(*completions, 0) << "never inside take";
    EXPECT_TRUE(pumpUntil(loop, [&] { return *completions > 0; }));
    pumpFor(loop, std::chrono::milliseconds(30));
    return *completions;
  }
  uint32_t takenColour(const std::string& key) {
    const BitmapPtr bitmap = taken->takeBitmap(key);
    return bitmap ? bitmap->getPixel32(0, 0) : 0;
  }

  // Destroyed in reverse order: the taken loader and the read-ahead go before the directory and
  // the loop.
  core::Loop loop{std::make_shared<core::VirtualClock>()};
  TempDir dir;
  ReadAhead ahead;
  std::unique_ptr<FileBatchLoader> taken;
};

TEST_F(ReadAheadTest, ABatchTakenWhileStillLoadingCompletesOnceForItsTaker) {
  writePng("page1.png", 0xFF112233);
  dir.write("page1.xml", "<TextureAtlas/>");
  ahead.start("page1", page("page1"));
  EXPECT_TRUE(ahead.holds("page1"));
  // The loop has not turned since start(), so no completion has been delivered yet.
  EXPECT_EQ(takeAndWait("page1", page("page1")), 1);
  EXPECT_FALSE(ahead.holds("page1")) << "handed over";
  EXPECT_EQ(takenColour("page1.png"), 0xFF112233u);
  EXPECT_TRUE(taken->takeXml("page1.xml"));
}

TEST_F(ReadAheadTest, ABatchTakenAfterItArrivedGivesWhatWasReadThen) {
  writePng("page1.png", 0xFF112233);
  dir.write("page1.xml", "<TextureAtlas/>");
  ahead.start("page1", page("page1"));
  // start() takes no callback, so the test allows a fixed time for the files to arrive.
  pumpFor(loop, std::chrono::milliseconds(500));
  // Read already: a change to the files now is not seen.
  writePng("page1.png", 0xFF445566);
  std::filesystem::remove(dir / "page1.xml");
  EXPECT_EQ(takeAndWait("page1", page("page1")), 1);
  EXPECT_EQ(takenColour("page1.png"), 0xFF112233u);
  EXPECT_TRUE(taken->takeXml("page1.xml"));
}

TEST_F(ReadAheadTest, WithoutABatchOfTheSameFilesTheFilesAreReadNow) {
  writePng("page1.png", 0xFF112233);
  writePng("page2.png", 0xFF445566);
  writePng("page3.png", 0xFF778899);
  const ReadAhead::Files second{{dir / "page2.png", "page.png"}};
  // Each case leaves under the name either nothing or a batch that differs in path or key, so
  // take() must read for itself.
  struct Case {
    const char* what;
    std::function<void()> before;
  } cases[] = {
      {"nothing read ahead", [] {}},
      {"another file read ahead under the name", [&] { ahead.start("page", {{dir / "page1.png", "page.png"}}); }},
      {"the file read ahead under another key", [&] { ahead.start("page", {{dir / "page2.png", "other.png"}}); }},
      {"the batch dropped", [&] {
         ahead.start("page", second);
         ahead.drop("page");
       }},
      {"every batch dropped", [&] {
         ahead.start("page", second);
         ahead.clear();
       }},
  };
  for (const Case& c : cases) {
    c.before();
    // Lets any read ahead finish while page2.png still holds its old colour.
    pumpFor(loop, std::chrono::milliseconds(100));
    // Only a read made now sees the file as it is now.
    writePng("page2.png", 0xFF445566);
    EXPECT_EQ(takeAndWait("page", second), 1) << c.what;
    EXPECT_FALSE(ahead.holds("page")) << c.what;
    EXPECT_EQ(takenColour("page.png"), 0xFF445566u) << c.what;
    // Blackens the file, so a later case that used its read-ahead copy would give 0xFF000000
    // instead.
    writePng("page2.png", 0xFF000000);
  }
}

TEST_F(ReadAheadTest, AFileThatFailsReadAheadFailsAsItDoesReadLater) {
  const auto good = encodePng(Bitmap(8, 8, true, 0xFF0000FF));
  dir.write("page1.png", std::span(good).first(good.size() / 2));
  dir.write("page1.xml", "<TextureAtlas");
  // The same files read by a plain loader give the failures to expect, down to the error text.
  FileBatchLoader unread("page1");
  for (const auto& [file, key] : page("page1")) unread.add(file, key);
  bool done = false;
  unread.start([&] { done = true; });
  ASSERT_TRUE(pumpUntil(loop, [&] { return done; }));

  ahead.start("page1", page("page1"));
  EXPECT_EQ(takeAndWait("page1", page("page1")), 1);
  EXPECT_EQ(taken->failedKeys(), unread.failedKeys());
  for (const char* key : {"page1.png", "page1.xml"}) {
    EXPECT_FALSE(taken->errorOf(key).empty()) << key;
    EXPECT_EQ(taken->errorOf(key), unread.errorOf(key)) << key;
  }
  EXPECT_EQ(taken->takeBitmap("page1.png"), nullptr);
}

TEST_F(ReadAheadTest, BatchesLeftUntakenStopWithTheirReadAhead) {
  for (int i = 0; i < 4; ++i) {
    const std::string name = "page" + std::to_string(i);
    dir.write(name + ".png", encodePng(Bitmap(512, 512, true, 0x80FFFFFF)));
    ahead.start(name, {{dir / (name + ".png"), name}});
  }
  ahead.start("page0", {{dir / "page1.png", "page0"}});  // in place of the first
  EXPECT_TRUE(ahead.holds("page0"));
  ahead.drop("page0");
  EXPECT_FALSE(ahead.holds("page0"));
  EXPECT_TRUE(ahead.holds("page3"));
  ahead.clear();
  EXPECT_FALSE(ahead.holds("page3"));
  // Work still under way for the dropped batches gets its chance to surface here; the test asks
  // only that the loop turns without trouble.
  pumpFor(loop, std::chrono::milliseconds(50));
}

}  // namespace
}  // namespace media
