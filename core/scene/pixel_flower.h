#pragma once

#include <cstdint>

#include "core/draw/pixel_buffer.h"

namespace brisvale::TerrainArt {

// Paints one flower standing on y = 0 at column x: a stem of `height` pixels,
// leaves and a head shifted sideways by `lean`. Type 0 is pink, 1 yellow, 2
// white (never with under-petals), any other violet. Fatal for a negative
// height.
void paintFlower(PixelBuffer& buffer, int32_t x, int32_t height, int32_t type, int32_t lean);

}  // namespace brisvale::TerrainArt
