#pragma once

#include "core/art/figure.h"

namespace brisvale::FaunaArt {

// The parts below the head, each under its own saved transform, in the
// figure's frame.

// The tail from its root at (-12, 15), by species.
void drawTail(const Figure& figure);
// One wing at the shoulder. With `computed` set the angle follows the pose,
// else `angle` is used; sx and sy multiply the wing's own scale.
void drawWing(bool far, double angle, bool computed, double sx, double sy, const Figure& figure);
// One hind leg standing on the ground (drawn outside the body bob).
void drawLegA(bool far, const Figure& figure);
// One foreleg hanging from the chest. With `computed` clear, `angle` replaces
// the swing.
void drawLegB(bool far, double angle, bool computed, const Figure& figure);
// Torso, wool, chest patch and species marks.
void drawBody(const Figure& figure);

}  // namespace brisvale::FaunaArt
