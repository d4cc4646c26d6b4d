#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/draw/pixel_buffer.h"
#include "core/scene/sod.h"

namespace brisvale::TerrainArt {

// The columns of a grass strip `width` pixels wide: soil depth, turf rows,
// sampled cells and palette, left to right.
std::vector<Column> sodColumns(int32_t width, uint64_t seed, bool ground,
                               std::span<const double> growth, std::span<const double> health);

// Paints turf, soil and plants into the buffer, in order: soil, pebbles, turf
// and ledge sides, hanging vines (never on the ground), grass tufts and
// cracks, flowers and mushrooms. Colours follow the cells' health and growth;
// the sway of vines, tufts and flowers follows the clock (seconds).
void paintSod(PixelBuffer& buffer, uint64_t seed, bool ground, std::span<const double> growth,
              std::span<const double> health, double clock);

}  // namespace brisvale::TerrainArt
