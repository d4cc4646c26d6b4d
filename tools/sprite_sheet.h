#pragma once

#include <cstdint>

#include "core/draw/context.h"

namespace brisvale {

// The sprite sheet in user units (y up): one row per species and colour
// variant with every frame of every pose group, idle frames open-eyed then
// blinking, and a last row with the meat pieces.
inline constexpr double kSpriteCellWidth = 84;
inline constexpr double kSpriteCellHeight = 64;
inline constexpr int32_t kSpriteSheetColumns = 40;  // the frames of every pose group
inline constexpr int32_t kSpriteSheetRows = 16;     // 5 species x 3 variants, then the meat
inline constexpr double kSpriteSheetWidth = kSpriteSheetColumns * kSpriteCellWidth + 8;
inline constexpr double kSpriteSheetHeight = kSpriteSheetRows * kSpriteCellHeight + 8;

// Draws the whole sheet through the sprite painters and the shared cache.
void drawSpriteSheet(CGContext& ctx);

}  // namespace brisvale
