#pragma once

#include "display/Sprite.h"

namespace gpu {

// The root of the drawn tree, in logical units. Only objects under a stage
// get the per-frame event.
class Stage : public Sprite {
 public:
  Stage(double width, double height) : stageWidth_(width), stageHeight_(height) {}

  double stageWidth() const { return stageWidth_; }
  double stageHeight() const { return stageHeight_; }
  void setStageSize(double width, double height) {
    stageWidth_ = width;
    stageHeight_ = height;
  }

  // Sends the per-frame event to the objects on stage, parents first, over
  // a snapshot taken now: a listener removed, or an object disposed or taken
  // off the stage, before its turn is skipped; listeners added meanwhile
  // start with the next frame.
  void advanceFrame();

  // Touches that hit nothing else land on the stage.
  DisplayObject* hitTest(Point local) override;

 protected:
  Stage* asStage() override { return this; }

 private:
  double stageWidth_;
  double stageHeight_;
};

using StagePtr = std::shared_ptr<Stage>;

}  // namespace gpu
