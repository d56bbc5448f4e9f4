#include "game/utils/SimulatorButton.h"

#include "game/assets/AssetsManager.h"
#include "vector/Stage.h"

namespace game {

std::shared_ptr<SimulatorButton> SimulatorButton::attach(const vec::DisplayObjectPtr& clip) {
  auto feedback = std::make_shared<SimulatorButton>(clip);
  feedback->listen();
  return feedback;
}

SimulatorButton::SimulatorButton(const vec::DisplayObjectPtr& clip)
    : scaleFactor(clip->scaleX()), clip_(clip), recordedX_(clip->x()), recordedY_(clip->y()) {}

void SimulatorButton::listen() {
  const auto clip = clip_.lock();
  // The listeners hold the feedback: nothing else does.
  const auto self = shared_from_this();
  clip->addEventListener("mouseDown", this, [self](core::Event&) { self->handleMouseDown(); });
  // A release anywhere counts, so it is heard on the stage.
  releaseSource_ = AssetsManager::realStage;
  if (releaseSource_)
    releaseSource_->addEventListener("mouseUp", this, [self](core::Event&) { self->handleMouseUp(); });
  clip->addEventListener("removedFromStage", this, [self](core::Event&) { self->detach(); });
}

void SimulatorButton::handleMouseDown() {
  const auto clip = clip_.lock();
  if (!clip) return;
  const double pressed = scaleFactor * selectScaleFactor;
  clip->setScaleX(pressed);
  clip->setScaleY(pressed);
  // Shrinks about the centre of the bounds of a clip whose origin is its top-left corner.
  clip->setX(recordedX_ + clip->width() * (1 / selectScaleFactor - 1) / 2);
  clip->setY(recordedY_ + clip->height() * (1 / selectScaleFactor - 1) / 2);
}

void SimulatorButton::handleMouseUp() {
  const auto clip = clip_.lock();
  if (!clip) return;
  clip->setScaleX(scaleFactor);
  clip->setScaleY(scaleFactor);
  clip->setX(recordedX_);
  clip->setY(recordedY_);
}

void SimulatorButton::detach() {
  // Keeps this alive until the end of the call, which drops the listeners holding it.
  const auto self = shared_from_this();
  if (const auto clip = clip_.lock()) {
    clip->removeEventListener("mouseDown", this);
    clip->removeEventListener("removedFromStage", this);
  }
  if (releaseSource_) releaseSource_->removeEventListener("mouseUp", this);
  releaseSource_ = nullptr;
  clip_.reset();
}

}  // namespace game
