// The file cache of the atlas sets and the background across starts: what a
// start builds, what it reuses, and how a damaged or unwritable cache is
// never trusted while the game goes on.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

#include "AssetsRig.h"
#include "TempDir.h"
#include "media/ImageFile.h"
#include "media/Png.h"
#include "vector/Shape.h"

namespace {

using game::AssetsManager;

// What one full run of the start steps leaves in the data directory with the fixture art: the
// background, and a single page with its description for each of the two sets.
const char* const kCacheFiles[] = {"background.png", "main_menu1.png", "main_menu1.xml", "play_view1.png",
                                   "play_view1.xml"};

// Plays a device on which the game is started again and again: the directories last for the whole
// test, while each call of start() replaces the running pipeline with a new one on the same files
// and store.
class AtlasCache : public ::testing::Test {
 protected:
  std::unique_ptr<PipelineStart> start(double width = 1024, double height = 768) {
    // The previous start is ended before the next is constructed; assigning directly would build
    // the new one while the old still worked on the same directories.
    current.reset();
    current = std::make_unique<PipelineStart>(data(), dirs.path() / "store", kFixtureArt, width, height);
    return nullptr;
  }
  std::filesystem::path data() const { return dirs.path() / "data"; }
  std::filesystem::path file(const std::string& name) const { return data() / name; }
  // A snapshot to compare between starts. A file that is missing is recorded as 0, so equal maps
  // mean that no file was rewritten, removed or added among the five.
  std::map<std::string, ino_t> inodes() const {
    std::map<std::string, ino_t> found;
    for (const char* name : kCacheFiles) found[name] = inodeOf(file(name));
    return found;
  }
  // Every name of a loaded set gives its texture.
  void expectSetShown(const std::vector<std::string>& names) {
    // A failed ASSERT in this helper leaves only the helper, not the test that called it.
    for (const std::string& name : names) {
      gpu::TexturePtr texture;
      ASSERT_NO_THROW(texture = current->assets.getTexture(name)) << name;
      EXPECT_NE(texture, nullptr) << name;
    }
  }
  // Turns the loop for a span of real time, for the worker threads.
  void turnFor(std::chrono::milliseconds span) {
    const auto end = std::chrono::steady_clock::now() + span;
    // The condition ignores the pipeline and looks at the real clock alone, while each turn also
    // moves the loop's virtual clock by 16 ms. Spans must stay below runUntil's limit of 60
    // seconds.
    gpu.runUntil([end] { return std::chrono::steady_clock::now() >= end; });
  }
  void firstStart() {
    start();
    ASSERT_TRUE(current->runStartSteps(gpu));
  }

