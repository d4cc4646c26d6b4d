#pragma once

#include "core/art/figure.h"

namespace brisvale::FaunaArt {

// The sine oscillators that animate a figure; each reads only the record.

// Vertical body bob of the walk, run and flight cycles; 0 in other poses.
double bob(const Figure& figure);
// The idle look-up, 0 to 1: a short lift every 5.6 s, only in calm idle.
double blink(const Figure& figure);
// Breathing, -1 to 1; slower asleep, faster for smaller stages.
double breath(const Figure& figure);
// Jaw opening while eating, 0 to 1; 0 in other poses.
double chew(const Figure& figure);
// The wing beat rate of flight at the figure's stage, radians a second.
double flightBeatRate(const Figure& figure);
// Wing beat, -1 to 1, at the flight rate when flying or spread.
double flapWave(const Figure& figure);

}  // namespace brisvale::FaunaArt
