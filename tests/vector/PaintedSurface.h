#pragma once

#include "media/Bitmap.h"
#include "vector/Stage.h"

// What a classic stage's drawn areas add up to, kept as the GPU overlay
// keeps them: each area's pixels in their place on a stage-sized picture.
struct PaintedSurface {
  explicit PaintedSurface(const vec::Stage& stage) : pixels(stage.stageWidth(), stage.stageHeight(), true, 0) {}

  bool render(vec::Stage& stage) {
    return stage.render([this](const core::Rect& area, const media::Bitmap& drawn) {
      pixels.copyPixels(drawn, drawn.rect(), {area.x, area.y});
    });
  }

  media::Bitmap pixels;
};
