#pragma once

#include "core/scene/context.h"

namespace brisvale {

// The sprite sheet in user units (y up): one row per species and colour
// variant with every frame of every pose group, idle frames open-eyed then
// blinking, and a last row with the meat pieces.
inline constexpr double kSpriteSheetWidth = 40 * 84 + 8;
inline constexpr double kSpriteSheetHeight = 16 * 64 + 8;

// Draws the whole sheet through the sprite painters and the shared cache.
void drawSpriteSheet(CGContext& ctx);

}  // namespace brisvale
