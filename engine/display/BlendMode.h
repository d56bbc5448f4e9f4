#pragma once

namespace gpu {

// How an object's pixels meet what lies below. Auto takes the parent's mode,
// so a container set to Screen draws all of its children screened; there is
// no group compositing.
enum class BlendMode { Auto, Normal, Screen };

}  // namespace gpu
