/*
 * Keeps the stage as a plain pointer without owning it, and looks up the prompt service afresh on
 * each show.
 */
#include "game/utils/RatingPromptWrapper.h"

#include "core/Application.h"

namespace game {

void RatingPromptWrapper::initialise(vec::Stage& classicStage) { stage = &classicStage; }

void RatingPromptWrapper::instantShow() {
  core::RatingPromptService* prompt = core::Application::instance().ratingPrompt();
  if (prompt && prompt->isSupported()) prompt->show("Rate Mossbank", "If you like this game, please rate it!");
}

}  // namespace game
