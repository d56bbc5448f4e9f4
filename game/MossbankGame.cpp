/*
 * Runs the staged start-up and then routes between the screens. The frame listener runs the step
 * numbered by loadStep: a step that finishes at once is followed by the next on a later frame,
 * while one that waits for asynchronous work takes the listener off until nextStepContinue puts it
 * back, together with the result for the step after. From then on the screens' signals and the
 * back key lead to showView. The level in play is shared through ImagePrepairUtil's prepared
 * record, so a handler that changes the level prepares the record before it asks for a screen.
 */
#include "game/MossbankGame.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/Faults.h"
#include "core/Heap.h"
#include "core/LoadTimes.h"
#include "core/Loop.h"
#include "display/BitmapFont.h"
#include "display/Engine.h"
#include "display/Texture.h"
#include "display/TextureSource.h"
#include "game/AreYouSurePopup.h"
#include "game/ClassicArt.h"
#include "game/LevelTable.h"
#include "game/MainProject.h"
#include "game/SplashScreen.h"
#include "game/assets/AssetsManager.h"
#include "game/utils/ImagePrepairUtil.h"
#include "game/utils/MobileUtils.h"
#include "game/utils/SaveLoadData.h"
#include "game/utils/UtilFunctions.h"
#include "game/views/BossView.h"
#include "game/views/EndGameView.h"
#include "game/views/GamePlayView.h"
#include "game/views/SelectGameView.h"
#include "game/views/StoryView.h"
#include "game/views/WinRetryView.h"
#include "game/views/main_menu/MainMenuView.h"
#include "game/views/maps/MapsView.h"
#include "media/FileBytes.h"
#include "media/PngFileSource.h"
#include "platform/AppStorage.h"
#include "tween/To.h"

