#pragma once

#include <cstdint>
#include <vector>

namespace brisvale {

// Pixels that the terrain and stone painters write into before they become a
// CGImage. Painters address pixel (x, y) with y up from the baseline: it lives
// in row baseline - y, column x. Writes outside the buffer are dropped, so
// painters may draw past the edges.
struct PixelBuffer {
  int32_t width = 0;
  int32_t height = 0;
  int32_t baseline = 0;
  // Row-major from the top row; 0 is transparent, painted pixels are opaque.
  std::vector<uint32_t> pixels;

  PixelBuffer() = default;
  // A transparent buffer; fatal for a negative size or one whose bytes would
  // not fit in 32-bit signed sizes.
  PixelBuffer(int32_t width, int32_t height, int32_t baseline);

  // Paints the opaque colour 0xRRGGBB at (x, y); nothing outside the buffer.
  void setPixel(uint32_t color, int32_t x, int32_t y);
  // Paints `count` pixels rightwards from (x, y), each clipped alone.
  void fillRun(int32_t x, int32_t y, int32_t count, uint32_t color);
};

}  // namespace brisvale
