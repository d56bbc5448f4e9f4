// The gameplay screen's bubbles: releasing them at their counted seconds,
// delivering a popped bubble's bonus, and showing and ending the super hint.
#include <memory>

#include "game/utils/ImagePrepairUtil.h"
#include "game/views/GamePlayView.h"
#include "game/views/engine/bonuses/BonusPutPiece.h"
#include "game/views/engine/bonuses/MagnetBonus.h"
#include "game/views/engine/bonuses/SuperHintBonus.h"
#include "game/views/engine/bonuses/TimeBonus.h"
#include "tween/To.h"

namespace game {

namespace {

// The bonus a record names; none for a type the game does not know.
std::shared_ptr<BasicBonus> bonusOf(const BubbleRecord& record) {
  // Each branch fills in the one field its bonus works with, the remaining pieces or a duration,
  // before the pointer is narrowed to the base type.
  std::shared_ptr<BasicBonus> bonus;
  if (record.type == BasicBonus::BONUS_TYPE_PUT_PIECE_TO_CORRECT) {
    auto put = std::make_shared<BonusPutPiece>();
    put->remainBonuses = record.pices;
    bonus = put;
  } else if (record.type == BasicBonus::BONUS_TYPE_MAGNET) {
    auto magnet = std::make_shared<MagnetBonus>();
    magnet->remainBonuses = record.pices;
    bonus = magnet;
  } else if (record.type == BasicBonus::BONUS_TYPE_SUPER_HINT) {
    auto hint = std::make_shared<SuperHintBonus>();
    hint->duration = record.duration;
    bonus = hint;
  } else if (record.type == BasicBonus::BONUS_TYPE_TIME) {
    auto time = std::make_shared<TimeBonus>();
    time->duration = record.bonus_time;
    bonus = time;
  } else {
    return nullptr;
  }
  // onBubbleClicked picks its branch, and the cast that goes with it, by this value, so it must
  // match the class created above.
  bonus->type = record.type;
  return bonus;
}

}  // namespace

void GamePlayView::resetBubbles() {
  // The shared record is stored along with the pointer into its list, because the raw pointer is
  // good only as long as the record lives.
  bubblesLevel_ = ImagePrepairUtil::getPreparedObject();
  bubblesToShow = bubblesLevel_ ? &bubblesLevel_->bubbles : nullptr;
  if (bubblesToShow)
    for (BubbleRecord& record : *bubblesToShow) record.shown = false;
}

void GamePlayView::releaseDueBubbles(double secondsLeft, TimeClass& countdown) {
  if (!bubblesToShow) return;
  // Records are timed from the start of the run while the tick reports what is left: with 60
  // seconds to reach and 45 left, 15 have been counted, and records timed at 15 or less are due.
  const double counted = countdown.secondsToReach - secondsLeft;
  for (BubbleRecord& record : *bubblesToShow) {
    if (record.shown || record.time > counted) continue;
    // Marked before the bonus is made, so a record of an unknown type is passed over once and not
    // looked up again at each tick.
    record.shown = true;
    const auto bonus = bonusOf(record);
    if (!bonus) continue;
    auto bubble = std::make_shared<BubbleEffect>(bonus);
    bubble->setName("bubble");
    addChild(bubble);
    // addOnce limits a bubble to a single bonus, however often it is tapped.
    bubble->onBubbleClicked.addOnce(this, [this](std::shared_ptr<BasicBonus> popped) { onBubbleClicked(popped); });
    bubblesVisible.push_back(bubble);
  }
}

void GamePlayView::onBubbleClicked(const std::shared_ptr<BasicBonus>& bonus) {
  if (!gameEngine) return;
  gameEngine->displayAmazingEffect();
  TimeClass& countdown = *gameEngine->timer_reference;
  if (bonus->type == BasicBonus::BONUS_TYPE_SUPER_HINT) {
    // Seconds become milliseconds to match the countdown's elapsed time.
    const double duration = static_cast<const SuperHintBonus&>(*bonus).duration * 1000;
    // A hint taken while another runs extends it: an end at 20000 with 5 more seconds moves to
    // 25000. With none running, 5 seconds taken at 12000 end at 17000.
    if (superHintTimeUntilElapsed != 0) {
      superHintTimeUntilElapsed += duration;
    } else {
      superHintTimeUntilElapsed = duration + countdown.getElapsedTime();
    }
    if (!superHintBitmap) {
      superHintBitmap = levelPictureImage();
      superHintBitmap->setName("superHintBitmap");
      superHintBitmap->setAlpha(0);
      tween::to(superHintBitmap, {{"alpha", SUPER_HINT_ALPHA}}, {.duration = SUPER_HINT_FADE_SECONDS});
    } else if (superHintFading_) {
      // A hint granted while the last one fades out is kept: the new tween
      // takes over from the fade, whose end then never comes.
      superHintFading_ = false;
      tween::to(superHintBitmap, {{"alpha", SUPER_HINT_ALPHA}}, {.duration = SUPER_HINT_FADE_SECONDS});
    }
    // Index 0 keeps the picture beneath the view's other children. The super hint is handled
    // wholly here and does not go on to activateBonus.
    addChildAt(superHintBitmap, 0);
    return;
  }
  if (bonus->type == BasicBonus::BONUS_TYPE_TIME)
    countdown.increeseTiemLimit(static_cast<const TimeBonus&>(*bonus).duration);
  gameEngine->activateBonus(bonus);
}

void GamePlayView::expireSuperHint(TimeClass& countdown) {
  // Called at every tick, so the fading flag is what keeps the fade from being started again while
  // it runs.
  if (superHintTimeUntilElapsed == 0 || superHintFading_ || !superHintBitmap) return;
  if (countdown.getElapsedTime() < superHintTimeUntilElapsed) return;
  superHintFading_ = true;
  // The tween holds the view weakly, so a fade still running does not keep a dropped view alive.
  const std::weak_ptr<DisplayObject> self = weak_from_this();
  tween::to(superHintBitmap, {{"alpha", 0}}, {.duration = SUPER_HINT_FADE_SECONDS, .onComplete = [self] {
                                                if (auto view = std::static_pointer_cast<GamePlayView>(self.lock()))
                                                  view->clearSuperHint();
                                              }});
}

void GamePlayView::clearSuperHint() {
  if (superHintBitmap) {
    // The tween goes before the picture does, so that no fade keeps working on a picture already
    // taken down.
    tween::removeTweens(superHintBitmap.get());
    superHintBitmap->removeFromParent(true);
    superHintBitmap = nullptr;
  }
  superHintFading_ = false;
  superHintTimeUntilElapsed = 0;
}

void GamePlayView::destroyBubbles() {
  // destroy() takes each bubble off the screen; the list keeps them alive meanwhile.
  const auto bubbles = bubblesVisible;
  for (const auto& bubble : bubbles) bubble->destroy();
  // Popped bubbles stay in the list until here, so destroy() reaches them as well as those still
  // floating.
  bubblesVisible.clear();
}

// Ends the use of the level's record: the raw pointer is dropped before the record that owns its
// list. restartBubbles keeps both, so the same records can come due again.
void GamePlayView::clearBubbles() {
  destroyBubbles();
  bubblesToShow = nullptr;
  bubblesLevel_ = nullptr;
}

void GamePlayView::restartBubbles() {
  clearSuperHint();
  destroyBubbles();
  if (bubblesToShow)
    for (BubbleRecord& record : *bubblesToShow) record.shown = false;
}

}  // namespace game
