#pragma once

#include <cstdint>

#include "core/draw/pixel_buffer.h"

namespace brisvale::TerrainArt {

// The rock palette, light to dark, and the glint of wet stone.
namespace RockColors {
inline constexpr uint32_t highlight = 0xEBE6E3;
inline constexpr uint32_t light = 0xBCBFD0;
inline constexpr uint32_t pale = 0x999BB0;
inline constexpr uint32_t mid = 0x787996;
inline constexpr uint32_t shade = 0x615E7C;
inline constexpr uint32_t dark = 0x48455F;
inline constexpr uint32_t outline = 0x343047;
inline constexpr uint32_t glint = 0x9DD0DB;
}  // namespace RockColors

// Paints a row of stone blocks below the surface line of the buffer (and a few
// pebbles above it), varied by the seed. The ground's strip is 12 rows deep
// everywhere; a ledge's tapers at both ends.
void paintRockStrip(PixelBuffer& buffer, uint64_t seed, bool ground);

}  // namespace brisvale::TerrainArt
