/*
 * Loads small pictures from a temporary directory and checks when the loader's callback runs and
 * which picture it holds afterwards. load() returns before its callback has run, a worker does the
 * loading, and the callback comes from a later turn of the loop. close(), cancel(), a newer load()
 * or the loader's destruction each silence a load still on its way. Checks that a callback never
 * comes turn the loop for a fixed time, as there is nothing to wait for.
 */
#include "media/PictureLoader.h"

#include <gtest/gtest.h>

#include "LoopPump.h"
#include "TempDir.h"
#include "core/Loop.h"
#include "media/Png.h"

namespace media {
namespace {

using testing::pumpFor;
using testing::pumpUntil;

class PictureLoaderTest : public ::testing::Test {
 protected:
  std::filesystem::path picture(const std::string& name, uint32_t argb) {
    return dir.write(name, encodePng(Bitmap(16, 9, false, argb)));
  }

  // Members are destroyed in reverse order, so the loader goes before the directory and the loop.
  core::Loop loop{std::make_shared<core::VirtualClock>()};
  TempDir dir;
  PictureLoader loader;
};

TEST_F(PictureLoaderTest, DeliversThePictureLaterAndHoldsItUntilUnload) {
  int calls = 0;
  BitmapPtr received;
  loader.load(picture("1.png", 0xFF336699), [&](const ImageResult& r) {
    ++calls;
    received = r.bitmap;
  });
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(loader.loading());
  ASSERT_TRUE(pumpUntil(loop, [&] { return calls > 0; }));
  // A second call for the same load would arrive in these extra turns.
  pumpFor(loop, std::chrono::milliseconds(20));
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(loader.loading());
  ASSERT_NE(received, nullptr);
  EXPECT_EQ(received->getPixel32(0, 0), 0xFF336699u);
  EXPECT_EQ(loader.picture(), received);

  loader.unload();
  EXPECT_EQ(loader.picture(), nullptr);
  EXPECT_FALSE(received->disposed()) << "the receiver's picture is left alone";
}

TEST_F(PictureLoaderTest, AClosedOrReplacedLoadNeverCompletes) {
  std::vector<std::string> arrived;
  auto record = [&](std::string name) { return [&arrived, name](const ImageResult&) { arrived.push_back(name); }; };

  loader.load(picture("1.png", 0xFF000001), record("closed"));
  loader.close();
  EXPECT_FALSE(loader.loading());
  loader.load(picture("2.png", 0xFF000002), record("replaced"));
  loader.load(picture("3.png", 0xFF000003), record("last"));
  // Loads run in order on one worker: once the last has arrived, nothing
  // earlier can still be on its way.
  ASSERT_TRUE(pumpUntil(loop, [&] { return !arrived.empty(); }));
  pumpFor(loop, std::chrono::milliseconds(30));
  EXPECT_EQ(arrived, std::vector<std::string>{"last"});
  EXPECT_EQ(loader.picture()->getPixel32(0, 0), 0xFF000003u);

  loader.load(picture("4.png", 0xFF000004), record("cancelled"));
  loader.cancel();
  // After cancel() neither 3.png's picture nor the new one is held.
  EXPECT_EQ(loader.picture(), nullptr);
  pumpFor(loop, std::chrono::milliseconds(100));
  EXPECT_EQ(arrived, std::vector<std::string>{"last"});
}

TEST_F(PictureLoaderTest, IdleOperationsAndBadFilesAreHarmless) {
  loader.close();
  loader.unload();
  loader.cancel();
  loader.cancel();

  ImageResult result;
  bool called = false;
  // 50.jpg is never written, so the load fails, and that must still reach the callback.
  loader.load(dir / "50.jpg", [&](const ImageResult& r) {
    called = true;
    result = r;
  });
  ASSERT_TRUE(pumpUntil(loop, [&] { return called; }));
  EXPECT_FALSE(result);
  EXPECT_NE(result.error.find("50.jpg"), std::string::npos) << result.error;
  EXPECT_EQ(loader.picture(), nullptr);
}

TEST_F(PictureLoaderTest, DestroyingALoaderWithALoadInFlightIsSafe) {
  // Shared with the callback, so a call made after the block would still write to a live flag.
  auto called = std::make_shared<bool>(false);
  {
    PictureLoader transient;
    transient.load(picture("1.png", 0xFF000001), [called](const ImageResult&) { *called = true; });
  }
  pumpFor(loop, std::chrono::milliseconds(50));
  EXPECT_FALSE(*called);
}

}  // namespace
}  // namespace media
