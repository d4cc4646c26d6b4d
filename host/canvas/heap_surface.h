#pragma once

#include <cstdint>
#include <vector>

#include "host/canvas/pixel_surface.h"

namespace brisvale {

// A PixelSurface in ordinary memory: the render target of tests, tools and
// benchmarks.
class HeapSurface final : public PixelSurface {
 public:
  HeapSurface() = default;
  // An all-transparent surface; the size must be allowed.
  HeapSurface(int32_t width, int32_t height);

  bool resize(int32_t width, int32_t height) override;
  // The pixel at column x, row y (both inside the surface).
  uint32_t at(int32_t x, int32_t y) const;

 private:
  std::vector<uint32_t> buffer_;
};

}  // namespace brisvale
