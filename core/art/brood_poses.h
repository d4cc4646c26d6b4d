#pragma once

#include "core/art/figure.h"
#include "core/world/brood.h"

namespace brisvale::FaunaArt {

// The hero dragon performing a brood act `actTime` seconds after it began
// (negative taken as 0), feet at the origin. Acts without a pose of their own
// draw the plain figure; guardEgg draws nothing here.
void drawBroodAct(double actTime, BroodAct act, const Figure& figure);
// A clod of sod with a leaf at (x, y), turned by `angle`.
void drawSprig(double x, double y, double angle, const Figure& figure);
// Two small fangs hanging at (x - 3.6, y) and (x + 3.6, y).
void drawSpikePair(double x, double y, const Figure& figure);
// The dragon lying beside its egg: tail, legs, body and head, the head turned
// by `sway` in -1 to 1. The caller draws the wings and the egg.
void drawGuardingDragon(const Figure& figure, double sway);

}  // namespace brisvale::FaunaArt
