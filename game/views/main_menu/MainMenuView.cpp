#include "game/views/main_menu/MainMenuView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/Application.h"
#include "game/assets/AssetsManager.h"
#include "game/utils/RatingPromptWrapper.h"
#include "game/views/PressFeedback.h"
#include "game/views/main_menu/MenuFlock.h"

namespace game {

namespace {

// The menu's layout, in main-menu units. The scene is always 2048 units
// wide; its height follows the screen's shape, from 1536 at 4:3 to about 945
// at 19.5:9. The title and the signpost hang from the top, the flock stands
// on the bottom, and the meadow behind is cut evenly above and below.
constexpr double SIDE_MARGIN = 82;  // clear of a phone's rounded corners and notch
constexpr double MIN_TOP_MARGIN = 40;
constexpr double MIN_TITLE_GAP = 20;
// Where the captions sit on the signpost, as shares of its picture.
constexpr double UPPER_PLANK = 0.275;
constexpr double LOWER_PLANK = 0.598;
// The butterfly's origin from the signpost's top-left corner: resting under the lower plank.
constexpr double BUTTERFLY_X = 680.5;
constexpr double BUTTERFLY_Y = 479.5;
// Room left and right of the title for the logo and the rate button.
constexpr double TITLE_SIDE_GAP = 30;
constexpr double FLIGHT_SWAY = 14;

// The figures' origins, from the scene's bottom-left corner.
struct Place {
  double x, fromBottom;
};
constexpr Place BURNED_SHEEP{300, 395};
constexpr Place GRAZING_SHEEP{250, 45};
constexpr Place WAVING_SHEEP{1760, 52};
constexpr Place LYING_SHEEP{1830, 330};
// The sheep are drawn this much larger where the screen is tall (4:3), less on wider screens.
constexpr double FLOCK_SCALE_TALL = 1.4;
constexpr double FLOCK_SCALE_WIDE = 1.1;
constexpr double TALL_SCENE = 1536;
constexpr double WIDE_SCENE = 945;
constexpr Place LEFT_MOUND{-22.5, 128.5};
constexpr Place RIGHT_MOUND{1427.5, 138.5};

gpu::TexturePtr texture(const char* name) { return AssetsManager::getInstance().getTexture(name); }

void click() { SoundLoopInstance::playOnce("soundfx1"); }

bool ratingPromptOffered() {
  const core::RatingPromptService* prompt = core::Application::instance().ratingPrompt();
  return prompt && prompt->isSupported();
}

}  // namespace

MainMenuView::MainMenuView(std::shared_ptr<SelectGameView> selection) : selectGameView(std::move(selection)) {}

void MainMenuView::load() {
  BasicView::load();
  loading_ = true;
  const uint32_t generation = ++generation_;
  AssetsManager::getInstance().generateMainMenuTexture(
      [self = weak_from_this(), this, generation] {
        if (self.lock()) onTexturesLoaded(generation);
      });
}

void MainMenuView::onTexturesLoaded(uint32_t generation) {
  if (generation != generation_) {
    // Unloaded while the set was on its way: nothing holds it any more.
    if (!loading_) AssetsManager::getInstance().deleteMainMenuAtlases();
    return;
  }
  loading_ = false;
  build();
  selectGameView->load();
  completeLoad();
}

void MainMenuView::build() {
  const core::Rect& stage = AssetsManager::stage();
  const double r = AssetsManager::mainMenuRatio;
  const double sceneHeight = stage.height / r;

  auto back = std::make_shared<gpu::Image>(texture("main_menu_back_mc"));
  const double cover = std::max(stage.width / back->width(), stage.height / back->height());
  back->setScale(std::max(1.0, cover));
  back->setX((stage.width - back->width()) / 2);
  back->setY((stage.height - back->height()) / 2);
  addChild(back);

  sky = std::make_shared<CloudsSky>();
  addChild(sky);

  // The title row and the signpost below it, shrunk only where even the
  // smallest margins leave them no room.
  auto title = std::make_shared<gpu::Image>(texture("mossbank_top"));
  auto sign = std::make_shared<gpu::Image>(texture("atlasGraphic"));
  const double titleHeight = title->height() / r;
  const double signHeight = sign->height() / r;
  const double column = titleHeight + signHeight;
  const double k = std::min(1.0, (sceneHeight - 2 * MIN_TOP_MARGIN - MIN_TITLE_GAP) / column);
  const double free = std::max(0.0, sceneHeight - column * k);
  const double topMargin = std::max(MIN_TOP_MARGIN, free * 0.28);
  const double titleGap = std::max(MIN_TITLE_GAP, free * 0.12);
  const double tallness = std::clamp((sceneHeight - WIDE_SCENE) / (TALL_SCENE - WIDE_SCENE), 0.0, 1.0);
  const double flockScale = FLOCK_SCALE_WIDE + (FLOCK_SCALE_TALL - FLOCK_SCALE_WIDE) * tallness;

  flyingSheep = std::make_shared<gpu::Image>(texture("fly_sheep"));
  flyingSheep->setTouchable(false);
  flightTop_ = (topMargin + 10) * r;
  flyingSheep->setY(flightTop_);
  flyingSheep->setX(-flyingSheep->width());
  flightFrame_ = 0;
  flyingSheep->addFrameListener(this, [this] { stepFlight(); });
  addChild(flyingSheep);

  for (auto [piece, place] : {std::pair{"ground1", LEFT_MOUND}, std::pair{"ground2", RIGHT_MOUND}}) {
    auto mound = std::make_shared<gpu::Image>(texture(piece));
    mound->setX(place.x * r);
    mound->setY(stage.height - place.fromBottom * r);
    addChild(mound);
  }

  title->setScale(k);
  title->setX((stage.width - title->width()) / 2);
  title->setY(topMargin * r);
  addChild(title);
  const double titleMiddle = title->y() + title->height() / 2;

  auto logo = std::make_shared<gpu::Image>(texture("logo_mc2"));
  logo->setScale(k);
  logo->setX(std::max(SIDE_MARGIN * r, title->x() - TITLE_SIDE_GAP * r - logo->width()));
  logo->setY(titleMiddle - logo->height() / 2);
  addChild(logo);

  if (ratingPromptOffered()) {
    rateButton = makeButton("rateUs_mc", 0, 0, k);
    const double right = std::min(stage.width - SIDE_MARGIN * r, title->x() + title->width() + TITLE_SIDE_GAP * r +
                                                                     rateButton->width());
    rateButton->setX(right - rateButton->width() / 2);
    rateButton->setY(titleMiddle);
    rateButton->triggered.add([this] { onRateClicked(); });
  }

  sign->setScale(k);
  sign->setX((stage.width - sign->width()) / 2);
  sign->setY(title->y() + title->height() + titleGap * r);
  addChild(sign);
  const double middle = sign->x() + sign->width() / 2;
  startButton = makeButton("btn_start_game", middle, sign->y() + UPPER_PLANK * sign->height(), k);
  startButton->triggered.add([this] { onStartClicked(); });
  loadButton = makeButton("btn_load_game", middle, sign->y() + LOWER_PLANK * sign->height(), k);
  loadButton->triggered.add([this] { onLoadClicked(); });

  butterfly = std::make_shared<Butterfly2>(texture("menu_butterfly2_left"), texture("menu_butterfly2_middle"), r);
  butterfly->setScale(k);
  butterfly->setX(sign->x() + BUTTERFLY_X * r * k);
  butterfly->setY(sign->y() + BUTTERFLY_Y * r * k);
  butterfly->setTouchable(false);
  addChild(butterfly);

  burnedSheep = std::make_shared<BurnedSheep>();
  burnedSheep->setScale(flockScale);
  burnedSheep->setX(BURNED_SHEEP.x * r);
  // Figures up the meadow stand higher as they grow, clear of those in front.
  burnedSheep->setY(stage.height - BURNED_SHEEP.fromBottom * flockScale * r);
  burnedSheep->setTouchable(false);
  addChild(burnedSheep);

  for (auto [figure, place] : {std::pair{menu_flock::lyingSheep(), LYING_SHEEP},
                               std::pair{menu_flock::grazingSheep(), GRAZING_SHEEP},
                               std::pair{menu_flock::wavingSheep(), WAVING_SHEEP}}) {
    auto sheep = std::make_shared<MenuSheep>(figure);
    sheep->setScale(flockScale);
    sheep->setX(place.x * r);
    sheep->setY(stage.height - place.fromBottom * (place.fromBottom > 100 ? flockScale : 1) * r);
    sheep->setTouchable(false);
    addChild(sheep);
    flock.push_back(std::move(sheep));
  }
}

gpu::ButtonPtr MainMenuView::makeButton(const char* name, double centreX, double centreY, double scale) {
  auto button = std::make_shared<gpu::Button>(texture(name));
  button->setName(name);
  // Centred on its place, so that the press feedback shrinks it about its middle.
  const core::Rect local = button->localBounds();
  button->setPivotX(local.x + local.width / 2);
  button->setPivotY(local.y + local.height / 2);
  button->setX(centreX);
  button->setY(centreY);
  PressFeedback::attach(*button, scale);
  addChild(button);
  return button;
}

void MainMenuView::stepFlight() {
  const core::Rect& stage = AssetsManager::stage();
  const int frame = flightFrame_++ % (FLIGHT_FRAMES + FLIGHT_PAUSE_FRAMES);
  const double share = static_cast<double>(frame) / FLIGHT_FRAMES;
  const double width = flyingSheep->width();
  flyingSheep->setVisible(share <= 1);
  flyingSheep->setX(-width + share * (stage.width + width));
  flyingSheep->setY(flightTop_ + FLIGHT_SWAY * AssetsManager::mainMenuRatio *
                                     std::sin(2 * std::numbers::pi * share * 3));
}

void MainMenuView::unload() {
  BasicView::unload();
  ++generation_;
  if (sound) sound->stop();
  sound.reset();
  if (loading_) {
    // The set is still on its way; its arrival releases it.
    loading_ = false;
    loaded = false;
    return;
  }
  if (!loaded) return;
  selectGameView->unload();
  if (sky) sky->destroy();
  if (butterfly) butterfly->destroy();
  removeChildren(true);
  sky.reset();
  butterfly.reset();
  burnedSheep.reset();
  flock.clear();
  flyingSheep.reset();
  startButton.reset();
  loadButton.reset();
  rateButton.reset();
  AssetsManager::getInstance().deleteMainMenuAtlases();
  loaded = false;
}

void MainMenuView::onPreActivate() { BasicView::onPreActivate(); }

void MainMenuView::onActivate() {
  BasicView::onActivate();
  active = true;
  // Back from the level selection the music is still playing.
  if (!sound) {
    // Decoding the song would hold up the menu's first frame.
    sound = std::make_shared<SoundLoopInstance>("menuTheme", SoundLoopInstance::Load::inBackground);
    sound->play();
  }
}

void MainMenuView::onPreDeactivate() {
  BasicView::onPreDeactivate();
  active = false;
}

void MainMenuView::onDeactivate() { BasicView::onDeactivate(); }

void MainMenuView::onStartClicked() {
  if (!active) return;
  click();
  onNewGame.dispatch();
}

void MainMenuView::onLoadClicked() {
  if (!active) return;
  click();
  onLoadGame.dispatch();
}

void MainMenuView::onRateClicked() {
  if (!active) return;
  click();
  RatingPromptWrapper::instantShow();
}

}  // namespace game