  // Declaration order matters: members are destroyed in reverse, so the current start goes first,
  // while the loop and renderer it uses still exist, and the directories go last.
  TempDir dirs;
  GpuLoop gpu;
  std::unique_ptr<PipelineStart> current;
};

TEST_F(AtlasCache, FirstStartBuildsEverythingAndTheSecondBuildsNothing) {
  firstStart();
  EXPECT_TRUE(game::SaveLoadData::IS_NEW_VERSION);
  for (const char* name : kCacheFiles) EXPECT_TRUE(std::filesystem::exists(file(name))) << name;
  // Page files keep their whole square, however little of it the set fills.
  for (const char* page : {"main_menu1.png", "play_view1.png"}) {
    const media::ImageResult pixels = media::loadImageFile(file(page));
    ASSERT_TRUE(pixels) << page << ": " << pixels.error;
    EXPECT_EQ(pixels.bitmap->width(), 2048) << page;
    EXPECT_EQ(pixels.bitmap->height(), 2048) << page;
  }
  // The store keeps the number of pages per set, and below it the page of each texture name,
  // counted from 1.
  EXPECT_EQ(current->saveLoad.getCanvases("main_menu"), 1u);
  EXPECT_EQ(current->saveLoad.getCanvases("play_view"), 1u);
  for (const std::string& name : AssetsManager::mainMenuTextureNames())
    EXPECT_EQ(current->saveLoad.getTextureCanvas("main_menu", name), 1u) << name;
  // The background's texture holds only the 819.2 x 614.4 the art covers on
  // its 1024 x 1024 canvas, to the edge texels repeated past it.
  EXPECT_EQ(current->background->width(), 820);
  EXPECT_EQ(current->background->height(), 615);
  EXPECT_EQ(AssetsManager::mainMenuRatio, 0.5);
  // Taken after the first start has finished, so any file written again later shows up as a
  // different inode.
  const auto built = inodes();

  start();
  ASSERT_TRUE(current->runStartSteps(gpu));
  EXPECT_FALSE(game::SaveLoadData::IS_NEW_VERSION);
  EXPECT_EQ(inodes(), built);
  // A new start sets the ratio to NaN, so 0.5 can only have been read back from the store, not
  // left over from the first start.
  EXPECT_EQ(AssetsManager::mainMenuRatio, 0.5);
  // The start steps only make sure that the files exist; textures can be asked for by name once
  // the set has been loaded.
  ASSERT_TRUE(current->load(gpu, "main_menu"));
  ASSERT_TRUE(current->load(gpu, "play_view"));
  expectSetShown(AssetsManager::mainMenuTextureNames());
  expectSetShown(AssetsManager::playViewTextureNames());
  // Page textures and the background come back from their files after a lost context.
  EXPECT_EQ(gpu.renderer.simulateContextLoss(), 0);
  current->assets.deleteGamePlayAtlases();
  // menu_btn belongs to the play view, so its name must stop resolving once that set's atlases are
  // deleted, until the set is loaded again.
  EXPECT_THROW(current->assets.getTexture("menu_btn"), std::runtime_error);
  ASSERT_TRUE(current->load(gpu, "play_view"));
  expectSetShown(AssetsManager::playViewTextureNames());
}

TEST_F(AtlasCache, ADeletedFirstPageRebuildsOnlyItsSet) {
  firstStart();
  const auto built = inodes();
  std::filesystem::remove(file("play_view1.png"));
  start();
  ASSERT_TRUE(current->runStartSteps(gpu));
  auto now = inodes();
  EXPECT_EQ(now["background.png"], built.at("background.png"));
  EXPECT_EQ(now["main_menu1.png"], built.at("main_menu1.png"));
  // The page is only checked for being there: its old file was removed first, and a file system
  // may give the freed inode number to the new one. The description was still in place when its
  // replacement was written, so its number must differ.
  EXPECT_NE(now["play_view1.png"], 0u);
  EXPECT_NE(now["play_view1.xml"], built.at("play_view1.xml"));
}

TEST_F(AtlasCache, MainMenuRatioIsReadBackAndRecomputedWithItsSet) {
  firstStart();
  // A cache built on another stage keeps its own ratio, while fitInRatio follows the stage.
  current->saveLoad.saveProperty("mainMenuRatio", 0.25);
  start(960, 540);
  ASSERT_TRUE(current->runStartSteps(gpu));
  // The height decides: 540 / 1536 = 0.3515625 is smaller than 960 / 2048 = 0.46875.
  EXPECT_EQ(AssetsManager::fitInRatio, 0.3515625);
  // The set was not rebuilt, so its items still have the size they were drawn at, and the ratio
  // stored with them must win over the one of the new stage.
  EXPECT_EQ(AssetsManager::mainMenuRatio, 0.25);

  std::filesystem::remove(file("main_menu1.png"));
  // Back on 1024 x 768 with the page gone, the set is drawn again and the ratio becomes 1024 /
  // 2048 = 0.5, in memory and in the store.
  start();
  ASSERT_TRUE(current->runStartSteps(gpu));
  EXPECT_EQ(AssetsManager::mainMenuRatio, 0.5);
  EXPECT_EQ(std::get<double>(*current->saveLoad.getProperty("mainMenuRatio")), 0.5);
  EXPECT_TRUE(std::filesystem::exists(file("main_menu1.png")));

  // A stored ratio that is no usable scale rebuilds the set rather than lay the menu out with it.
  for (const plat::StoreValue& unusable : {plat::StoreValue(std::string("half")), plat::StoreValue(0.0)}) {
    // One value has the wrong type and the other is a number that would shrink the menu to
    // nothing, so both the type and the range are covered.
    current->saveLoad.saveProperty("mainMenuRatio", unusable);
    // Read again on each pass, because the pass before has already replaced the page.
    const ino_t cached = inodeOf(file("main_menu1.png"));
    start();
    ASSERT_TRUE(current->runStartSteps(gpu));
    EXPECT_EQ(AssetsManager::mainMenuRatio, 0.5);
    EXPECT_EQ(std::get<double>(*current->saveLoad.getProperty("mainMenuRatio")), 0.5);
    // The old page was in place during the write, so a different inode proves a rebuild and not
    // just a corrected ratio.
    EXPECT_NE(inodeOf(file("main_menu1.png")), cached);
  }
}

TEST_F(AtlasCache, ThreePagesMakeSixFilesAndLoadToTheirOwnPages) {
  start();
  std::vector<vec::DisplayObjectPtr> items;
  for (int i = 0; i < 3; ++i) {
    auto shape = std::make_shared<vec::Shape>();
    shape->setName(numbered("big", i));
    shape->graphics().beginFill(0x808000);
    // Two such squares need 1500 + 1 + 1500 = 3001 pixels, more than 2048 in either direction, so
    // each gets a page of its own.
    shape->graphics().drawRect(0, 0, 1500, 1500);
    shape->graphics().endFill();
    items.push_back(shape);
  }
  ASSERT_TRUE(current->assets.addGraphics(items, "set"));
  for (const char* name : {"set1.png", "set1.xml", "set2.png", "set2.xml", "set3.png", "set3.xml"})
    EXPECT_TRUE(std::filesystem::exists(file(name))) << name;
  EXPECT_FALSE(std::filesystem::exists(file("set4.png")));
  EXPECT_EQ(current->saveLoad.getCanvases("set"), 3u);
  // Items count from 0 and pages from 1, so big0 is on page 1 and big2 on page 3.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(current->saveLoad.getTextureCanvas("set", numbered("big", i)), i + 1u);
  std::ifstream xml(file("set2.xml"));
  std::string firstLine;
  std::getline(xml, firstLine);
  // The description names its page without the .png ending.
  EXPECT_EQ(firstLine, "<TextureAtlas imagePath=\"set2\">");

  // A name left by an older, larger build points past the pages: it gets no atlas, and nothing reads out of range.
  current->store.set("setgone", int64_t{7});
  // The store's key is the set's prefix followed by the texture's name. With three pages, 7 lies
  // past the last and 0 before the first, so both ends of the range are tried; the entries must be
  // in the store before the load reads them.
  current->store.set("setzero", int64_t{0});
  ASSERT_TRUE(current->load(gpu, "set"));
  // Collects the distinct pages behind the three textures; a size of 3 means that no two names
  // were sent to the same page.
  std::set<const void*> pages;
  for (int i = 0; i < 3; ++i) pages.insert(current->assets.getTexture(numbered("big", i))->page().get());
  EXPECT_EQ(pages.size(), 3u);
  EXPECT_THROW(current->assets.getTexture("gone"), std::runtime_error);
  EXPECT_THROW(current->assets.getTexture("zero"), std::runtime_error);
}

TEST_F(AtlasCache, ABuildStoppedAfterItsFirstPageFileIsNeverTrusted) {
  firstStart();
  // An update rebuilds the set; it stops after writing main_menu1.png (a
  // directory stands where main_menu1.xml goes), as a build killed there would.
  current->store.set("versionCheck", std::string("an older version"));
  std::filesystem::remove(file("main_menu1.xml"));
  // A directory under the description's name makes that one write fail, while the page before it
  // is still written.
  std::filesystem::create_directory(file("main_menu1.xml"));
  start();
  ASSERT_TRUE(game::SaveLoadData::IS_NEW_VERSION);
  const ino_t oldPage = inodeOf(file("main_menu1.png"));
  // The step reports no error: the set itself was built, and only keeping it on disk failed.
  ASSERT_EQ(current->runSetStep(gpu, &AssetsManager::generateMainMenu), "");
  EXPECT_NE(inodeOf(file("main_menu1.png")), oldPage);
  // A count of 0 is what marks the set as not to be reused, although a complete new page lies on
  // the disk.
  EXPECT_EQ(current->saveLoad.getCanvases("main_menu"), 0u);
  EXPECT_FALSE(current->assets.isCacheTrusted("main_menu"));

  std::filesystem::remove(file("main_menu1.xml"));
  start();
  // The version now matches, so the rebuild below is caused by the missing page count alone and
  // not by another update.
  ASSERT_FALSE(game::SaveLoadData::IS_NEW_VERSION);
  ASSERT_EQ(current->runSetStep(gpu, &AssetsManager::generateMainMenu), "");
  EXPECT_EQ(current->saveLoad.getCanvases("main_menu"), 1u);
  ASSERT_TRUE(current->load(gpu, "main_menu"));
  expectSetShown(AssetsManager::mainMenuTextureNames());
}

// The callback of a cancelled build must never run, since whatever it refers to may be gone by
// then. The set must also stay unmarked, or the next start would take a partial build for a
// finished one.
TEST_F(AtlasCache, ABuildGivenUpWithItsRunIsNeverTrustedAndTheNextStartBuildsItAgain) {
  start();
  bool done = false;
  current->assets.generateMainMenu([&done](const std::string&) { done = true; });
  current->assets.cancelBuilds();  // as the end of a run does
  // Twenty turns give anything still queued on the loop the chance to call back before the flag is
  // checked.
  gpu.loop.advanceFrames(20, 16);
  EXPECT_FALSE(done);
  EXPECT_FALSE(current->assets.isCacheTrusted("main_menu"));

  start();
  ASSERT_EQ(current->runSetStep(gpu, &AssetsManager::generateMainMenu), "");
  EXPECT_TRUE(current->assets.isCacheTrusted("main_menu"));
  ASSERT_TRUE(current->load(gpu, "main_menu"));
  expectSetShown(AssetsManager::mainMenuTextureNames());
}

// Both runs get their own data and store directories, so neither can reuse the other's files. The
// real art on a full 2048 x 1536 stage is needed to fill more than one page; with a single page,
// nothing would be drawn side by side.
TEST(AtlasSetBuild, PagesDrawnSideBySideComeOutTheSameOnEveryBuild) {
  TempDir dirs;
  GpuLoop gpu;
  std::vector<std::map<std::string, std::string>> builds;
  for (const char* run : {"a", "b"}) {
    PipelineStart start(dirs.path() / run, dirs.path() / run / "store", kRealArt, 2048, 1536);
    ASSERT_EQ(start.runSetStep(gpu, &AssetsManager::generateMainMenu), "");
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dirs.path() / run)) {
      // Keeps the files whose name starts with main_menu and so passes over the store's directory,
      // which lies inside the same folder.
      if (entry.path().filename().string().rfind("main_menu", 0) != 0) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      files[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    builds.push_back(std::move(files));
  }
  EXPECT_GE(builds[0].size(), 4u) << "at least two pages, each a picture and a description";
  // Compared as a plain condition because EXPECT_EQ would print the whole contents of the files on
  // a failure.
  EXPECT_TRUE(builds[0] == builds[1]);
}

TEST_F(AtlasCache, DamagedPageFilesAreFoundAtLoadAndTheSetRebuilt) {
  using Path = std::filesystem::path;
  // Half a file still starts with a valid signature or opening tag, so looking at the beginning
  // alone would not reveal the damage.
  const auto halve = [](const Path& file) { std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2); };
  // Bytes of no format, as many as the file had.
  const auto scramble = [](const Path& file) {
    std::string bytes(std::filesystem::file_size(file), '\0');
    // A fixed seed gives the same bytes on every run, so a failure can be repeated. The unsigned
    // arithmetic wraps by design, and the top byte is taken because the low bits of such a
    // generator repeat after a short period.
    uint32_t state = 20261227;
    for (char& byte : bytes) byte = static_cast<char>((state = state * 1664525 + 1013904223) >> 24);
    // The stream is a temporary, closed at the end of the statement, so the bytes are in the file
    // before the next start opens it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  };
  struct Case {
    const char* what;
    // Receives the data directory and picks the file to damage itself.
    std::function<void(const Path&)> damage;
  } cases[] = {
      {"a truncated PNG", [](const Path& data) { std::filesystem::resize_file(data / "play_view1.png", 1000); }},
      {"an empty PNG", [](const Path& data) { std::filesystem::resize_file(data / "play_view1.png", 0); }},
      {"half a PNG", [&](const Path& data) { halve(data / "play_view1.png"); }},
      {"random bytes for a PNG", [&](const Path& data) { scramble(data / "play_view1.png"); }},
      {"a missing description", [](const Path& data) { std::filesystem::remove(data / "play_view1.xml"); }},
      {"a description that is not XML",
       [](const Path& data) { std::ofstream(data / "play_view1.xml") << "<TextureAtlas"; }},
      {"an empty description", [](const Path& data) { std::filesystem::resize_file(data / "play_view1.xml", 0); }},
      {"half a description", [&](const Path& data) { halve(data / "play_view1.xml"); }},
      {"random bytes for a description", [&](const Path& data) { scramble(data / "play_view1.xml"); }},
  };
  // Built once for all cases: each case damages the files that the case before it had to repair.
  firstStart();
  for (const Case& c : cases) {
    c.damage(data());
    start();
    ASSERT_TRUE(current->runStartSteps(gpu));
    // The start steps do not look inside the files, so even a missing description passes here. The
    // load below has to find the damage, rebuild the set and still call its callback.
    EXPECT_TRUE(current->assets.isCacheTrusted("play_view")) << c.what << ": only a load can tell";
    ASSERT_TRUE(current->load(gpu, "play_view")) << c.what;
    expectSetShown(AssetsManager::playViewTextureNames());
    EXPECT_EQ(current->saveLoad.getCanvases("play_view"), 1u) << c.what;
    // Read from the disk because the textures shown above could come from memory and would not
    // prove that the file was repaired.
    const auto bytes = current->storage.read("play_view1.png");
    ASSERT_TRUE(bytes.has_value());
    EXPECT_TRUE(media::decodePng(*bytes)) << c.what << ": rewritten whole";
  }
}

TEST_F(AtlasCache, AWarmStartShowsTheFilesAsTheyWereReadAhead) {
  firstStart();
  const auto built = inodes();
  start();
  // Must come before the files are damaged and before the start steps, which are to take what was
  // read here.
  current->assets.readAheadCachedFiles();
  turnFor(std::chrono::milliseconds(1500));  // ample for the decodes
  // Damaged once read: only a start that read them again would see it, and rebuild.
  for (const char* name : {"background.png", "main_menu1.png"}) std::filesystem::resize_file(file(name), 100);
  ASSERT_TRUE(current->runStartSteps(gpu));
  EXPECT_EQ(current->background->width(), 820);
  ASSERT_TRUE(current->load(gpu, "main_menu"));
  expectSetShown(AssetsManager::mainMenuTextureNames());
  // Shortening a file keeps its inode, so the damage itself does not show in this comparison; only
  // a rewrite would.
  EXPECT_EQ(inodes(), built) << "nothing drawn again";
}

// Unlike the warm start above, the files are damaged before they are read ahead, and the steps
// follow at once without waiting, so they may meet a read that is still under way.
TEST_F(AtlasCache, DamagedFilesReadAheadEndAsTheyDoReadInTheirStep) {
  using Path = std::filesystem::path;
  struct Case {
    const char* what;
    std::function<void(const Path&)> damage;
  } cases[] = {
      {"a truncated page", [](const Path& data) { std::filesystem::resize_file(data / "main_menu1.png", 1000); }},
      {"an empty page", [](const Path& data) { std::filesystem::resize_file(data / "main_menu1.png", 0); }},
      {"a description that is not XML",
       [](const Path& data) { std::ofstream(data / "main_menu1.xml") << "<TextureAtlas"; }},
      {"a missing description", [](const Path& data) { std::filesystem::remove(data / "main_menu1.xml"); }},
      {"a truncated background", [](const Path& data) { std::filesystem::resize_file(data / "background.png", 500); }},
  };
  firstStart();
  for (const Case& c : cases) {
    c.damage(data());
    start();
    current->assets.readAheadCachedFiles();
    ASSERT_TRUE(current->runStartSteps(gpu)) << c.what << ": a damaged background is drawn again, not waited for";
    EXPECT_EQ(current->background->width(), 820) << c.what;
    ASSERT_TRUE(current->load(gpu, "main_menu")) << c.what;
    expectSetShown(AssetsManager::mainMenuTextureNames());
    EXPECT_EQ(current->saveLoad.getCanvases("main_menu"), 1u) << c.what;
    // Both files are checked in every case, so repairing one must not leave the other broken.
    for (const char* name : {"background.png", "main_menu1.png"}) {
      const auto bytes = current->storage.read(name);
      ASSERT_TRUE(bytes.has_value()) << c.what;
      EXPECT_TRUE(media::decodePng(*bytes)) << c.what << ": " << name << " rewritten whole";
    }
  }
}

// The pages read ahead are out of date as soon as the set is built again under the same prefix.
// The name fresh exists only on the new page, so a load that used the older copy would fail to
// find it.
TEST_F(AtlasCache, ASetBuiltAgainAfterItsPagesWereReadAheadLoadsItsNewPages) {
  firstStart();
  start();
  current->assets.readAheadCachedFiles();
  // Gives the reads time to progress, so that there is an older copy which could be used by
  // mistake.
  turnFor(std::chrono::milliseconds(300));
  ASSERT_TRUE(current->assets.addGraphics({box("fresh", 40, 30)}, "main_menu"));
  ASSERT_TRUE(current->load(gpu, "main_menu"));
  expectSetShown({"fresh"});
}

TEST_F(AtlasCache, AFullDiskLeavesNoTrustedCacheAndTheGameStillRuns) {
  // Every file write fails: the data directory is a plain file.
  std::ofstream(data()) << "not a directory";
  // The store has its own directory and still works, so the second run shows that the first
  // recorded nothing there that would make it look for files that were never written.
  for (int run = 0; run < 2; ++run) {
    start();
    ASSERT_TRUE(current->runStartSteps(gpu)) << "the background still arrives";
    EXPECT_EQ(current->background->width(), 820);
    EXPECT_EQ(current->saveLoad.getCanvases("main_menu"), 0u);
    EXPECT_EQ(current->saveLoad.getCanvases("play_view"), 0u);
    // With no file on disk, the set can only come from what this start holds in memory.
    ASSERT_TRUE(current->load(gpu, "main_menu"));
    ASSERT_TRUE(current->load(gpu, "play_view"));
    expectSetShown(AssetsManager::mainMenuTextureNames());
    expectSetShown(AssetsManager::playViewTextureNames());
    EXPECT_EQ(gpu.renderer.simulateContextLoss(), 0) << "the pages kept encoded come back from that copy";
    // Deleting the textures must not lose the set: the next load has no file to go back to and
    // must still succeed.
    current->assets.deleteGamePlayAtlases();
    ASSERT_TRUE(current->load(gpu, "play_view"));
    expectSetShown(AssetsManager::playViewTextureNames());
  }
}

// Eight tenths of 1024 x 768 is 819.2 x 614.4, and the next power of two above either side is
// 1024, which makes the canvas square.
TEST_F(AtlasCache, BackgroundCoversTheStageAtEightTenthsOnAPowerOfTwoCanvas) {
  firstStart();
  const auto bytes = current->storage.read("background.png");
  ASSERT_TRUE(bytes.has_value());
  const media::ImageResult background = media::decodePng(*bytes);
  ASSERT_TRUE(background);
  EXPECT_EQ(background.bitmap->width(), 1024);
  EXPECT_EQ(background.bitmap->height(), 1024);
  // 2048 x 1536 art on a 1024 x 768 stage: drawn at 819.2 x 614.4.
  EXPECT_EQ(background.bitmap->getPixel32(818, 613) >> 24, 0xFFu);
  // Column 819 and row 614 are covered only in part and their alpha depends on edge smoothing, so
  // the checks use the last full pixel and the first column and row that must be empty.
  EXPECT_EQ(background.bitmap->getPixel32(820, 300) >> 24, 0u);
  EXPECT_EQ(background.bitmap->getPixel32(300, 615) >> 24, 0u);

  std::filesystem::resize_file(file("background.png"), 500);
  start();
  ASSERT_TRUE(current->runStartSteps(gpu)) << "a damaged background is drawn again, not waited for";
  EXPECT_EQ(current->background->width(), 820);
  // Decoding the file again shows that the repaired background was also written back, not just
  // shown.
  EXPECT_TRUE(media::decodePng(*current->storage.read("background.png")));
}

}  // namespace

