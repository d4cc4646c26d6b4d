#pragma once

#include "core/art/figure.h"

namespace brisvale::FaunaArt {

// The head transform about its pivot (11, 42): offset, turn and scale.
struct HeadPlacement {
  double x = 0;
  double y = 0;
  double turn = 0;
  double scale = 1;
};

// The head transform for the figure's pose, tiredness, mood and stage.
HeadPlacement headPlacement(const Figure& figure);

// The body's vertical offset: the bob, 5 more when falling or dragged.
double bodyLift(const Figure& figure);
// The whole-figure tilt about (0, 53), radians.
double figureTilt(const Figure& figure);

// Draws the whole creature of the record in its pose, feet at the origin,
// facing +x: tail, wings, legs, body, then the head, stun stars and the sleep
// "Z". Saves and restores balance; the context's colours come back.
void drawFigure(const Figure& figure);

}  // namespace brisvale::FaunaArt
