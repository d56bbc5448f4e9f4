#pragma once

#include <string>

#include "Track.h"

namespace soundgen {

// 16-bit stereo PCM WAV, rounded without dither so that runs are identical.
void writeWav(const std::string& path, const Track& track);

}  // namespace soundgen
