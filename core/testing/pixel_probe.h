#pragma once

#include <cstdint>
#include <optional>

#include "core/draw/pixel_buffer.h"

namespace brisvale {

// The colour 0xRRGGBB painted at (x, y) of a buffer, or absent where the pixel
// is transparent or outside the buffer.
inline std::optional<uint32_t> pixelAt(const PixelBuffer& buffer, int32_t x, int32_t y) {
  const int64_t row = int64_t{buffer.baseline} - y;
  if (x < 0 || x >= buffer.width || row < 0 || row >= buffer.height) return std::nullopt;
  const uint32_t word = buffer.pixels[static_cast<size_t>(row * buffer.width + x)];
  if (word == 0) return std::nullopt;
  return word & 0xFFFFFFu;
}

}  // namespace brisvale
