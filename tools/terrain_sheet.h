#pragma once

#include "core/draw/context.h"

namespace brisvale {

// Size of the terrain page in user units.
constexpr double kTerrainSheetWidth = 980;
constexpr double kTerrainSheetHeight = 900;

// Draws grass ledges at several health and growth states and clock times, rock
// ledges, the ground in grass and rock, and stones of several radii and ids,
// through the core's own terrain and stone art.
void drawTerrainSheet(CGContext& context);

}  // namespace brisvale
