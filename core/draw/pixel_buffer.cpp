/*
 * Paints clipped, opaque pixels into a row-major buffer; fillRun sends its pixels through
 * setPixel.
 */
#include "core/draw/pixel_buffer.h"

#include "core/draw/image.h"

namespace brisvale {

PixelBuffer::PixelBuffer(int32_t width, int32_t height, int32_t baseline)
    : width(width),
      height(height),
      baseline(baseline),
      pixels(CGImage::byteCount(width, height) / 4, 0) {}

void PixelBuffer::setPixel(uint32_t color, int32_t x, int32_t y) {
  // 64-bit row arithmetic: baseline - y may lie far outside int32.
  const int64_t row = int64_t{baseline} - y;
  if (x < 0 || x >= width || row < 0 || row >= height) return;
  // The forced alpha keeps painted black distinct from a transparent 0.
  pixels[static_cast<size_t>(row * width + x)] = color | 0xFF000000u;
}

void PixelBuffer::fillRun(int32_t x, int32_t y, int32_t count, uint32_t color) {
  // The 64-bit counter keeps x + k from overflowing. A count of 0 or less paints nothing.
  for (int64_t k = 0; k < count; ++k) {
    const int64_t column = x + k;
    if (column >= width) return;
    if (column >= 0) setPixel(color, static_cast<int32_t>(column), y);
  }
}

}  // namespace brisvale