namespace {

TEST(AtlasSetArt, MissingArtIsNamedInTheFailure) {
  TempDir dirs;
  const std::filesystem::path art = dirs.path() / "art";
  std::filesystem::create_directories(art);
  // The set of the main menu must still build, so its art is copied whole.
  std::filesystem::copy_file(kFixtureArt / "AssetsHolder.svg", art / "AssetsHolder.svg");
  // GameAssets without its bubble; no BackgoundViewAssets at all.
  std::ifstream in(kFixtureArt / "GameAssets.svg");
  // The filter drops whole lines, so it relies on the bubble's element standing on a single line
  // of the fixture.
  std::ofstream out(art / "GameAssets.svg");
  for (std::string line; std::getline(in, line);)
    if (line.find("id=\"bubble\"") == std::string::npos) out << line << "\n";
  // Closed by hand because the pipeline reads this file further down, while the stream would
  // otherwise stay open, and perhaps unflushed, until the end of the test.
  out.close();

  GpuLoop gpu;
  PipelineStart start(dirs.path() / "data", dirs.path() / "store", art, 1024, 768);
  // Shows that damage to one piece of art stops only what needs it.
  ASSERT_EQ(start.runSetStep(gpu, &AssetsManager::generateMainMenu), "");
  // Turns a thrown error into its message, so a step that wrongly succeeds gives a readable
  // mismatch.
  const auto failure = [](const std::function<void()>& step) {
    try {
      step();
    } catch (const std::runtime_error& e) {
      return std::string(e.what());
    }
    return std::string("no failure");
  };
  // A set's step hands its error to the callback, while generateBackground throws it straight to
  // the caller, hence the two ways of checking.
  EXPECT_EQ(start.runSetStep(gpu, &AssetsManager::generatePlayView), "art GameAssets has no part named bubble");
  // Only the beginning of the message is compared, up to the name of the art; the detail after it
  // is left open.
  EXPECT_EQ(failure([&] { start.assets.generateBackground(); }).rfind("art BackgoundViewAssets: ", 0), 0u);
  EXPECT_EQ(start.saveLoad.getCanvases("play_view"), 0u);
}

}  // namespace