namespace game {

namespace {

std::filesystem::path packagedFile(const std::string& name) {
  const auto path = plat::AppStorage::instance().assetPathOf(name);
  if (!path) throw std::runtime_error("no packaged file " + name);
  return *path;
}

// A bitmap font from its page picture and its packaged descriptor, registered
// under the face name the descriptor gives. The page can be rebuilt from its
// file after a lost context.
void registerFont(gpu::Renderer& renderer, const media::PngFileSource& picture, const media::ImageResult& page,
                  const std::string& descriptor) {
  // A failed decode is turned away first, because the lines below dereference page.bitmap.
  if (!page) throw std::runtime_error("font page " + picture.file().filename().string() + ": " + page.error);
  std::string error;
  const auto xml = media::readFileBytes(packagedFile(descriptor), error);
  if (!xml) throw std::runtime_error("font descriptor " + descriptor + ": " + error);
  auto texture = gpu::Texture::fromBitmap(renderer, *page.bitmap, gpu::TextureSource::file(picture.file()));
  page.bitmap->dispose();
  // The descriptor is passed as a view of xml's bytes with an explicit length, so xml has to stay
  // alive until fromXml returns.
  gpu::registerBitmapFont(gpu::BitmapFont::fromXml(
      std::move(texture), std::string_view(reinterpret_cast<const char*>(xml->data()), xml->size())));
}

// A new screen, named as its member so that the display tree tells the screens apart.
template <class Screen, class... Args>
std::shared_ptr<Screen> named(const char* name, Args&&... args) {
  auto screen = std::make_shared<Screen>(std::forward<Args>(args)...);
  screen->setName(name);
  return screen;
}

void showProgress(double fraction) {
  if (MainProject::splashScreen) MainProject::splashScreen->setProgress(fraction);
}

}  // namespace

void MossbankGame::shake() {
  if (lastInstance) lastInstance->shakeIt();
}

MossbankGame::MossbankGame() : levels(makeLevelTable()) {
  SaveLoadData::getInstance().versionCheck();
  // The address of loadStep is the listener's key, used again wherever the loading listener is
  // removed or put back; the shake uses the address of cameraShake in the same way, so the two
  // stay apart. No step runs inside the constructor, which matters because weak_from_this yields
  // an empty pointer until a shared_ptr owns the object.
  addFrameListener(&loadStep, [this] { handleLoading(); });
  lastInstance = this;
  // Everything on the GPU tree is drawn through this opacity.
  setAlpha(0.999);
}

// The watchdog's callback throws, so it must not outlive the game, and the back handler holds a
// bare this. lastInstance is cleared only while it still points here, so that a newer instance
// stays registered.
MossbankGame::~MossbankGame() {
  core::clearTimeout(stepWatchdog_);
  MobileUtils::getInstance().onBack.remove(this);
  if (lastInstance == this) lastInstance = nullptr;
}

void MossbankGame::handleLoading() {
  // Taken before the step runs, so that the error names the step that was started, whatever
  // loadStep holds by then.
  const uint32_t step = loadStep;
  try {
    runLoadingStep();
  } catch (const std::exception& e) {
    // A start-up that cannot finish would leave the splash up for ever.
    removeFrameListener(&loadStep);
    throw core::FatalFault("start-up step " + std::to_string(step) + " failed: " + e.what());
  }
}

void MossbankGame::runLoadingStep() {
  // A case that breaks reaches the increment at the bottom. Cases 0, 3, 5, 6 and 8 return instead,
  // because nextStepContinue does the increment when their work completes; doing both would skip a
  // step.
  switch (loadStep) {
    case 0:
      MobileUtils::getInstance().onBack.add(this, [this] { onBack(); });
      // Index 22 is the record of level 23. It gives way to another before the first map shows,
      // since onStoryFinish and onSelectLevel each prepare their own level.
      ImagePrepairUtil::prepare(levels[22]);
      if (!MainProject::gpuEngine) throw std::logic_error("the GPU tree has not been created");
      loadFonts();
      waitForCompletion();
      showProgress(0.11);
      return;
    case 1:
      // Once the fonts are in, so as not to hold up their step: the later
      // steps' files decode side by side while the steps go on.
      AssetsManager::getInstance().readAheadCachedFiles();
      AssetsManager::getInstance().generateBackground();
      showProgress(0.15);
      break;
    case 2:
      AssetsManager::getInstance().saveBackground();
      showProgress(0.20);
      break;
    case 3: {
      // The callback holds a weak reference, so it does not keep the game alive, and a texture
      // that arrives after the game has gone is dropped.
      const std::weak_ptr<DisplayObject> self = weak_from_this();
      AssetsManager::getInstance().generateBackgroundTexture([self](gpu::TexturePtr texture) {
        if (auto root = self.lock()) static_cast<MossbankGame&>(*root).nextStepContinue(std::move(texture));
      });
      createScreens();
      waitForCompletion();
      showProgress(0.30);
      return;
    }
    // Needs the TexturePtr that step 3 delivered: any_cast throws on any other content, and
    // handleLoading turns that into a fault.
    case 4:
      // Drawn at 8/10 of the size that covers the stage.
      background = std::make_shared<gpu::Image>(std::any_cast<gpu::TexturePtr>(paramFromLastStep));
      // 10.0 / 8 is 1.25, which brings 0.8 of the covering size back to 1.
      background->setScale(10.0 / 8);
      // Index 0 keeps the picture beneath the menu and the screens, which addChild puts on top.
      addChildAt(background, 0);
      showProgress(0.40);
      break;
    case 5:
      AssetsManager::getInstance().generateMainMenu(setDone());
      waitForCompletion();
      showProgress(0.50);
      return;
    case 6:
      AssetsManager::getInstance().generatePlayView(setDone());
      waitForCompletion();
      showProgress(0.60);
      return;
    // Does no work; like step 10 it just lets a frame pass.
    case 7:
      break;
    case 8:
      createMenus();
      waitForCompletion();
      showProgress(0.70);
      return;
    case 9:
      mainMenu->onNewGame.add(this, [this] { onNewGame(); });
      mainMenu->onLoadGame.add(this, [this] { onLoadGame(); });
      // Set directly, because the switch refuses every request while there is no current screen.
      screens.currentView = mainMenu;
      addChild(mainMenu);
      showProgress(0.80);
      break;
    case 10:
      break;
    // First reached with loadStep at 11, the first number without a case.
    default:
      removeFrameListener(&loadStep);
      showProgress(1.00);
      finishLoading();
      return;
  }
  ++loadStep;
  // A delivered value is dropped at the end of the step that could use it: step 4 reads the
  // texture, and step 5 starts without it.
  paramFromLastStep.reset();
}

// Must be called from within the step it completes, since it captures loadStep at that moment. An
// empty error means success. A failure is thrown even when the game is already gone, because it is
// tested before the weak pointer is locked.
std::function<void(const std::string& error)> MossbankGame::setDone() {
  const std::weak_ptr<DisplayObject> self = weak_from_this();
  const uint32_t step = loadStep;
  return [self, step](const std::string& error) {
    // A start-up that cannot finish would leave the splash up for ever.
    if (!error.empty()) throw core::FatalFault("start-up step " + std::to_string(step) + " failed: " + error);
    if (auto root = self.lock()) static_cast<MossbankGame&>(*root).nextStepContinue();
  };
}

void MossbankGame::loadFonts() {
  const std::pair<const char*, std::string> fonts[] = {{"fonts/allgemeineBitmap.png", GamePlayView::AllgemeineXml},
                                                       {"fonts/myriadpro.png", GamePlayView::myriadpro}};
  // Decoding the pages takes a frame's time or more: workers decode them side by side.
  auto left = std::make_shared<std::size_t>(std::size(fonts));
  // The callbacks share the count of pages left, which has to outlive this function. With two
  // pages it goes from 2 to 1 to 0, and whichever page comes last moves the start-up on. The count
  // is a plain number, so the callbacks must run one at a time.
  for (const auto& font : fonts) {
    // Each source sits behind a unique_ptr, so the reference its callback captures stays valid
    // when the vector grows.
    media::PngFileSource& page = *fontPages_.emplace_back(std::make_unique<media::PngFileSource>(packagedFile(font.first)));
    page.loadAsync([this, &page, descriptor = font.second, left](const media::ImageResult& decoded) {
      try {
        registerFont(MainProject::gpuEngine->renderer(), page, decoded, descriptor);
      } catch (const std::exception& e) {
        // A start-up that cannot finish would leave the splash up for ever.
        throw core::FatalFault(std::string("start-up step 0 failed: ") + e.what());
      }
      if (--*left == 0) nextStepContinue();
    });
  }
}

// Call it after starting the work and before the completion can arrive: the completion clears the
// watchdog and restores the listener, and this call would undo that if it came second. Without the
// listener, no frame runs the waiting step again.
void MossbankGame::waitForCompletion() {
  removeFrameListener(&loadStep);
  const uint32_t step = loadStep;
  stepWatchdog_ = core::setTimeout(
      [step] { throw core::FatalFault("start-up step " + std::to_string(step) + " never completed"); },
      STEP_WAIT_LIMIT_MILLIS);
}

// Only constructs and connects the screens; the switch calls load on one when it is asked for and
// not loaded. A retry and the end of the boss screen both lead to play with the prepared record
// unchanged.
void MossbankGame::createScreens() {
  gamePlayView = named<GamePlayView>("gamePlayView");
  gamePlayView->onCompleted.add(this, [this](const BasicViewPtr&, bool victory) { onLevelCompleted(victory); });
  storyView = named<StoryView>("storyView");
  storyView->onFinish.add(this, [this](const BasicViewPtr&) { onStoryFinish(); });
  mapView = named<MapsView>("mapView");
  mapView->onComplete.add(this, [this] { onMapComplete(); });
  winRetry = named<WinRetryView>("winRetry");
  winRetry->onMenu.add(this, [this] { onWinRetryMenuClicked(); });
  winRetry->onNextLevel.add(this, [this] { onNextLevelClicked(); });
  winRetry->onRetry.add(this, [this] { showGamePlayView(); });
  endGameView = named<EndGameView>("endGameView");
  endGameView->onCompleted.add(this, [this](const BasicViewPtr&) { onWinRetryMenuClicked(); });
  bossView = named<BossView>("bossView");
  bossView->onCompleted.add(this, [this](const BasicViewPtr&) { showGamePlayView(); });
}

void MossbankGame::createMenus() {
  selectGameView = named<SelectGameView>("selectGameView");
  selectGameView->onSelect.add(this, [this](uint32_t level) { onSelectLevel(level); });
  selectGameView->onBack.add(this, [this] { onSelectGameBackClicked(); });
  // The selection screen has to exist first, because the menu is constructed with it.
  mainMenu = named<MainMenuView>("mainMenu", selectGameView);
  screens.setMenuPair(mainMenu, selectGameView, [this] { stopMenuMusic(); });
  // Connected before load so that the report cannot be missed, and only once: the menu is unloaded
  // when the player leaves the menu pair and loaded again later, and a lasting handler would
  // advance loadStep on each of those loads.
  mainMenu->onLoadComplete.addOnce(this, [this](const BasicViewPtr& menu) { nextStepContinue(menu); });
  mainMenu->load();
}

// The next step runs from the frame listener and not from here, so the completion callback returns
// before more start-up work begins. After step 3, for example, loadStep becomes 4 and the texture
// waits in paramFromLastStep.
void MossbankGame::nextStepContinue(std::any value) {
  core::clearTimeout(stepWatchdog_);
  stepWatchdog_ = 0;
  paramFromLastStep = std::move(value);
  ++loadStep;
  addFrameListener(&loadStep, [this] { handleLoading(); });
}

void MossbankGame::finishLoading() {
  // The local copy keeps the splash alive through the fade and lets the completion tell whether
  // MainProject still refers to this same splash.
  if (const auto splash = MainProject::splashScreen) {
    tween::to(splash, {{"alpha", 0.0}}, {.duration = 0.6, .onComplete = [splash] {
                                           splash->removeFromParent();
                                           if (MainProject::splashScreen == splash) MainProject::splashScreen = nullptr;
                                         }});
  }
  AssetsManager::getInstance().dropReadAhead();
  // A first start drew most of the art into its atlas pages; screens parse
  // what they make again, so the parsed art need not stay. Neither need
  // what the start-up's pictures and page builds left freed stay resident.
  ClassicArt::library().forgetParsed();
  // Comes after dropReadAhead and forgetParsed so that the memory they free is included.
  core::releaseFreedHeap();
  // The menu lies on the root since step 9 and shows as the splash fades.
  mainMenu->onPreActivate();
  mainMenu->onActivate();
  core::LoadTimes::report("start-up", core::LoadTimes::sinceStartMillis());
}

void MossbankGame::onBack() {
  const BasicViewPtr& current = screens.currentView;
  // Early in the start-up currentView and mainMenu are both null and would compare equal, hence
  // the test for null. The menu is tested before the splash because the splash is still there
  // while it fades over the active menu, where back should ask first; before step 9 back exits at
  // once.
  if (current && current == mainMenu) {
    AreYouSurePopup::show("Are you sure you \nwant to exit?", [this](bool yes) { areYouSureExiting(yes); });
  } else if (current && current == selectGameView) {
    showView(mainMenu);
  } else if (MainProject::splashScreen) {
    MobileUtils::getInstance().exitApp();
  } else {
    AreYouSurePopup::show("Are you sure you \nwant to leave?", [this](bool yes) { handleLooseProgress(yes); });
  }
}

void MossbankGame::areYouSureExiting(bool yes) {
  if (yes) MobileUtils::getInstance().exitApp();
}

void MossbankGame::handleLooseProgress(bool yes) {
  if (yes) showView(mainMenu);
}

void MossbankGame::onNewGame() {
  // Comes before the request, whose own load begins only after LOAD_DELAY_MILLIS.
  storyView->readArtAhead();
  showView(storyView);
}

void MossbankGame::onLoadGame() { showView(selectGameView); }

void MossbankGame::onStoryFinish() {
  ImagePrepairUtil::prepare(levels[0]);
  mapView->currentMapIndex = 0;
  showView(mapView);
}

void MossbankGame::onSelectLevel(uint32_t level) {
  // Levels count from 1, so level 1 is levels[0]. Zero has to be refused before the subtraction,
  // which would wrap around in unsigned arithmetic.
  if (level < 1 || level > levels.size()) return;
  ImagePrepairUtil::prepare(levels[level - 1]);
  showMap(*levels[level - 1]);
}

void MossbankGame::showMap(const LevelRecord& record) {
  // The table counts maps from 1 and the view from 0: a mapIndex of 1 becomes 0.
  mapView->currentMapIndex = record.mapIndex - 1;
  showView(mapView);
}

void MossbankGame::onSelectGameBackClicked() { showView(mainMenu); }

void MossbankGame::onMapComplete() {
  // A level with a boss shows the boss screen first, whose completion then leads to play.
  if (ImagePrepairUtil::getPreparedObject()->boss != 0) {
    showView(bossView);
  } else {
    showView(gamePlayView);
  }
}

void MossbankGame::showGamePlayView() { showView(gamePlayView); }

void MossbankGame::onLevelCompleted(bool victory) {
  // Level n is at index n - 1, so levels[n] is the level after it: a win of level 3 prepares
  // levels[3], which is level 4. The test against MAX_LEVEL keeps level 50 from reaching for a
  // level 51.
  const uint32_t n = ImagePrepairUtil::getPreparedObject()->level;
  if (n < MAX_LEVEL) {
    // The next level is current before the win screen shows; a defeat keeps the level.
    if (victory) ImagePrepairUtil::prepare(levels[n]);
    winRetry->victory = victory;
    showView(winRetry);
  } else if (victory) {
    showView(endGameView);
  } else {
    winRetry->victory = false;
    showView(winRetry);
  }
}

void MossbankGame::onNextLevelClicked() {
  // onLevelCompleted has already moved the record on, so its level is the one about to be played:
  // after a win of level 12 it reads 13.
  const auto record = ImagePrepairUtil::getPreparedObject();
  // Level 50's boss follows the win of level 49 without the map.
  if (record->level != MAX_LEVEL) {
    showMap(*record);
  } else {
    onMapComplete();
  }
}

void MossbankGame::onWinRetryMenuClicked() { showView(mainMenu); }

// The switch calls this when a request leaves the menu pair. Clearing sound makes a repeated call
// do nothing.
void MossbankGame::stopMenuMusic() {
  if (mainMenu->sound) {
    mainMenu->sound->stop();
    mainMenu->sound = nullptr;
  }
}

void MossbankGame::shakeIt() {
  cameraShake = 50 * AssetsManager::fitInRatio;
  addFrameListener(&cameraShake, [this] { shakeAnimation(); });
}

// The amplitude falls by 2 a frame. At a fitInRatio of 0.5 it starts at 25, reaches 0 on the
// thirteenth frame, and the fourteenth puts the root back at the origin and ends the listener.
void MossbankGame::shakeAnimation() {
  if (cameraShake > 0) {
    cameraShake = std::max(0.0, cameraShake - 2);
    const double a = cameraShake;
    // Subtracting half the amplitude centres the offset on 0, so the tree moves to both sides.
    setX(std::trunc(UtilFunctions::random() * a - a / 2));
    setY(std::trunc(UtilFunctions::random() * a - a / 2));
  } else {
    setX(0);
    setY(0);
    removeFrameListener(&cameraShake);
  }
}

}  // namespace game
