#include "host/canvas/pixel_surface.h"

#include <algorithm>
#include <cstring>

namespace brisvale {

void PixelSurface::fill(uint32_t value) {
  if (pixels_ == nullptr) return;
  const int64_t count = static_cast<int64_t>(width_) * height_;
  // Clearing is every frame's first step: a value of four equal bytes (the
  // usual transparent black) goes through memset, several times faster.
  const uint32_t low = value & 0xFFu;
  if (value == low * 0x01010101u) {
    std::memset(pixels_, static_cast<int>(low), static_cast<size_t>(count) * sizeof(uint32_t));
    return;
  }
  std::fill_n(pixels_, count, value);
}

void PixelSurface::setBuffer(uint32_t* pixels, int32_t width, int32_t height) {
  pixels_ = pixels;
  width_ = pixels == nullptr ? 0 : width;
  height_ = pixels == nullptr ? 0 : height;
}

bool surfaceSizeAllowed(int32_t width, int32_t height) {
  constexpr int32_t kMaxSide = 32767;
  constexpr int64_t kMaxPixels = 96'000'000;
  return width >= 1 && width <= kMaxSide && height >= 1 && height <= kMaxSide &&
         static_cast<int64_t>(width) * height <= kMaxPixels;
}

}  // namespace brisvale
