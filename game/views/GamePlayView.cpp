/*
 * Builds and runs the puzzle level's screen: engine, buttons, timer, menu, pause view and fact
 * panel. load() requests textures, whose delivery runs build(); that requests the level's picture,
 * whose delivery runs onPicture() to fill the engine and report the load. onActivate() starts the
 * game and the music, the two deactivation steps stop the sounds and empty the engine, and
 * unload() releases everything built. Both deliveries carry the visit number of their load, so one
 * that arrives after unload() or a newer load() is dropped.
 */
#include "game/views/GamePlayView.h"

#include <cmath>

#include "core/Application.h"
#include "core/Loop.h"
#include "game/assets/AssetsManager.h"
#include "game/utils/ImagePrepairUtil.h"
#include "game/views/engine/CuttingGrid.h"
#include "tween/Juggler.h"

namespace game {

namespace {

double fit() { return AssetsManager::fitInRatio; }
const core::Rect& screen() { return AssetsManager::stage(); }

gpu::ButtonPtr makeButton(const std::string& texture, const std::string& name) {
  auto button = std::make_shared<gpu::Button>(AssetsManager::getInstance().getTexture(texture));
  button->setName(name);
  return button;
}

}  // namespace

GamePlayView::~GamePlayView() {
  cancelHintTimeout();
  // The listener holds a bare this, so it must not outlive the view, even if onDeactivate() never
  // ran.
  core::Application::instance().deactivated.remove(this);
}

void GamePlayView::load() {
  BasicView::load();
  // Makes older deliveries stale: if this load is number 2, a callback still carrying 1 does
  // nothing.
  const uint64_t visit = ++visit_;
  levelOutcome_ = false;
  outcomeReported_ = false;
  hintVisible = hintClosing = false;
  // A weak reference, so a pending request does not keep a dropped screen alive.
  const std::weak_ptr<DisplayObject> self = weak_from_this();
  AssetsManager::getInstance().generatePlayViewTexture([self, visit] {
    auto view = std::static_pointer_cast<GamePlayView>(self.lock());
    if (view && view->visit_ == visit) view->build();
  });
}

void GamePlayView::build() {
  hintImage = std::make_shared<gpu::Sprite>();
  hintImage->setName("hintImage");
  gameEngine = std::make_shared<GameEngine>(AssetsManager::getInstance());
  gameEngine->setName("gameEngine");

  // The order matters: the timer below is measured from the clock text and pause button made here,
  // and connectControls() needs every button, including those of the pause view and fact panel.
  buildHud();
  buildMenu();
  pauseView = std::make_shared<PauseView>();
  pauseView->resumeBtn->setName("resumeBtn");
  buildFactPanel();

  // The timer starts at the right end of the clock text. At fit 1, a screen 2000 wide with text at
  // 400, 470 wide, and a pause button 250 wide gives 2000 - 470 - 400 - 250 + 65 = 945.
  timeView = std::make_shared<GrassTimer>(screen().width - timeTextfield->width() - timeTextfield->x() -
                                          pauseButton->width() + 65 * fit());
  timeView->setName("timeView");
  timeView->setX(timeTextfield->x() + timeTextfield->width());
  timeView->setY(screen().height - 136 * fit());
  timeView->setPercent(50);
  addChild(timeView);

  // Added after the HUD and timer, so the menu covers them when shown.
  addChild(menu_mc);
  connectControls();
  continueButton->setVisible(false);
  gameEngine->onFinished.add(this, [this] { onFinished(); });
  gameEngine->onFailed.add(this, [this] { onFailed(); });
  gameEngine->onTimer.add(this, [this](GameEngine*, double fraction, double secondsLeft, TimeClass* countdown) {
    onTick(fraction, secondsLeft, *countdown);
  });
  menu_mc->setVisible(false);

  // Inserted at the bottom of the child list, so the puzzle, with the hint picture just above it,
  // stays under the controls added earlier.
  addChildAt(gameEngine, 0);
  addChildAt(hintImage, 1);

  const uint64_t visit = visit_;
  const std::weak_ptr<DisplayObject> self = weak_from_this();
  // The picture is only ever drawn at fit or smaller, so it may decode smaller.
  ImagePrepairUtil::requestBitmap(
      [self, visit](const media::BitmapPtr& picture, double scale) {
        auto view = std::static_pointer_cast<GamePlayView>(self.lock());
        if (view && view->visit_ == visit) view->onPicture(picture, scale);
      },
      fit());
}

void GamePlayView::buildHud() {
  const double W = screen().width, H = screen().height;
  menuButton = makeButton("menu_btn", "menuButton");
  pauseButton = makeButton("pause_btn", "pauseButton");
  hintButton = makeButton("hint_btn", "hintButton");
  continueButton = makeButton("continue_btn", "continueButton");

  // Lets the row hang 20 design units below the screen's bottom edge; the hint button likewise
  // runs 10 units past the right edge.
  const double top = H - menuButton->height() + 20 * fit();
  menuButton->setX(0);
  pauseButton->setX(menuButton->width());
  hintButton->setX(W - hintButton->width() + 10 * fit());
  for (const auto& button : {menuButton, pauseButton, hintButton}) button->setY(top);
  continueButton->setX(W - continueButton->width());
  continueButton->setY(0);
  for (const auto& button : {menuButton, pauseButton, hintButton, continueButton}) addChild(button);

  timeTextfield = std::make_shared<gpu::TextField>(478, 223, "00:00", "Allgemeine", 119, 0xFFFFFF);
  timeTextfield->setName("timeTextfield");
  timeTextfield->setHAlign(gpu::HAlign::Center);
  // The field is laid out at full design size and then scaled: at fit 0.5 its 478 by 223 box shows
  // as 239 by 111.5. Positions that depend on its size come after this.
  timeTextfield->setScale(fit());
  timeTextfield->setY(pauseButton->y());
  timeTextfield->setX(pauseButton->x() + pauseButton->width() - 25 * fit());

  // White on the meadow reads poorly; the plate holds the digits' contrast
  // on any grass below. It takes no touches, so drags pass under it.
  timePlate = std::make_shared<gpu::Quad>(timeTextfield->width() * 0.8, timeTextfield->height() * 0.62, TIME_PLATE_RGB);
  timePlate->setName("timePlate");
  timePlate->setAlpha(TIME_PLATE_ALPHA);
  timePlate->setTouchable(false);
  timePlate->setX(timeTextfield->x() + (timeTextfield->width() - timePlate->width()) / 2);
  timePlate->setY(timeTextfield->y() + (timeTextfield->height() - timePlate->height()) / 2);
  // The plate goes in before the digits so that they draw on top of it.
  addChild(timePlate);
  addChild(timeTextfield);
}

void GamePlayView::buildMenu() {
  const double W = screen().width, H = screen().height;
  whiteBackground_mc = std::make_shared<gpu::Quad>(W, H, 0xFFFFFF);
  whiteBackground_mc->setAlpha(0.75);
  menuPanel = std::make_shared<gpu::Image>(AssetsManager::getInstance().getTexture("menuPanel"));
  menuPanel->setX((W - menuPanel->width()) / 2);
  menuPanel->setY((H - menuPanel->height()) / 2);

  resumeButton = makeButton("btn_resume", "resumeButton");
  restartButton = makeButton("btn_restart", "restartButton");
  mainMenuButton = makeButton("btn_mainmenu", "mainMenuButton");
  const std::pair<gpu::ButtonPtr, double> offsets[] = {
      {resumeButton, -170}, {restartButton, -15}, {mainMenuButton, 150}};
  // Each button is centred, then moved by its offset in design units. At fit 0.5 resume sits 85
  // above the middle, restart 7.5 above and main menu 75 below.
  for (const auto& [button, offset] : offsets) {
    button->setX((W - button->width()) / 2);
    button->setY((H - button->height()) / 2 + offset * fit());
  }

  menu_mc->setName("menu_mc");
  // The translucent sheet goes in first, so it dims the game but not the panel and buttons over
  // it.
  menu_mc->addChild(whiteBackground_mc);
  menu_mc->addChild(menuPanel);
  menu_mc->addChild(resumeButton);
  menu_mc->addChild(restartButton);
  menu_mc->addChild(mainMenuButton);
}

void GamePlayView::buildFactPanel() {
  AssetsManager& assets = AssetsManager::getInstance();
  panelBottom = std::make_shared<gpu::Sprite>();
  panelBottom->setName("panelBottom");
  panelImage = std::make_shared<gpu::Image>(assets.getTexture("openClosePanel"));
  panelCloseButton = makeButton("panelCloseButton", "panelCloseButton");
  panelOpenButton = makeButton("panelOpenButton", "panelOpenButton");
  // Both buttons share one spot, half above the panel's top edge, and take turns being visible;
  // the panel starts with the open button showing.
  for (const auto& button : {panelCloseButton, panelOpenButton}) {
    button->setX((panelImage->width() - button->width()) / 2);
    button->setY(-button->height() / 2);
  }
  panelCloseButton->setVisible(false);

  const auto level = ImagePrepairUtil::getPreparedObject();
  panelTextfield = std::make_shared<gpu::TextField>(1750 * fit(), 400 * fit(), level ? level->fact : std::string(),
                                                    "MyriadPro-Regular", std::round(76 * fit()), 0xFFFFFF);
  panelTextfield->setName("panelTextfield");
  panelTextfield->setX(80 * fit());
  panelTextfield->setY(110 * fit());

  factPlate = std::make_shared<gpu::Quad>(panelTextfield->width(), panelTextfield->height(), FACT_PLATE_RGB);
  factPlate->setName("factPlate");
  factPlate->setAlpha(FACT_PLATE_ALPHA);
  factPlate->setX(panelTextfield->x());
  factPlate->setY(panelTextfield->y());

  // Child order is drawing order: the plate covers the panel image, and the text comes last, over
  // the plate.
  panelBottom->addChild(panelImage);
  panelBottom->addChild(factPlate);
  panelBottom->addChild(panelCloseButton);
  panelBottom->addChild(panelOpenButton);
  panelBottom->addChild(panelTextfield);
  panelBottom->setX((screen().width - panelImage->width()) / 2);
}

void GamePlayView::connectControls() {
  // Wraps a member function so that the click sound plays before the handler runs. The two fact
  // panel buttons are connected directly and get no click sound here.
  const auto clicked = [this](const gpu::ButtonPtr& button, void (GamePlayView::*handler)()) {
    button->triggered.add(this, [this, handler] {
      SoundLoopInstance::playOnce("soundfx1");
      (this->*handler)();
    });
  };
  clicked(menuButton, &GamePlayView::onMenuClicked);
  clicked(resumeButton, &GamePlayView::onResumeClicked);
  clicked(restartButton, &GamePlayView::onRestartClicked);
  clicked(mainMenuButton, &GamePlayView::onMainMenuClicked);
  clicked(pauseButton, &GamePlayView::onPauseClicked);
  clicked(pauseView->resumeBtn, &GamePlayView::onPauseResumeClicked);
  clicked(hintButton, &GamePlayView::onHintClicked);
  clicked(continueButton, &GamePlayView::onContinueClicked);
  panelCloseButton->triggered.add(this, [this] { closePanel(); });
  panelOpenButton->triggered.add(this, [this] { openPanel(0); });
}

void GamePlayView::onPicture(const media::BitmapPtr& picture, double scale) {
  // The engine exists here: build() made it before asking for the picture, and unload() changes
  // visit_ before dropping it.
  gameEngine->loadPuzzles(picture, scale);
  // Decoding the music would hold up the frame that builds the level, and
  // its samples, asked for only now, never sit beside the build's pictures;
  // they are in long before the cross-fade ends and the music starts.
  const auto level = ImagePrepairUtil::getPreparedObject();
  if (level) sound = std::make_unique<SoundLoopInstance>(level->sound, SoundLoopInstance::Load::inBackground);
  loaded = true;
  // The temporary shared pointer lasts until dispatch returns, so the view survives a listener
  // that drops it.
  onLoadComplete.dispatch(std::static_pointer_cast<BasicView>(shared_from_this()));
}

void GamePlayView::onActivate() {
  BasicView::onActivate();
  gameEngine->startGame();
  timeView->setPercent(100);
  resetBubbles();
  // Registered only while the screen is active; onDeactivate() takes it off again.
  core::Application::instance().deactivated.add(this, [this] { onDeactivateApp(); });
  // If the music is still decoding, this only marks it as meant to play, and it sounds on arrival.
  if (sound) sound->play();
  // Loaded on the spot but not started here.
  if (!clock_sound) clock_sound = std::make_unique<SoundLoopInstance>("clockfxa");
}

void GamePlayView::onPreDeactivate() {
  if (sound) sound->stop();
  sound.reset();
  if (clock_sound) clock_sound->stop();
  clock_sound.reset();
  BasicView::onPreDeactivate();
}

void GamePlayView::onDeactivate() {
  BasicView::onDeactivate();
  core::Application::instance().deactivated.remove(this);
  gameEngine->onLevelEnd();
  gameEngine->clearAll();
  clearSuperHint();
  hintImage->removeChildren(true);
  clearBubbles();
}

void GamePlayView::unload() {
  BasicView::unload();
  // Outdates any texture or picture request still on its way, so it cannot build onto the unloaded
  // screen.
  ++visit_;
  cancelHintTimeout();
  // There is no engine if the screen is unloaded before its textures arrived. Its listeners go
  // before destroy(), so nothing it reports while being torn down reaches this view.
  if (gameEngine) {
    gameEngine->onFailed.removeAll();
    gameEngine->onFinished.removeAll();
    gameEngine->onTimer.removeAll();
    gameEngine->destroy();
    gameEngine = nullptr;
  }
  // The children go before the level texture and the atlases, so that nothing on the screen still
  // draws with a disposed texture.
  removeChildren(true);
  if (PuzzleArea::levelTexture) PuzzleArea::levelTexture->dispose();
  PuzzleArea::levelTexture = nullptr;
  AssetsManager::getInstance().deleteGamePlayAtlases();
  // These two are disposed of by name because they may not be among the children just removed;
  // both are null if build() never ran.
  for (const gpu::DisplayObjectPtr& part :
       {gpu::DisplayObjectPtr(pauseView), gpu::DisplayObjectPtr(panelBottom)})
    if (part) part->dispose();
  // build() fills menu_mc without creating it, so an empty one must be ready for the next load.
  menu_mc = std::make_shared<gpu::Sprite>();
  bubblesToShow = nullptr;
  bubblesVisible.clear();
  loaded = false;
}

gpu::ImagePtr GamePlayView::levelPictureImage() const {
  // Needs levelTexture to be set; unload() disposes of it and clears it.
  auto picture = std::make_shared<gpu::Image>(PuzzleArea::levelTexture);
  const core::Point corner = CuttingGrid::frameCorner(screen(), fit());
  picture->setX(corner.x + 1);
  picture->setY(corner.y + 1);
  return picture;
}

void GamePlayView::cancelHintTimeout() {
  // The view may be destroyed after the loop has gone; then the timeout is merely forgotten. Zero
  // means none is pending, so calling this twice does no harm.
  if (hintTimeout && core::Loop::exists()) core::clearTimeout(hintTimeout);
  hintTimeout = 0;
}

}  // namespace game
