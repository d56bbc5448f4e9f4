#pragma once

namespace tween {

// Default is a quadratic ease-out: fast at first, settling on the target.
enum class Ease { Default, Linear };

// Eased progress for linear progress t in [0, 1]; 0 and 1 map to themselves.
double applyEase(Ease ease, double t);

}  // namespace tween
