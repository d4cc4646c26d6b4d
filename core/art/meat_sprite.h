#pragma once

#include <cstdint>

#include "core/art/sprite_canvas.h"
#include "core/draw/context.h"
#include "core/draw/image.h"

namespace brisvale::FaunaArt {

// Cache key of the plain piece of meat; the golden piece uses the four keys
// from specialMeatKey on, one per twinkle frame.
inline constexpr int32_t plainMeatKey = 1;
inline constexpr int32_t specialMeatKey = 10;

// Paints the drumstick into an empty canvas: the plain piece, or the golden
// one with its twinkle frame (0 to 3; fatal outside when special).
void paintMeat(bool special, int32_t twinkle, SpriteCanvas& canvas);

// The meat frame at this time (the golden piece twinkles five times a second;
// the plain one ignores the time), from the shared cache or painted on a miss.
CGImage meatFrame(double time, bool special);

// Draws the meat frame into (-40, 0, 80, 60) of the current transform.
void drawMeat(CGContext& ctx, double time, bool special);

}  // namespace brisvale::FaunaArt
