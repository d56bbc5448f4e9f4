/*
 * Shows the level map: the spots, a sheep that walks to the current one, the level's label and a
 * play button. load has a worker draw the art, uploadPage hands the pages over one at a time, and
 * build makes the scene when the last is in. Activation then starts the walk, and a tap after it,
 * or the play button at any time while active, ends the view once through complete. visit_ ties
 * the delayed steps to their load, so unload can drop a load still under way.
 */
#include "game/views/maps/MapsView.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "core/Faults.h"
#include "core/Loop.h"
#include "display/Shape.h"
#include "display/TextField.h"
#include "game/ClassicArt.h"
#include "game/assets/AssetsManager.h"
#include "game/utils/ImagePrepairUtil.h"
#include "game/utils/SoundLoopInstance.h"
#include "game/views/PressFeedback.h"
#include "media/ImageFile.h"
#include "platform/AppStorage.h"
#include "tween/To.h"
#include "vector/MovieClip.h"
#include "vector/RequiredPart.h"

namespace game {

namespace {

constexpr int WALK_FRAMES = 8;
// The play control's gap from the stage's edges, in design units.
constexpr double PLAY_MARGIN = 48;
// Where the butterflies rest on the land, in design units.
constexpr core::Point BUTTERFLY1_PLACE{612, 1098};
constexpr core::Point BUTTERFLY3_PLACE{560, 905};
// Spots already passed turn golden.
constexpr uint32_t PASSED_TINT = 0xFFC93C;
constexpr uint32_t MARKER_TINT = 0xFFB020;
// The middle of the pulse; stepMarker swings the scale between 2.1 and 2.7 around it.
constexpr double MARKER_SCALE = 2.4;
constexpr int MARKER_PULSE_FRAMES = 54;
constexpr double BOARD_EDGE = 6;
constexpr double LABEL_WIDTH = 330;
constexpr double LABEL_HEIGHT = 84;
constexpr double LABEL_TEXT_SIZE = 56;
// How far above the spot's centre the label's bottom stays, clear of the sheep.
constexpr double LABEL_RISE = 150;
constexpr uint32_t OUTLINE = 0x3B2A14;

// Spots count from 0, while the walk frames below count from 1 to WALK_FRAMES.
std::string spotName(int index) { return "spot" + std::to_string(index); }

std::string walkName(int frame) { return "sheepWalk" + std::to_string(frame); }

// The named parts of a symbol, each scaled to the design screen's scale, with
// where each stood in the symbol.
void collect(const std::string& symbol, const std::vector<std::string>& names, double scale,
             std::vector<vec::DisplayObjectPtr>& items, std::map<std::string, core::Rect>& bounds) {
  vec::MovieClipPtr clip = ClassicArt::create(symbol);
  for (const std::string& name : names) {
    vec::DisplayObjectPtr part = vec::requiredPart(*clip, symbol, name);
    // Measured before the part is scaled, so the bounds stay in the symbol's own units and users
    // multiply them by fitInRatio. The map is keyed by the part's name alone, so names must differ
    // across all the symbols collected into it.
    bounds[name] = part->getBounds(clip.get());
    part->setScaleX(part->scaleX() * scale);
    part->setScaleY(part->scaleY() * scale);
    items.push_back(std::move(part));
  }
}

// The mask the flakes show over, one pixel per design unit.
media::BitmapPtr snowMask(const std::filesystem::path& file) {
  media::ImageResult mask = media::loadImageFile(file);
  // Thrown inside drawArt, which turns it into DrawnArt's error text.
  if (!mask) throw std::runtime_error("snow mask: " + mask.error);
  return mask.bitmap;
}

}  // namespace

// What the worker makes of the map's art: its pages drawn, the parts'
// places, and the snow mask; or why it could not.
struct MapsView::DrawnArt {
  AssetsManager::DrawnGraphics graphics;
  std::vector<std::string> names;
  std::map<std::string, core::Rect> bounds;
  media::BitmapPtr snowMask;
  // Empty means the drawing succeeded; load's continuation decides by this.
  std::string error;
};

// Takes the ratio, the page size and the file as arguments so the worker draws from values fixed
// when load ran. Exceptions end here as text, and the continuation raises them again.
MapsView::DrawnArt MapsView::drawArt(double fit, double pageSide, const std::filesystem::path& snowMaskFile) {
  DrawnArt art;
  try {
    std::vector<std::string> land{"mapBack", "snowManEyes", "snowFlake", "playButton"};
    for (int i = 0; i < SPOTS; ++i) land.push_back(spotName(i));
    std::vector<std::string> steps;
    for (int k = 1; k <= WALK_FRAMES; ++k) steps.push_back(walkName(k));
    const std::vector<std::string> wings{"butterfly1Wing", "butterfly1Body", "butterfly3Wing", "butterfly3Body"};
    std::vector<vec::DisplayObjectPtr> items;
    collect("MapAssets", land, fit, items, art.bounds);
    collect("MapSheepWalk", steps, fit, items, art.bounds);
    collect("MapButterflies", wings, fit, items, art.bounds);
    // The names follow the order in which the parts were collected. They end up in textureNames_,
    // by which unload frees the atlases, so a part left out here would not be named there.
    art.names = land;
    art.names.insert(art.names.end(), steps.begin(), steps.end());
    art.names.insert(art.names.end(), wings.begin(), wings.end());
    art.graphics = AssetsManager::drawGraphics(std::move(items), pageSide);
    art.snowMask = snowMask(snowMaskFile);
  } catch (const std::exception& e) {
    art.error = e.what();
  }
  return art;
}

void MapsView::load() {
  BasicView::load();
  // A number for this load. Each delayed step compares its copy with visit_ and gives up once
  // another load or an unload has raised it.
  const uint64_t visit = ++visit_;
  // The pages are drawn at this ratio, while placed and spotCentre read fitInRatio again later, so
  // it must keep its value as long as the map is loaded.
  const double fit = AssetsManager::fitInRatio;
  const double pageSide = DynamicAtlas::DEFAULT_CANVAS_WIDTH;
  const auto maskFile = plat::AppStorage::instance().assetPathOf("art/MapSnowMask.png");
  if (!maskFile) throw std::runtime_error("no packaged file art/MapSnowMask.png");
  // Drawing the art takes longer than a frame: the worker draws it while
  // the loading overlay moves, and the pages go up one a turn.
  artWorker_.submit([this, visit, fit, pageSide, file = *maskFile](const std::atomic<bool>&) {
    auto art = std::make_shared<DrawnArt>(drawArt(fit, pageSide, file));
    return media::WorkerQueue::Continuation([this, visit, art] {
      // Comes before the error check, so a failure in a load already dropped raises nothing.
      if (visit != visit_) return;
      if (!art->error.empty()) throw core::FatalFault("loading the map failed: " + art->error);
      // Stored before the first page goes up, so an unload halfway through knows which textures to
      // free.
      textureNames_ = std::move(art->names);
      artBounds_ = std::move(art->bounds);
      uploadPage(visit, art, 0);
    });
  });
}

// Adds one page and posts itself for the next, so three pages take four calls, the last of which
// builds the scene. No page at all leads straight to the build.
void MapsView::uploadPage(uint64_t visit, const std::shared_ptr<DrawnArt>& art, std::size_t page) {
  if (visit != visit_) return;
  if (page < art->graphics.pages.size()) {
    AssetsManager::getInstance().addDrawnPage(art->graphics, page);
    core::post([self = weak_from_this(), this, visit, art, page] {
      // The lock comes before any use of this, as the view may be gone when the posted call runs;
      // the visit check inside then covers a view that lives on but was unloaded.
      if (self.lock()) uploadPage(visit, art, page + 1);
    });
    return;
  }
  build(art->snowMask);
  completeLoad();
}

// Needs the textures registered and artBounds_ filled. The order of the addChild calls is the
// drawing order, from the backdrop up to the play button.
void MapsView::build(const media::BitmapPtr& snowMask) {
  const double fit = AssetsManager::fitInRatio;
  const core::Rect& stage = AssetsManager::stage();
  // A map index outside the spots is pulled to the nearest end, so the lookups by spot name below
  // find an entry.
  const int current = std::clamp(currentMapIndex, 0, SPOTS - 1);
  AssetsManager& assets = AssetsManager::getInstance();

  // Taps beside the board reach the map too.
  addChild(gpu::Shape::rectangle(stage.width, stage.height, {0xFFFFFF, 0}));
  board = std::make_shared<gpu::Sprite>();
  board->setX(std::round((stage.width - AssetsManager::DESIGN_WIDTH * fit) / 2));
  board->setY(std::round((stage.height - AssetsManager::DESIGN_HEIGHT * fit) / 2));
  // On a screen wider than the map, its edges get the art's warm outline.
  const double edge = BOARD_EDGE * fit;
  // Larger than the board by one edge on each side, hence twice the edge in size and one edge back
  // in position.
  auto frame = gpu::Shape::rectangle(AssetsManager::DESIGN_WIDTH * fit + 2 * edge,
                                     AssetsManager::DESIGN_HEIGHT * fit + 2 * edge, {OUTLINE, 1});
  frame->setX(board->x() - edge);
  frame->setY(board->y() - edge);
  addChild(frame);
  addChild(board);
  board->addChild(placed("mapBack"));

  snow = std::make_shared<Snow>(assets.getTexture("snowFlake"), snowMask);
  snow->setTouchable(false);
  board->addChild(snow);
  eyes = std::make_shared<SnowManEyes>(assets.getTexture("snowManEyes"));
  const core::Rect eyesBounds = artBounds_.at("snowManEyes");
  // Rounded down as in placed, to meet the pixels the texture was cut at.
  eyes->setX(std::floor(eyesBounds.x * fit));
  eyes->setY(std::floor(eyesBounds.y * fit));
  board->addChild(eyes);

  // The marker is the current spot's own picture, enlarged and added before the spots, so it shows
  // as a glow around the spot on top of it.
  marker = placed(spotName(current));
  marker->setColor(MARKER_TINT);
  const core::Point here = spotCentre(current);
  const core::Rect markerLocal = marker->localBounds();
  // With the pivot in the middle the pulse grows evenly about the spot, so x and y must now be the
  // spot's centre and replace the corner set by placed.
  marker->setPivotX(markerLocal.width / 2);
  marker->setPivotY(markerLocal.height / 2);
  marker->setX(here.x);
  marker->setY(here.y);
  marker->setScale(MARKER_SCALE);
  markerFrame_ = 0;
  marker->addFrameListener(this, [this] { stepMarker(); });
  board->addChild(marker);
  for (int i = 0; i < SPOTS; ++i) {
    auto spot = placed(spotName(i));
    // With current at 3, spots 0, 1 and 2 turn golden; spot 3 and those after it keep their
    // colours.
    if (i < current) spot->setColor(PASSED_TINT);
    board->addChild(spot);
    spots.push_back(std::move(spot));
  }

  butterfly1 = std::make_shared<Butterfly1>(assets.getTexture("butterfly1Wing"), assets.getTexture("butterfly1Body"));
  butterfly1->setX(BUTTERFLY1_PLACE.x * fit);
  butterfly1->setY(BUTTERFLY1_PLACE.y * fit);
  board->addChild(butterfly1);
  butterfly3 = std::make_shared<Butterfly3>(assets.getTexture("butterfly3Wing"), assets.getTexture("butterfly3Body"));
  butterfly3->setX(BUTTERFLY3_PLACE.x * fit);
  butterfly3->setY(BUTTERFLY3_PLACE.y * fit);
  board->addChild(butterfly3);

  std::vector<gpu::TexturePtr> stride;
  for (int k = 1; k <= WALK_FRAMES; ++k) stride.push_back(assets.getTexture(walkName(k)));
  walker = std::make_shared<SheepAnimation>(std::move(stride));
  // Its feet stand on the spot, and it turns about its middle to face the way it walks.
  const core::Rect walkerLocal = walker->localBounds();
  walker->setPivotX(walkerLocal.width / 2);
  walker->setPivotY(walkerLocal.height * 0.92);
  // The sheep waits on the spot before the current one. On the first spot there is none before it,
  // so it starts in place and the walk counts as done.
  const core::Point start = spotCentre(std::max(0, current - 1));
  walker->setX(start.x);
  walker->setY(start.y);
  walker->setTouchable(false);
  board->addChild(walker);
  walked = current == 0;
  makeLevelLabel(current);

  playButton = std::make_shared<gpu::Button>(assets.getTexture("playButton"));
  playButton->setName("play");
  const core::Rect playLocal = playButton->localBounds();
  playButton->setPivotX(playLocal.width / 2);
  playButton->setPivotY(playLocal.height / 2);
  // The position is that of the button's middle, so half its size is taken off to leave the margin
  // between its edge and the stage's. It follows the stage, not the board.
  playButton->setX(stage.width - PLAY_MARGIN * fit - playLocal.width / 2);
  playButton->setY(stage.height - PLAY_MARGIN * fit - playLocal.height / 2);
  PressFeedback::attach(*playButton);
  // The button goes straight to complete and so works during the walk, unlike a tap elsewhere,
  // which onTouch ignores until the sheep has arrived.
  playButton->triggered.add([this] { complete(); });
  addChild(playButton);

  addTouchListener(this, [this](const gpu::TouchEvent& event) { onTouch(event); });
}

gpu::ImagePtr MapsView::placed(const std::string& name) {
  const double fit = AssetsManager::fitInRatio;
  auto image = std::make_shared<gpu::Image>(AssetsManager::getInstance().getTexture(name));
  // Atlas parts are cut at their bounds with the corner rounded down.
  const core::Rect& bounds = artBounds_.at(name);
  // A part at 10.6 with a ratio of 1.5 would stand at 15.9 and is put at 15.
  image->setX(std::floor(bounds.x * fit));
  image->setY(std::floor(bounds.y * fit));
  return image;
}

void MapsView::makeLevelLabel(int index) {
  const double fit = AssetsManager::fitInRatio;
  // Levels 49 and 50 share the last spot: the current level tells them apart.
  const std::shared_ptr<LevelRecord> record = ImagePrepairUtil::getPreparedObject();
  // mapIndex counts from 1 and index from 0. For index 48, a record with mapIndex 49 and level 50
  // gives 50; with no record, or one for another spot, the label falls back to 49. The cast to int
  // comes before the subtraction so that a mapIndex of 0 gives -1.
  const uint32_t level = record && static_cast<int>(record->mapIndex) - 1 == index ? record->level
                                                                                    : static_cast<uint32_t>(index + 1);
  const double width = LABEL_WIDTH * fit, height = LABEL_HEIGHT * fit;
  levelLabel = std::make_shared<gpu::Sprite>();
  levelLabel->addChild(gpu::Shape::rectangle(width, height, {OUTLINE, 0.9}, gpu::Shape::Outline{3 * fit, {0xFFFFFF, 1}}));
  auto text = std::make_shared<gpu::TextField>(width, height, "LEVEL " + std::to_string(level), "Allgemeine",
                                               LABEL_TEXT_SIZE * fit, 0xFFFFFF);
  text->setWordWrap(false);
  levelLabel->addChild(text);
  const core::Point here = spotCentre(index);
  // Above the sheep, kept on the board.
  const double boardWidth = AssetsManager::DESIGN_WIDTH * fit;
  // At a ratio of 1, a spot centred at x 100 would put the label's left edge at -65, so it is held
  // at 0. Near the top of the board the next line does the same for y.
  levelLabel->setX(std::clamp(here.x - width / 2, 0.0, boardWidth - width));
  levelLabel->setY(std::max(0.0, here.y - LABEL_RISE * fit - height));
  levelLabel->setTouchable(false);
  board->addChild(levelLabel);
}

core::Point MapsView::spotCentre(int index) const {
  const double fit = AssetsManager::fitInRatio;
  const core::Rect& bounds = artBounds_.at(spotName(index));
  // In the board's coordinates and not rounded, unlike the corners set by placed.
  return {(bounds.x + bounds.width / 2) * fit, (bounds.y + bounds.height / 2) * fit};
}

// Needs the walker that build makes, so activation has to follow a finished load.
void MapsView::startWalk() {
  if (walked) return;
  const core::Point target = spotCentre(std::clamp(currentMapIndex, 0, SPOTS - 1));
  // A negative scale mirrors the sheep about its middle pivot, so it turns to the left without
  // shifting.
  if (target.x < walker->x()) walker->setScaleX(-1);
  walker->enable();
  tween::to(walker, {{"x", target.x}, {"y", target.y}},
            {.duration = WALK_SECONDS, .ease = tween::Ease::Linear, .onComplete = [self = weak_from_this(), this] {
               if (self.lock()) onWalkComplete();
             }});
}

void MapsView::onWalkComplete() {
  // From here on onTouch lets a tap complete the view.
  walked = true;
  walker->disable();
}

void MapsView::stepMarker() {
  // Frame 0 gives a wave of 0, so the pulse starts from its middle values and repeats every 54
  // frames. The alpha runs between 0.6 and 1.
  const double wave = std::sin(2 * std::numbers::pi * markerFrame_++ / MARKER_PULSE_FRAMES);
  marker->setAlpha(0.8 + 0.2 * wave);
  marker->setScale(MARKER_SCALE + 0.3 * wave);
}

void MapsView::onTouch(const gpu::TouchEvent& event) {
  if (!walked) return;
  for (const gpu::Touch& touch : event.touches)
    if (touch.phase == gpu::TouchPhase::Ended) complete();
}

void MapsView::complete() {
  if (!active || completed_) return;
  // Set before the dispatch, so a second finger lifted in the same event, or a listener that calls
  // back in, does not complete the view twice.
  completed_ = true;
  SoundLoopInstance::playOnce("soundfx1");
  onComplete.dispatch();
}

void MapsView::unload() {
  BasicView::unload();
  // A load on its way is dropped; the pages it already gave are freed below.
  ++visit_;
  artWorker_.cancelAll();
  // The tween is removed while the walker still exists, so it cannot go on moving it or report the
  // walk's end.
  if (walker) tween::removeTweens(walker.get());
  // The moving pieces leave the scene first, so removeChildren(true) below does not reach them;
  // each gets its own destroy, and dispose after that. The null checks cover an unload before
  // build has run.
  for (const std::shared_ptr<gpu::DisplayObject>& scenery :
       std::vector<std::shared_ptr<gpu::DisplayObject>>{snow, eyes, walker, butterfly1, butterfly3})
    if (scenery) scenery->removeFromParent();
  if (snow) snow->destroy();
  if (eyes) eyes->destroy();
  if (walker) walker->destroy();
  if (butterfly1) butterfly1->destroy();
  if (butterfly3) butterfly3->destroy();
  removeTouchListener(this);
  removeChildren(true);
  for (const auto& scenery : std::vector<std::shared_ptr<gpu::DisplayObject>>{snow, eyes, walker, butterfly1, butterfly3})
    if (scenery) scenery->dispose();
  board.reset();
  spots.clear();
  marker.reset();
  levelLabel.reset();
  walker.reset();
  snow.reset();
  eyes.reset();
  butterfly1.reset();
  butterfly3.reset();
  playButton.reset();
  // The names are empty if no drawing had arrived, and then there are no atlases to free.
  if (!textureNames_.empty()) AssetsManager::getInstance().deleteAtlasesByTextureNames(textureNames_);
  textureNames_.clear();
  artBounds_.clear();
  loaded = false;
}

void MapsView::onPreActivate() {
  BasicView::onPreActivate();
  // Allows a map shown again without a new load to complete again.
  completed_ = false;
}

void MapsView::onActivate() {
  BasicView::onActivate();
  // complete does nothing while this is false, so taps and the play button count from here until
  // onPreDeactivate.
  active = true;
  startWalk();
}

void MapsView::onPreDeactivate() {
  BasicView::onPreDeactivate();
  active = false;
}

void MapsView::onDeactivate() { BasicView::onDeactivate(); }

}  // namespace game
