#pragma once

#include "Track.h"

namespace soundgen {

// The game's looping music, each a seamless loop of 30-90 s.
Track menuTheme();
Track introInstrumental();
Track song1();
Track song2();
Track song3();
Track song4();
Track song5();
Track song6();
Track song7();
Track intense();

}  // namespace soundgen
