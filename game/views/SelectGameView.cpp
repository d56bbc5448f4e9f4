/*
 * Builds the boxes for all levels once per load and turns pages by fading them out, swapping the
 * attached ones and fading the new page in. Arrows and swipes only change the page number and call
 * loadPage, which starts the fade and a timer; when that fires, onHideComplete brings the number
 * into range and attaches the page's boxes. The items list owns the boxes throughout, so those off
 * the screen survive until unload.
 */
#include "game/views/SelectGameView.h"

#include <string>

#include "display/Engine.h"
#include "core/Loop.h"
#include "display/TextField.h"
#include "game/MainProject.h"
#include "game/MossbankGame.h"
#include "game/assets/AssetsManager.h"
#include "game/utils/SoundLoopInstance.h"
#include "tween/To.h"

namespace game {

namespace {

// Rounds up, so a last page that is only partly filled still counts: 31 levels would make 3 pages.
constexpr int PAGES =
    static_cast<int>((MossbankGame::MAX_LEVEL + SelectGameView::BOXES_PER_PAGE - 1) / SelectGameView::BOXES_PER_PAGE);
constexpr uint32_t WHITE = 0xFFFFFF;
constexpr double LOCKED_ALPHA = 0.7;
constexpr double FADE_SECONDS = 0.4;
constexpr double STAGGER_SECONDS = 0.07;
// The arrows keep this gap (in design units) on each side of the stage's centre.
constexpr double ARROW_GAP = 100;

gpu::TexturePtr texture(const char* name) { return AssetsManager::getInstance().getTexture(name); }

double numberSize() { return 149.72 * AssetsManager::fitInRatio * 8 / 10; }

void click() { SoundLoopInstance::playOnce("soundfx1"); }

void fadeTo(const gpu::DisplayObjectPtr& item, double alpha, double delay) {
  tween::to(item, {{"alpha", alpha}}, {.duration = FADE_SECONDS, .delay = delay});
}

}  // namespace

SelectGameView::SelectGameView(SaveLoadData& saveData) : saveData_(saveData) { loaded = true; }

void SelectGameView::load() {
  BasicView::load();
  ++generation_;
  const double fit = AssetsManager::fitInRatio;
  const core::Rect& stage = AssetsManager::stage();
  page = 0;

  background = std::make_shared<gpu::Image>(texture("loadGame_mc"));
  background->setX((stage.width - background->width()) / 2);
  background->setY((stage.height - background->height()) / 2 + 30 * fit);
  addChild(background);

  backButton = std::make_shared<gpu::Button>(texture("btn_back"));
  backButton->setName("btn_back");
  backButton->setX(background->x() + 80 * fit);
  backButton->setY(background->y() + background->height() - 55 * fit - backButton->height());
  backButton->triggered.add([this] { onBackClicked(); });
  addChild(backButton);

  // Read once per load, so a level unlocked later becomes a button only at the next load. With 3
  // unlocked, indexes 0 to 2 get buttons for levels 1 to 3.
  const uint32_t unlocked = saveData_.unlockedLevel();
  for (uint32_t i = 0; i < MossbankGame::MAX_LEVEL; ++i) {
    const uint32_t column = i % COLUMNS;
    // The second modulo starts the rows afresh on each page: index 22 is column 2 of row 4, which
    // becomes row 1 of the second page.
    const uint32_t row = (i / COLUMNS) % ROWS;
    auto item = i < unlocked ? makeLevelButton(i + 1) : makeLockedBox(i + 1);
    item->setX(background->x() + (255 + PITCH * column) * fit);
    item->setY(background->y() + (445 + PITCH * row) * fit);
    if (i < BOXES_PER_PAGE) addChild(item);
    items.push_back(std::move(item));
  }

  const double centre = stage.width / 2;
  nextPageButton = std::make_shared<gpu::Button>(texture("arrow_mc"));
  nextPageButton->setX(centre + ARROW_GAP * fit);
  nextPageButton->setY(backButton->y());
  nextPageButton->triggered.add([this] { onNextPage(); });
  addChild(nextPageButton);

  backPageButton = std::make_shared<gpu::Button>(texture("arrow_mc"));
  // The same texture is mirrored about its origin, so this arrow extends leftwards from its x and
  // the gap on both sides of the centre is equal.
  backPageButton->setScaleX(-1);
  backPageButton->setX(centre - ARROW_GAP * fit);
  backPageButton->setY(backButton->y());
  backPageButton->triggered.add([this] { onBackPage(); });
  addChild(backPageButton);

  // shared_from_this needs a view already held by a shared pointer, so the gesture is made at load
  // and not in the constructor.
  swipeGesture = std::make_shared<gpu::SwipeGesture>(shared_from_this());
  swipeGesture->onSwipe.add([this](double offsetX) { onSwipe(offsetX); });
  if (MainProject::gpuEngine) MainProject::gpuEngine->gestures().add(swipeGesture);
}

// The label is more than decoration: onLevelClicked reads the level number back from it.
gpu::DisplayObjectPtr SelectGameView::makeLevelButton(uint32_t level) {
  auto button = std::make_shared<gpu::Button>(texture("loadBox"), std::to_string(level));
  button->setLabelFont("Allgemeine", numberSize(), WHITE);
  // The handler is stored in the button itself; a shared pointer captured there would keep the
  // button alive for good.
  gpu::Button* raw = button.get();
  button->triggered.add([this, raw] { onLevelClicked(*raw); });
  return button;
}

gpu::DisplayObjectPtr SelectGameView::makeLockedBox(uint32_t level) {
  auto box = std::make_shared<gpu::Sprite>();
  // A locked box takes no touches, so it needs no handler and cannot select its level.
  box->setTouchable(false);
  auto face = std::make_shared<gpu::Image>(texture("loadBox"));
  // Face and number are dimmed one by one, not through the box, so that the lock on top stays at
  // full strength and page fades can use the box's own alpha.
  face->setAlpha(LOCKED_ALPHA);
  box->addChild(face);
  auto number = std::make_shared<gpu::TextField>(face->width(), face->height(), std::to_string(level), "Allgemeine",
                                                 numberSize(), WHITE);
  number->setAlpha(LOCKED_ALPHA);
  box->addChild(number);
  auto lock = std::make_shared<gpu::Image>(texture("lock"));
  lock->setX((face->width() - lock->width()) / 2);
  lock->setY((face->height() - lock->height()) / 2);
  box->addChild(lock);
  return box;
}

void SelectGameView::unload() {
  BasicView::unload();
  ++generation_;
  if (swipeGesture) swipeGesture->dispose();
  swipeGesture.reset();
  removeChildren(true);
  background.reset();
  backButton.reset();
  nextPageButton.reset();
  backPageButton.reset();
  items.clear();
}

void SelectGameView::onLevelClicked(const gpu::Button& button) {
  click();
  // The text must stay a plain decimal number, as std::stoul throws on anything that does not
  // begin with one.
  onSelect.dispatch(static_cast<uint32_t>(std::stoul(button.text())));
}

void SelectGameView::onBackClicked() {
  click();
  onBack.dispatch();
}

void SelectGameView::onNextPage() {
  click();
  ++page;
  loadPage();
}

void SelectGameView::onBackPage() {
  click();
  --page;
  loadPage();
}

// A swipe to the right goes back a page and one to the left goes on.
void SelectGameView::onSwipe(double offsetX) {
  if (offsetX > 0)
    --page;
  else
    ++page;
  loadPage();
}

// With 3 pages, 3 becomes 0 here, while -1 is left for onHideComplete to turn into 2. The boxes on
// show stay attached until the switch, so they can be seen fading.
void SelectGameView::loadPage() {
  // Keeps the sign: -1 stays -1 until the switch.
  page %= PAGES;
  for (const auto& item : items) {
    // Staggered fade-ins from the previous switch may still be waiting; left in place, they would
    // bring boxes back during the fade-out.
    tween::removeTweens(item.get());
    fadeTo(item, 0, 0);
  }
  // Only the arrows are blocked during the switch; a swipe can still change the page.
  setArrowsEnabled(false);
  // Each change sets its own switch; a second change in the meantime gets a second switch.
  core::setTimeout(
      [self = weak_from_this(), this, generation = generation_] {
        // The generation is compared because the view can outlive an unload, after which the
        // arrows and boxes this switch would touch are gone.
        if (self.lock() && generation == generation_) onHideComplete();
      },
      SWITCH_MILLIS);
}

void SelectGameView::onHideComplete() {
  if (page < 0) page += PAGES;
  // All boxes are detached first, whichever page they belong to, so running the switch twice gives
  // the same result as once.
  for (const auto& item : items) item->removeFromParent();
  for (int k = 1; k <= BOXES_PER_PAGE; ++k) {
    // k runs from 1 for the stagger, hence the minus one: page 1 starts at index 15.
    const std::size_t i = static_cast<std::size_t>(BOXES_PER_PAGE * page + k - 1);
    // The last page may have fewer boxes than places.
    if (i >= items.size()) continue;
    addChild(items[i]);
    // The boxes appear in turn, the first after 0.07 s and the fifteenth after 1.05 s.
    fadeTo(items[i], 1, STAGGER_SECONDS * k);
  }
  setArrowsEnabled(true);
}

void SelectGameView::setArrowsEnabled(bool enabled) {
  nextPageButton->setEnabled(enabled);
  backPageButton->setEnabled(enabled);
}

}  // namespace game
