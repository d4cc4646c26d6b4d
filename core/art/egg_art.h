#pragma once

#include "core/scene/context.h"

namespace brisvale::FaunaArt {

// Draws the dragon egg standing on the origin. Its wobble follows the clock
// (seconds) and grows with the hatch progress, clamped to 0 to 1; clock 0 and
// progress 0 give a still egg.
void drawEgg(CGContext& context, double clock, double progress);

}  // namespace brisvale::FaunaArt
