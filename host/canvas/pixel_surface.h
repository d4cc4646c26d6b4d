#pragma once

#include <cstdint>

namespace brisvale {

// A 32-bit pixel buffer that the renderer draws into: width x height values,
// row 0 at the top, no row padding, each value premultiplied with the bytes
// blue, green, red, alpha in memory. The Windows host backs it with a DIB
// section; HeapSurface backs it with ordinary memory.
class PixelSurface {
 public:
  virtual ~PixelSurface() = default;

  // Makes the surface exactly width x height. The pixels are kept when the
  // size is unchanged. Returns false, with the surface unchanged, for a size
  // outside surfaceSizeAllowed; on any other failure the surface ends empty.
  virtual bool resize(int32_t width, int32_t height) = 0;

  int32_t width() const { return width_; }
  int32_t height() const { return height_; }
  // Null while the surface is empty (0 x 0).
  uint32_t* pixels() const { return pixels_; }
  // Sets every pixel to `value`.
  void fill(uint32_t value);

  // For a hit surface: its top-left corner inside the scene surface, in pixels.
  int32_t offsetX = 0;
  int32_t offsetY = 0;
  // For a hit surface: it holds a mask that may be shown.
  bool valid = false;

 protected:
  // Implementations record their buffer here (null and 0 x 0 while empty).
  void setBuffer(uint32_t* pixels, int32_t width, int32_t height);

 private:
  uint32_t* pixels_ = nullptr;
  int32_t width_ = 0;
  int32_t height_ = 0;
};

// True for 1 <= width, height <= 32,767 with at most 96,000,000 pixels.
bool surfaceSizeAllowed(int32_t width, int32_t height);

// Number of bytes of width x height 32-bit pixels, computed in 64 bits.
inline int64_t pixelBytes(int32_t width, int32_t height) {
  return static_cast<int64_t>(width) * static_cast<int64_t>(height) * 4;
}

}  // namespace brisvale
