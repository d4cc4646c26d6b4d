#pragma once

#include <cstdint>

#include "core/scene/pixel_buffer.h"

namespace brisvale::TerrainArt {

// Paints a row of stone blocks below the surface line of the buffer (and a few
// pebbles above it), varied by the seed. The ground's strip is 12 rows deep
// everywhere; a ledge's tapers at both ends.
void paintRockStrip(PixelBuffer& buffer, uint64_t seed, bool ground);

}  // namespace brisvale::TerrainArt
