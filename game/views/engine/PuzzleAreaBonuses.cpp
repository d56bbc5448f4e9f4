// The put-piece and magnet bonuses: marking the pieces they may be used on,
// counting the uses, and what a touch on a marked piece does.

#include <cmath>

#include "game/assets/AssetsManager.h"
#include "game/views/engine/CuttingGrid.h"
#include "game/views/engine/PuzzleArea.h"
#include "game/views/engine/bonuses/BasicBonus.h"
#include "game/views/engine/bonuses/BonusPutPiece.h"
#include "game/views/engine/bonuses/MagnetBonus.h"

namespace game {

namespace {

double fit() { return AssetsManager::fitInRatio; }

constexpr double kPutPieceSeconds = 1.1;
constexpr double kPutPieceDisableMs = 1100;
constexpr double kMagnetSeconds = 0.6;
constexpr double kMagnetPieceDisableMs = 1230;
constexpr double kMagnetNeighbourDisableMs = 1250;
constexpr double kMagnetHandOverMs = 1250;
// The magnet's meeting point and its good-position box, design units from the stage's origin.
constexpr core::Point kMeetingPoint{560, 760};
constexpr double kGoodLow = 0.2;
constexpr double kGoodHigh = 0.8;

// The uses a put-piece or magnet bonus grants; one for a record of another class.
uint32_t usesOf(const BasicBonus& bonus) {
  if (const auto* put = dynamic_cast<const BonusPutPiece*>(&bonus)) return put->remainBonuses;
  if (const auto* magnet = dynamic_cast<const MagnetBonus*>(&bonus)) return magnet->remainBonuses;
  return 1;
}

}  // namespace

void PuzzleArea::activateBonus(const std::shared_ptr<BasicBonus>& bonus) {
  if (!bonus) return;
  if (bonus->type == BasicBonus::BONUS_TYPE_PUT_PIECE_TO_CORRECT) {
    bonusPutPiecesTogetherRemains += usesOf(*bonus);
    for (const auto& piece : dragItems)
      if (!nearHomeOnBothAxes(*piece) && !piece->isSnapped()) piece->setBonuObject(bonus);
  } else if (bonus->type == BasicBonus::BONUS_TYPE_MAGNET) {
    bonusMagnetRemains += usesOf(*bonus);
    for (const auto& piece : dragItems)
      if (!getAttractablePieces(piece.get()).empty()) piece->setBonuObject(bonus);
  }
}

std::vector<PuzzleDraggingItem*> PuzzleArea::getAttractablePieces(PuzzleDraggingItem* piece) {
  std::vector<PuzzleDraggingItem*> found;
  if (!piece) return found;
  const PuzzleConfig& pc = *piece->pieceProperties;
  for (const auto& owned : dragItems) {
    PuzzleDraggingItem* q = owned.get();
    if (q->isSnapped() || !farOffOnBothAxes(*q)) continue;
    const PuzzleConfig& qc = *q->pieceProperties;
    const bool sameColumn = qc.xPos == pc.xPos && std::fabs(qc.yPos - pc.yPos) == 1;
    const bool sameRow = qc.yPos == pc.yPos && std::fabs(qc.xPos - pc.xPos) == 1;
    if (sameColumn || sameRow) found.push_back(q);
  }
  return found;
}

bool PuzzleArea::isGoodPosition(const PuzzleDraggingItem& piece) const {
  const double f = fit();
  const double w = CuttingGrid::PICTURE_WIDTH * f;
  const double h = CuttingGrid::PICTURE_HEIGHT * f;
  return !(piece.x() < kGoodLow * w || piece.x() > kGoodHigh * w || piece.y() < kGoodLow * h ||
           piece.y() > kGoodHigh * h);
}

void PuzzleArea::AnulateRotation(PuzzleDraggingItem& piece) {
  piece.preventNextRotateEvent = true;
  piece.anulateRotation();
}

void PuzzleArea::onBonusTweenFinish(PuzzleDraggingItem* piece) { onRotateComplete(piece); }

void PuzzleArea::clearMarks() {
  for (const auto& piece : dragItems) piece->setBonuObject(nullptr);
}

void PuzzleArea::onBonusPieceActivated(PuzzleDraggingItem* piece) {
  if (!piece || !piece->bonuObject()) return;
  if (piece->bonuObject()->type == BasicBonus::BONUS_TYPE_PUT_PIECE_TO_CORRECT) {
    usePutPiece(*piece);
  } else if (piece->bonuObject()->type == BasicBonus::BONUS_TYPE_MAGNET) {
    useMagnet(*piece);
  }
}

void PuzzleArea::usePutPiece(PuzzleDraggingItem& piece) {
  if (bonusPutPiecesTogetherRemains > 0) --bonusPutPiecesTogetherRemains;
  if (bonusPutPiecesTogetherRemains == 0) clearMarks();
  piece.setBonuObject(nullptr);
  AnulateRotation(piece);
  PuzzleDraggingItem* raw = &piece;
  tweenPieceTo(piece, {piece.pieceProperties->toBeRightX, piece.pieceProperties->toBeRightY}, kPutPieceSeconds, 0,
               {}, {}, [this, raw] { onBonusTweenFinish(raw); });
  piece.temporaryDisable(kPutPieceDisableMs);
  raiseToTop(piece);
}

void PuzzleArea::useMagnet(PuzzleDraggingItem& piece) {
  if (bonusMagnetRemains > 0) --bonusMagnetRemains;
  if (bonusMagnetRemains == 0) clearMarks();
  const std::vector<PuzzleDraggingItem*> neighbours = getAttractablePieces(&piece);
  piece.setBonuObject(nullptr);
  AnulateRotation(piece);
  piece.temporaryDisable(kMagnetPieceDisableMs);

  const double f = fit();
  core::Point meeting{kMeetingPoint.x * f, kMeetingPoint.y * f};
  if (farOffOnBothAxes(piece) && !isGoodPosition(piece)) {
    tweenPieceTo(piece, meeting, kMagnetSeconds, 0, {}, {}, {});
  } else {
    meeting = {piece.x(), piece.y()};
  }
  const PuzzleConfig& pc = *piece.pieceProperties;
  for (PuzzleDraggingItem* n : neighbours) {
    n->setBonuObject(nullptr);
    const PuzzleConfig& nc = *n->pieceProperties;
    core::Point to = meeting;
    if (nc.xPos == pc.xPos + 1) to.x += nc.regularWidth * f;
    else if (nc.xPos == pc.xPos - 1) to.x -= nc.regularWidth * f;
    else if (nc.yPos == pc.yPos + 1) to.y += nc.regularHeight * f;
    else to.y -= nc.regularHeight * f;
    n->temporaryDisable(kMagnetNeighbourDisableMs);
    tweenPieceTo(*n, to, kMagnetSeconds, kMagnetSeconds, [this, n] { AnulateRotation(*n); }, {}, {});
  }
  PuzzleDraggingItem* raw = &piece;
  afterMs(kMagnetHandOverMs, [this, raw] { onBonusTweenFinish(raw); });
}

}  // namespace game
