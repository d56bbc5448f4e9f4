/*
 * Runs batches of PNG and XML files through a FileBatchLoader and pumps the loop until the
 * completion comes. Items are added under a key, start loads them on a worker, and the completion
 * arrives on a later turn of the loop, so nothing is reported until a test pumps. Loaded items
 * stay in the loader under their keys until they are taken or removed. The tests also cover failed
 * items, restarts, a replaced completion and a loader destroyed midway.
 */
#include "media/FileBatchLoader.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "LoopPump.h"
#include "TempDir.h"
#include "core/Loop.h"
#include "media/Png.h"

namespace media {
namespace {

using testing::pumpFor;
using testing::pumpUntil;
using Status = FileBatchLoader::Status;

class FileBatchLoaderTest : public ::testing::Test {
 protected:
  std::filesystem::path writePng(const std::string& name, uint32_t argb, int size = 8) {
    return dir.write(name, encodePng(Bitmap(size, size, true, argb)));
  }

  // Declared first, the loop is destroyed last among the fixture's members, and it outlives the
  // loaders, which are local to the test bodies.
  core::Loop loop{std::make_shared<core::VirtualClock>()};
  TempDir dir;
};

TEST_F(FileBatchLoaderTest, LoadsEveryFileAndCompletesOnceAfterStartReturns) {
  FileBatchLoader loader("atlas-loader");
  loader.add(writePng("page1.png", 0xFFFF0000), "page1.png");
  loader.add(dir.write("page1.xml", "<TextureAtlas imagePath=\"page1.png\">\n  <SubTexture name=\"a\"/>\n</TextureAtlas>"),
             "page1.xml");
  loader.add(writePng("page2.png", 0x8000FF00), "page2.png");

  int completions = 0;
  loader.start([&] { ++completions; });
  EXPECT_EQ(completions, 0) << "never inside start";
  EXPECT_TRUE(loader.loading());
  // The loop has not turned since start, so this holds however fast the worker is.
  EXPECT_EQ(loader.status("page1.png"), Status::Loading);
  ASSERT_TRUE(pumpUntil(loop, [&] { return completions > 0; }));
  // Pumps on after the first completion so that a second one would be counted.
  pumpFor(loop, std::chrono::milliseconds(50));
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(loader.loading());

  EXPECT_EQ(loader.keys(), (std::vector<std::string>{"page1.png", "page1.xml", "page2.png"}));
  for (const auto& key : loader.keys()) EXPECT_EQ(loader.status(key), Status::Loaded) << key;
  EXPECT_TRUE(loader.failedKeys().empty());

  // Asking for the wrong kind leaves the item where it is: takeXml still gets it further down.
  EXPECT_EQ(loader.takeBitmap("page1.xml"), nullptr) << "an XML item is no bitmap";
  const BitmapPtr page2 = loader.takeBitmap("page2.png");
  ASSERT_NE(page2, nullptr);
  EXPECT_EQ(page2->getPixel32(3, 3), 0x8000FF00u);
  // The caller becomes the sole owner, so the pixels are freed when it lets go.
  EXPECT_EQ(page2.use_count(), 1) << "the loader keeps no copy";
  EXPECT_EQ(loader.status("page2.png"), Status::Absent);
  EXPECT_EQ(loader.takeBitmap("page2.png"), nullptr);

  const auto xml = loader.takeXml("page1.xml");
  ASSERT_TRUE(xml);
  EXPECT_EQ(std::string(xml->document->first_child().name()), "TextureAtlas");
  EXPECT_EQ(xml->document->first_child().child("SubTexture").attribute("name").as_string(), std::string("a"));
  EXPECT_EQ(xml->text.substr(0, 13), "<TextureAtlas");
  // Taking an item removes its key as well, which leaves the one page nobody took.
  EXPECT_EQ(loader.keys(), std::vector<std::string>{"page1.png"});
}

TEST_F(FileBatchLoaderTest, FailedItemsAreReportedAndTheBatchStillCompletes) {
  const auto good = encodePng(Bitmap(8, 8, true, 0xFF0000FF));
  FileBatchLoader loader("atlas-loader");
  loader.add(dir / "missing.png", "missing");
  // The first half keeps the PNG signature, so the file is recognised and fails later, while its
  // data is decoded.
  loader.add(dir.write("cut.png", std::span(good).first(good.size() / 2)), "cut");
  loader.add(writePng("good.png", 0xFF0000FF), "good");
  // SubTexture is never closed, so the parser rejects the document as malformed.
  loader.add(dir.write("broken.xml", "<TextureAtlas><SubTexture></TextureAtlas>"), "broken xml");
  loader.add(dir.write("notes.txt", "plain words"), "not a picture");

  bool done = false;
  loader.start([&] { done = true; });
  ASSERT_TRUE(pumpUntil(loop, [&] { return done; }));
  // Failures are listed in the order the items were added, with the good one between them left
  // out.
  EXPECT_EQ(loader.failedKeys(), (std::vector<std::string>{"missing", "cut", "broken xml", "not a picture"}));
  for (const auto& key : loader.failedKeys()) {
    EXPECT_EQ(loader.status(key), Status::Failed) << key;
    EXPECT_FALSE(loader.errorOf(key).empty()) << key;
    EXPECT_EQ(loader.takeBitmap(key), nullptr) << key;
  }
  EXPECT_EQ(loader.status("good"), Status::Loaded);
  EXPECT_TRUE(loader.errorOf("good").empty());
}

TEST_F(FileBatchLoaderTest, AnEmptyBatchCompletesOnALaterTurn) {
  FileBatchLoader loader("empty");
  bool done = false;
  // With no item to wait for, the completion still may not run inside start, so callers meet the
  // same order as with a full batch.
  loader.start([&] { done = true; });
  EXPECT_FALSE(done);
  EXPECT_TRUE(pumpUntil(loop, [&] { return done; }));
}

TEST_F(FileBatchLoaderTest, ANewLoadMayStartFromInsideTheCompletion) {
  FileBatchLoader loader("atlas-loader");
  loader.add(writePng("a.png", 0xFF111111), "a");
  std::vector<std::string> events;
  loader.start([&] {
    events.push_back("first");
    // The loader must count as idle before it calls the completion, or the start below would
    // throw.
    EXPECT_FALSE(loader.loading());
    loader.add(writePng("b.png", 0xFF222222), "b");
    loader.start([&] { events.push_back("second"); });
  });
  ASSERT_TRUE(pumpUntil(loop, [&] { return events.size() == 2; }));
  EXPECT_EQ(events, (std::vector<std::string>{"first", "second"}));
  // The second load leaves the first one's untaken item in place, so both bitmaps can be fetched.
  EXPECT_EQ(loader.takeBitmap("a")->getPixel32(0, 0), 0xFF111111u);
  EXPECT_EQ(loader.takeBitmap("b")->getPixel32(0, 0), 0xFF222222u);
}

TEST_F(FileBatchLoaderTest, StartingWhileLoadingIsRefused) {
  FileBatchLoader loader("atlas-loader");
  loader.add(writePng("a.png", 0xFF111111), "a");
  loader.start([] {});
  // The loop is not pumped between the two calls, so the first load is still open here even if the
  // worker has already read the file.
  EXPECT_THROW(loader.start([] {}), std::logic_error);
}

TEST_F(FileBatchLoaderTest, RemoveAllStopsALoadWhoseCompletionNeverArrives) {
  FileBatchLoader loader("atlas-loader");
  loader.add(writePng("a.png", 0xFF111111), "a");
  std::vector<std::string> events;
  loader.start([&] { events.push_back("stopped"); });
  // The worker may be reading the file by now or even have finished; either way its result must be
  // discarded.
  loader.removeAll();
  EXPECT_TRUE(loader.keys().empty());
  EXPECT_FALSE(loader.loading());

  // The worker runs loads in order, so once the next load has completed the
  // stopped one would have been delivered first.
  loader.add(writePng("b.png", 0xFF222222), "b");
  loader.start([&] { events.push_back("next"); });
  ASSERT_TRUE(pumpUntil(loop, [&] { return !events.empty(); }));
  pumpFor(loop, std::chrono::milliseconds(30));
  EXPECT_EQ(events, std::vector<std::string>{"next"});
  // The late result of the stopped load must not bring its key back.
  EXPECT_EQ(loader.keys(), std::vector<std::string>{"b"});

  loader.clear();
  EXPECT_TRUE(loader.keys().empty());
}

TEST_F(FileBatchLoaderTest, OnCompleteTakesOverTheLoadInProgressOrRunsLaterWhenItIsDone) {
  FileBatchLoader loader("atlas-loader");
  loader.add(writePng("a.png", 0xFF111111), "a");
  std::vector<std::string> events;
  loader.start([&] { events.push_back("given to start"); });
  EXPECT_FALSE(loader.arrived());
  // The loader holds one completion at a time, so this replaces the one given to start, which then
  // never runs.
  loader.onComplete([&] { events.push_back("taken over"); });
  ASSERT_TRUE(pumpUntil(loop, [&] { return !events.empty(); }));
  pumpFor(loop, std::chrono::milliseconds(30));
  EXPECT_EQ(events, std::vector<std::string>{"taken over"});

  // Nothing is loading any more, so this call schedules a completion of its own for a later turn.
  loader.onComplete([&] { events.push_back("after the load"); });
  EXPECT_EQ(events.size(), 1u) << "never inside the call";
  // The two answers differ here: loading() covers the time until the completion has run, arrived()
  // just the items. Code that waits on loading() therefore waits one turn longer.
  EXPECT_TRUE(loader.loading()) << "its completion is still to come";
  EXPECT_TRUE(loader.arrived()) << "though every item is here";
  ASSERT_TRUE(pumpUntil(loop, [&] { return events.size() == 2; }));
  pumpFor(loop, std::chrono::milliseconds(30));
  EXPECT_EQ(events.back(), "after the load");
  EXPECT_EQ(events.size(), 2u);
  EXPECT_FALSE(loader.loading());
  EXPECT_EQ(loader.takeBitmap("a")->getPixel32(0, 0), 0xFF111111u) << "the items stay to be taken";
}

TEST_F(FileBatchLoaderTest, OnCompleteNeverRunsOnceTheLoaderIsGone) {
  // The callback shares ownership of the flag, so a call that came late would still write to live
  // memory and be seen, instead of touching a dead local.
  auto called = std::make_shared<bool>(false);
  {
    FileBatchLoader loader("atlas-loader");
    // No load was started, so the completion is already due on the next turn when the loader is
    // destroyed; its destructor has to cancel it.
    loader.onComplete([called] { *called = true; });
  }
  pumpFor(loop, std::chrono::milliseconds(50));
  EXPECT_FALSE(*called);
}

TEST_F(FileBatchLoaderTest, DestroyingALoaderWithWorkInFlightIsSafe) {
  auto called = std::make_shared<bool>(false);
  {
    FileBatchLoader loader("atlas-loader");
    // Eight pictures of 512 x 512 make it likely that the worker is still busy when the loader is
    // destroyed at the end of the block.
    for (int i = 0; i < 8; ++i) loader.add(writePng("big" + std::to_string(i) + ".png", 0x80FFFFFF, 512), std::to_string(i));
    loader.start([called] { *called = true; });
  }
  // Pumping after the loader is gone gives a leftover delivery the chance to run, which the flag
  // would show.
  pumpFor(loop, std::chrono::milliseconds(100));
  EXPECT_FALSE(*called);
}

}  // namespace
}  // namespace media
