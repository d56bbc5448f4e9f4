#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "tween/Ease.h"

namespace tween {

using TweenId = uint64_t;

// One animated numeric property: how to read and write it, and its target.
// The name identifies it on its object for the overwrite rule.
struct Property {
  std::string name;
  std::function<double()> get;
  std::function<void(double)> set;
  double to = 0;
};

struct Options {
  double duration = 0;  // seconds
  double delay = 0;     // seconds before the start
  Ease ease = Ease::Default;
  std::function<void()> onStart{};     // when the delay ends; start values are read then
  std::function<void()> onUpdate{};    // after each step
  std::function<void()> onComplete{};  // after the properties reach their targets
};

}  // namespace tween
