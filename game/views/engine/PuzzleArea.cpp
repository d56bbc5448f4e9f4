#include "game/views/engine/CuttingGrid.h"
#include "game/views/engine/PuzzleArea.h"

#include <algorithm>
#include <cmath>

#include "core/Keys.h"
#include "core/Loop.h"
#include "core/ParallelFor.h"
#include "display/Engine.h"
#include "display/TextureSource.h"
#include "game/MainProject.h"
#include "game/assets/AssetsManager.h"
#include "game/keyboard/Key.h"
#include "game/utils/Cloner.h"
#include "game/utils/MobileUtils.h"
#include "game/views/engine/GameplayEffects.h"
#include "game/views/engine/PieceBitmaps.h"
#include "media/Png.h"
#include "platform/AppStorage.h"
#include "tween/To.h"
#include "vector/Bitmap.h"

namespace game {

namespace {

constexpr double kBackdropAlpha = 0.26;
constexpr uint32_t kBackdropLine = 0x1B1464;
constexpr double kBackdropLineThickness = 2;

// What the pieces being rendered at once may hold.
constexpr std::size_t kPieceRenderBudget = std::size_t{8} << 20;

double fit() { return AssetsManager::fitInRatio; }

double nextPowerOfTwo(double value) {
  double size = 1;
  while (size < value) size *= 2;
  return size;
}

}  // namespace

PuzzleArea::PuzzleArea() : effects(std::make_shared<GameplayEffects>()) {
  const double f = fit();
  const core::Point corner = CuttingGrid::frameCorner(AssetsManager::stage(), f);
  backRect = gpu::Shape::rectangle(CuttingGrid::PICTURE_WIDTH * f, CuttingGrid::PICTURE_HEIGHT * f,
                                   {0xFFFFFF, kBackdropAlpha},
                                   gpu::Shape::Outline{kBackdropLineThickness, {kBackdropLine, kBackdropAlpha}});
  backRect->setX(corner.x);
  backRect->setY(corner.y);
  addChild(backRect);
  addChild(mainHolder);
}

PuzzleArea::~PuzzleArea() {
  *alive_ = false;
  if (rotationRecognizer_) rotationRecognizer_->dispose();
}

void PuzzleArea::loadPuzzles(const media::BitmapPtr& picture, double pictureScale) {
  const std::vector<PuzzleConfigPtr> configs = makeMapping();
  dragItems.clear();

  // The level picture at fit, drawn only as far as it reaches and one empty
  // texel past: its file pads it out to the power-of-two canvas the texture
  // is restored from, the sampler clamping at that empty edge as it read the
  // empty rest of the canvas before.
  const double f = fit();
  const double width = picture->width() / pictureScale * f, height = picture->height() / pictureScale * f;
  const int coveredWidth = static_cast<int>(std::ceil(width));
  const int coveredHeight = static_cast<int>(std::ceil(height));
  const int canvasWidth = static_cast<int>(nextPowerOfTwo(width));
  const int canvasHeight = static_cast<int>(nextPowerOfTwo(height));
  vec::Bitmap scaled(picture, true);
  scaled.setScaleX(f / pictureScale);
  scaled.setScaleY(f / pictureScale);
  const media::BitmapPtr covered = Cloner::cloneBitmap4(scaled, true, 0xFFFFFF, true,
                                                        std::min(coveredWidth + 1, canvasWidth),
                                                        std::min(coveredHeight + 1, canvasHeight));
  // Its texture goes up first, brought back by the drawn picture itself
  // until the file is written; the drawn picture then goes while the pieces
  // still render, rather than sit beside their bitmaps to the end.
  const auto file = plat::AppStorage::instance().pathOf(LEVEL_BITMAP_FILE);
  if (AssetsManager::renderer)
    levelTexture =
        gpu::Texture::fromBitmapPart(*AssetsManager::renderer, *covered,
                                     gpu::GpuTexture::Part::covering(coveredWidth, coveredHeight, *covered),
                                     gpu::TextureSource::keptBitmap(covered));

  // The pieces' bitmaps, beside the level file's encoding, the longest job.
  // A piece's render holds several bitmaps larger than the piece, so only as
  // many run at once as a memory budget allows; the encoding takes as long
  // as they do then.
  std::size_t renderBytes = 1;
  for (const PuzzleConfigPtr& config : configs) renderBytes = std::max(renderBytes, PieceBitmaps::renderBytes(*config, f));
  const std::size_t piecesAtOnce = std::max<std::size_t>(1, kPieceRenderBudget / renderBytes);
  std::vector<PieceBitmaps> rendered(configs.size());
  bool saved = false;
  MobileUtils& files = MobileUtils::getInstance();
  core::parallelFor(
      configs.size() + 1,
      [&](std::size_t job) {
        if (job > 0) {
          rendered[job - 1] = PieceBitmaps::render(*configs[job - 1], picture, f, pictureScale);
          return;
        }
        std::vector<uint8_t> png = media::encodePng(*covered, canvasWidth, canvasHeight);
        saved = !png.empty() && files.saveToFile(png, LEVEL_BITMAP_FILE) && file;
        // Nothing reads it until the renders are done: the texture is not
        // drawn, let alone restored, before this call returns.
        if (saved) covered->dispose();
      },
      piecesAtOnce + 1);
  picture->dispose();
  // Unsaved, the drawn picture itself stays to bring the texture back.
  if (saved && levelTexture) levelTexture->page()->setSource(gpu::TextureSource::file(*file));

  std::vector<vec::DisplayObjectPtr> images, shadows, glows;
  for (std::size_t i = 0; i < configs.size(); ++i) {
    auto piece = std::make_shared<PuzzleDraggingItem>(configs[i], rendered[i], "item" + std::to_string(i));
    rendered[i] = {};
    piece->onRotateAlmostComplete.add(this, [this](PuzzleDraggingItem* turned) { onRotateComplete(turned); });
    images.push_back(piece->bitmapReference);
    shadows.push_back(piece->shadowReference);
    glows.push_back(piece->glowReference);
    mainHolder->addChild(piece);
    dragItems.push_back(std::move(piece));
  }
  std::vector<vec::DisplayObjectPtr> packing = images;
  packing.insert(packing.end(), shadows.begin(), shadows.end());
  packing.insert(packing.end(), glows.begin(), glows.end());

  // Once on its page a bitmap of a piece goes, rather than sit beside the
  // page's texture; the page is never held whole.
  AssetsManager::getInstance().addGraphicsByRows(
      std::move(packing), DynamicAtlas::DEFAULT_CANVAS_WIDTH, [](vec::DisplayObject& item) {
        if (const media::BitmapPtr& pixels = static_cast<vec::Bitmap&>(item).bitmapData()) pixels->dispose();
      });
  for (const auto& piece : dragItems)
    for (vec::BitmapPtr* reference : {&piece->bitmapReference, &piece->shadowReference, &piece->glowReference})
      reference->reset();
  for (const auto& piece : dragItems) piece->finalise();

  addTouchListener(this, [this](const gpu::TouchEvent& event) { touchItem(event); });
  if (rotationRecognizer_) rotationRecognizer_->dispose();
  rotationRecognizer_ = std::make_shared<gpu::RotateGesture>(shared_from_this());
  rotationRecognizer_->onBegan.add([this] { onGestureBegan(); });
  rotationRecognizer_->onChanged.add([this](double radians) { onGestureChanged(radians); });
  rotationRecognizer_->onEnded.add([this] { onGestureEnded(); });
  if (MainProject::gpuEngine) MainProject::gpuEngine->gestures().add(rotationRecognizer_);
}

void PuzzleArea::destroy() {
  if (rotationRecognizer_) {
    rotationRecognizer_->onBegan.removeAll();
    rotationRecognizer_->onChanged.removeAll();
    rotationRecognizer_->onEnded.removeAll();
    rotationRecognizer_->dispose();
    rotationRecognizer_.reset();
  }
  removeTouchListener(this);
}

void PuzzleArea::onLevelEnd() {
  levelEnded_ = true;
  setTimer(99, 0);
}

bool PuzzleArea::withinOfHome(const PuzzleDraggingItem& piece, double designUnits) {
  const double d = designUnits * fit();
  return std::fabs(piece.x() - piece.pieceProperties->toBeRightX) < d &&
         std::fabs(piece.y() - piece.pieceProperties->toBeRightY) < d;
}

bool PuzzleArea::isUpright(const PuzzleDraggingItem& piece) { return std::fmod(piece.animatedRotation(), 360) == 0; }

bool PuzzleArea::farOffOnBothAxes(const PuzzleDraggingItem& piece) {
  return std::fabs(piece.x() - piece.pieceProperties->toBeRightX) > BONUS_NEAR &&
         std::fabs(piece.y() - piece.pieceProperties->toBeRightY) > BONUS_NEAR;
}

bool PuzzleArea::nearHomeOnBothAxes(const PuzzleDraggingItem& piece) {
  return std::fabs(piece.x() - piece.pieceProperties->toBeRightX) < BONUS_NEAR &&
         std::fabs(piece.y() - piece.pieceProperties->toBeRightY) < BONUS_NEAR;
}

void PuzzleArea::turnOneStep(PuzzleDraggingItem& piece, int direction) {
  const bool diagonal = std::fmod(piece.animatedRotation(), 90) != 0;
  piece.setAnimatedRotation(piece.animatedRotation() + direction * (diagonal ? 45 : 90));
}

bool PuzzleArea::shiftHeld() { return Key::isDown(core::keys::Shift); }

bool PuzzleArea::isLevelPiece(const PuzzleDraggingItem* piece) const {
  if (!piece || piece->destroyed()) return false;
  for (const auto& own : dragItems)
    if (own.get() == piece) return true;
  return false;
}

core::TimerId PuzzleArea::afterMs(double ms, std::function<void()> fn) {
  std::weak_ptr<bool> alive = alive_;
  const uint64_t generation = generation_;
  return core::setTimeout(
      [this, alive, generation, fn = std::move(fn)] {
        if (alive.expired() || generation != generation_) return;
        fn();
      },
      ms);
}

void PuzzleArea::tweenPieceTo(PuzzleDraggingItem& piece, core::Point to, double seconds, double delay,
                              std::function<void()> onStart, std::function<void()> onUpdate,
                              std::function<void()> onComplete, bool linear) {
  std::weak_ptr<bool> alive = alive_;
  const uint64_t generation = generation_;
  // Callbacks of a cleared level, or of a field that is gone, do nothing.
  auto guard = [this, alive, generation](std::function<void()> fn) -> std::function<void()> {
    if (!fn) return {};
    return [this, alive, generation, fn = std::move(fn)] {
      if (alive.expired() || generation != generation_) return;
      fn();
    };
  };
  // Tweens hold their object weakly: a piece no shared pointer owns is not moved.
  const auto shared = std::static_pointer_cast<PuzzleDraggingItem>(piece.weak_from_this().lock());
  tween::to(shared, {{"x", to.x}, {"y", to.y}},
            {.duration = seconds,
             .delay = delay,
             .ease = linear ? tween::Ease::Linear : tween::Ease::Default,
             .onStart = guard(std::move(onStart)),
             .onUpdate = guard(std::move(onUpdate)),
             .onComplete = guard(std::move(onComplete))});
}

}  // namespace game
