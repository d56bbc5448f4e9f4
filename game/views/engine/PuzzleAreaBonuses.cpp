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

// The tween counts in seconds and the disabling in milliseconds; both cover the same 1.1 s and
// must change together, or the piece could be grabbed in flight.
constexpr double kPutPieceSeconds = 1.1;
constexpr double kPutPieceDisableMs = 1100;
// The magnet has two legs of this length, first the piece to the meeting point, then its
// neighbours, so movement ends at 1200 ms. The disabling and hand-over times below lie just past
// that and must grow with it.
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

// Whether part of the piece's body would lie on the stage with the piece at `at`.
bool bodyOnStage(const PuzzleDraggingItem& piece, core::Point at) {
  const double f = fit();
  const double m = piece.marginOnStage();
  const core::Rect& stage = AssetsManager::stage();
  const double left = at.x + m, top = at.y + m;
  // Strict comparisons mean that a body merely touching an edge counts as off: on a stage 1000
  // wide, a left edge at 999 passes and one at 1000 fails.
  return left + piece.pieceProperties->instanceWidth * f > 0 && left < stage.width &&
         top + piece.pieceProperties->instanceHeight * f > 0 && top < stage.height;
}

}  // namespace

// Marks are judged by where the pieces lie at this moment. A null bonus or one of another type
// changes nothing.
void PuzzleArea::activateBonus(const std::shared_ptr<BasicBonus>& bonus) {
  if (!bonus) return;
  if (bonus->type == BasicBonus::BONUS_TYPE_PUT_PIECE_TO_CORRECT) {
    // Uses add up: a bonus worth 3 that arrives with 2 uses left makes 5, and the pieces marked
    // now carry the newer object.
    bonusPutPiecesTogetherRemains += usesOf(*bonus);
    for (const auto& piece : dragItems)
      if (!nearHomeOnBothAxes(*piece) && !piece->isSnapped()) piece->setBonuObject(bonus);
  } else if (bonus->type == BasicBonus::BONUS_TYPE_MAGNET) {
    bonusMagnetRemains += usesOf(*bonus);
    for (const auto& piece : dragItems)
      if (!getAttractablePieces(piece.get()).empty()) piece->setBonuObject(bonus);
  }
}

// Neighbours are taken from the cutting grid, not from where pieces lie now: for a piece at column
// 2, row 3 the candidates are (2,2), (2,4), (1,3) and (3,3). Grouped pieces are left out, because
// pulling one would tear it from its group, and so are pieces already near home on either axis.
// Null gives an empty list.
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
  // The box takes in its own edges and tests the piece's x and y, not its centre: with w at 1000,
  // any x from 200 to 800 passes.
  return !(piece.x() < kGoodLow * w || piece.x() > kGoodHigh * w || piece.y() < kGoodLow * h ||
           piece.y() > kGoodHigh * h);
}

void PuzzleArea::AnulateRotation(PuzzleDraggingItem& piece) {
  // Set before the call, so that the flag is already up while the rotation is being undone.
  piece.preventNextRotateEvent = true;
  piece.anulateRotation();
}

// A bonus ends in the same hand-over as a dropped piece, so linking, settling at home and the
// completion test need no code of their own here.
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
  // The use is counted before the marks are looked at: going from 1 to 0 clears every mark on the
  // field, while going from 3 to 2 clears just this piece's mark below.
  if (bonusPutPiecesTogetherRemains > 0) --bonusPutPiecesTogetherRemains;
  if (bonusPutPiecesTogetherRemains == 0) clearMarks();
  piece.setBonuObject(nullptr);
  AnulateRotation(piece);
  PuzzleDraggingItem* raw = &piece;
  // The captured raw pointer relies on the tween being dropped with the piece.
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
  const core::Point centre{kMeetingPoint.x * f, kMeetingPoint.y * f};
  const PuzzleConfig& pc = *piece.pieceProperties;
  // Gives n's place one regular cell from the meeting point, on the side where it belongs: a
  // right-hand neighbour with regularWidth 100 at a fit of 2 goes 200 units to the right. The last
  // branch assumes a true grid neighbour, since whatever is not right, left or below is taken to
  // be above.
  auto besides = [&](const PuzzleDraggingItem& n, core::Point meeting) {
    const PuzzleConfig& nc = *n.pieceProperties;
    if (nc.xPos == pc.xPos + 1) meeting.x += nc.regularWidth * f;
    else if (nc.xPos == pc.xPos - 1) meeting.x -= nc.regularWidth * f;
    else if (nc.yPos == pc.yPos + 1) meeting.y += nc.regularHeight * f;
    else meeting.y -= nc.regularHeight * f;
    return meeting;
  };
  // A piece lying by the screen's edge would gather a neighbour wholly off
  // the screen, out of reach once the two part again; they meet in the middle then.
  bool staysInReach = true;
  for (const PuzzleDraggingItem* n : neighbours)
    staysInReach = staysInReach && bodyOnStage(*n, besides(*n, {piece.x(), piece.y()}));
  core::Point meeting = centre;
  // A piece that is near home on either axis stays where it is even outside the box, as an edge
  // piece in place would, unless a neighbour would land off the stage.
  if ((farOffOnBothAxes(piece) && !isGoodPosition(piece)) || !staysInReach) {
    tweenPieceTo(piece, meeting, kMagnetSeconds, 0, {}, {}, {});
  } else {
    meeting = {piece.x(), piece.y()};
  }
  for (PuzzleDraggingItem* n : neighbours) {
    n->setBonuObject(nullptr);
    const core::Point to = besides(*n, meeting);
    n->temporaryDisable(kMagnetNeighbourDisableMs);
    // The delay equals the piece's own travel time, so the neighbours set off as it arrives, and
    // their rotation is undone at that point rather than now. The delay also applies when the
    // piece stays put, which lets one hand-over time serve both cases.
    tweenPieceTo(*n, to, kMagnetSeconds, kMagnetSeconds, [this, n] { AnulateRotation(*n); }, {}, {});
  }
  PuzzleDraggingItem* raw = &piece;
  // One hand-over serves the whole gathering: checkSnap then links the neighbours now at rest
  // around the piece. afterMs drops the call if the pieces were cleared meanwhile, so raw is not
  // used after them.
  afterMs(kMagnetHandOverMs, [this, raw] { onBonusTweenFinish(raw); });
}

}  // namespace game
