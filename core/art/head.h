#pragma once

#include "core/art/figure.h"

namespace brisvale::FaunaArt {

// The head in the figure's frame, the head transform already applied: species
// features, outline, markings, forehead star, cheeks, eyes, nose and mouth.
void drawHead(const Figure& figure);

// The ear tilt for the figure's mood, pose and state, radians.
double earAngle(const Figure& figure);

// The features, each in its own frame with its root near the origin.
void drawHorn(const Figure& figure);        // one dragon horn, by stage
void drawDragonEar(const Figure& figure);   // one dragon ear fin, by stage
void drawRabbitEar(const Figure& figure);   // one rabbit ear
void drawPointedEar(const Figure& figure);  // one fox or wolf ear
void drawAntler(const Figure& figure);      // one deer antler
void drawDeerEar(const Figure& figure);     // one deer ear
void drawSheepEar(const Figure& figure);    // one sheep ear
void drawSheepHorn(const Figure& figure);   // one curled sheep horn

// One cheek blush centred at (x, y) with half width w; faded when upset.
void drawBlush(double x, double y, double w, const Figure& figure);
// One eye centred at (x, y) in head coordinates, with its brow, by mood. An
// eye at x 16 or beyond is the far eye and mirrors its slanted shapes.
void drawEye(double x, double y, double size, const Figure& figure);

// The eyelid blink of the head, 0 open to 1 shut: a short blink every 4.35 s
// of a slightly wavering clock.
double eyelidClosure(double clock);

}  // namespace brisvale::FaunaArt
