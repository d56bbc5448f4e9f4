#pragma once

#include <functional>
#include <memory>
#include <string>

#include "display/DisplayObject.h"
#include "tween/Juggler.h"

namespace game {

// Tweens the alpha or the y of an object of the GPU tree on the current
// juggler; a newer tween of the same property takes over from it.
inline void tweenDisplay(const gpu::DisplayObjectPtr& object, const std::string& property, double target,
                         tween::Options options) {
  gpu::DisplayObject* raw = object.get();
  tween::Property p{property, nullptr, nullptr, target};
  if (property == "alpha") {
    p.get = [raw] { return raw->alpha(); };
    p.set = [raw](double v) { raw->setAlpha(v); };
  } else {
    p.get = [raw] { return raw->y(); };
    p.set = [raw](double v) { raw->setY(v); };
  }
  tween::Juggler::current().add(raw, object, {std::move(p)}, std::move(options));
}

}  // namespace game
