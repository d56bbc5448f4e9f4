#pragma once

#include "Track.h"

namespace soundgen {

// Short effects and jingles.
Track click();           // buttons
Track bubblePop();       // a touched bubble
Track laserExplosion();  // a boss marks a piece
Track clockTicks();      // looping tick-tock for the last seconds
Track puzzleComplete();  // jingle: the picture is whole
Track bossAppears();     // jingle: a boss introduction
Track youWin();          // jingle: a level won
Track gameOver();        // jingle: time ran out

}  // namespace soundgen
