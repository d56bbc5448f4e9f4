#pragma once

#include "Track.h"

namespace soundgen {

// A small stereo room (parallel combs into series allpasses). On a looping
// track the room runs over the loop twice and keeps the second pass, so the
// tail of the end already rings under the start.
void addReverb(Track& track, double wet, double roomSize = 0.82);

}  // namespace soundgen
