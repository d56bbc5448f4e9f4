#pragma once

#include "Track.h"

namespace soundgen {

struct Note {
  double start = 0;   // seconds
  double freq = 440;  // Hz; drums take it as their tuning
  double length = 0;  // seconds held
  double gain = 1;
  float pan = 0;
};

using Instrument = void (*)(Track&, const Note&);

// Pitched voices: small additive, FM and subtractive models.
void flute(Track&, const Note&);
void whistle(Track&, const Note&);
void clarinet(Track&, const Note&);
void pluck(Track&, const Note&);
void mandolin(Track&, const Note&);
void marimba(Track&, const Note&);
void bell(Track&, const Note&);
void epiano(Track&, const Note&);
void pad(Track&, const Note&);
void bass(Track&, const Note&);
void sawLead(Track&, const Note&);
void brass(Track&, const Note&);

// Percussion.
void kick(Track&, const Note&);
void snare(Track&, const Note&);
void hat(Track&, const Note&);
void shaker(Track&, const Note&);
void crash(Track&, const Note&);
void taiko(Track&, const Note&);
void woodTick(Track&, const Note&);

}  // namespace soundgen
