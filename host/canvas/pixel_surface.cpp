#include "host/canvas/pixel_surface.h"

#include <algorithm>

namespace brisvale {

void PixelSurface::fill(uint32_t value) {
  if (pixels_ == nullptr) return;
  std::fill_n(pixels_, static_cast<int64_t>(width_) * height_, value);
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
