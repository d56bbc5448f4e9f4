#pragma once

#include "Track.h"

namespace soundgen {

struct Levels {
  double peak;          // absolute sample peak, 0..1
  double loudestWindow; // RMS of the loudest 300 ms window
};

Levels measure(const Track& track);

// Scales the track so that its loudest 300 ms sit at `windowRms`, but lowers
// it further if that would put a peak above `maxPeak`. Effects and music get
// the same target, so no effect jumps out over the music.
void normalise(Track& track, double windowRms, double maxPeak);

// Fades a one-shot sound in over `inSeconds` and out over `outSeconds`, so
// neither a drum onset at its first sample nor a reverb tail cut by the
// file's end clicks.
void fadeEdges(Track& track, double inSeconds, double outSeconds);

}  // namespace soundgen
