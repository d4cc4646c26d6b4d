/*
 * Builds the two hit masks, one by thresholding a layer's alpha and one by scaling a grid of
 * cells, and tests points against the result. Both writers clear the target's valid flag first and
 * set it at the end, so an early return leaves a mask that maskContains answers with false. The
 * offsets they store are what maskContains subtracts to get from scene to mask coordinates.
 */
#include "host/canvas/hit_masks.h"

#include <cmath>

#include "core/support/checked.h"

namespace brisvale {
namespace {

// lround as a checked int32; false for values that are not finite or do not fit.
bool roundedInt32(double value, int32_t& out) {
  const double rounded = std::round(value);
  // NaN fails both comparisons, so the negated form rejects it along with the infinities.
  if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) return false;
  out = toInt32(rounded);
  return true;
}

}  // namespace

bool writeHeroMask(const uint32_t* layer, int32_t width, int32_t height, int32_t stride,
                   int32_t offsetX, int32_t offsetY, PixelSurface& target) {
  target.valid = false;
  if (layer == nullptr || !target.resize(width, height)) return false;
  target.offsetX = offsetX;
  target.offsetY = offsetY;
  uint32_t* out = target.pixels();
  bool any = false;
  for (int32_t y = 0; y < height; ++y) {
    // The layer's rows are stride pixels apart, while the mask's rows are packed at its width.
    const uint32_t* row = layer + static_cast<int64_t>(y) * stride;
    uint32_t* outRow = out + static_cast<int64_t>(y) * width;
    for (int32_t x = 0; x < width; ++x) {
      const bool hit = (row[x] >> 24) >= kHeroMaskAlpha;
      outRow[x] = hit ? kMaskPixel : 0u;
      any = any || hit;
    }
  }
  target.valid = any;
  return any;
}

bool writeEggMask(std::span<const uint8_t> cells, double scale, double eggX, double eggY,
                  int32_t sceneHeight, PixelSurface& target) {
  target.valid = false;
  if (cells.size() != static_cast<size_t>(kEggMaskColumns * kEggMaskRows)) return false;
  int32_t w = 0, h = 0, left = 0, bottomFromTop = 0;
  // With scale 2, the egg at (100, 10) and a scene 300 high: 96 x 110 pixels, left (100 - 24) x 2
  // = 152, and bottomFromTop 2 x 65 = 130, which puts the top at 170 and the bottom edge at 280,
  // 20 above the scene's lower edge.
  if (!roundedInt32(kEggMaskColumns * scale, w) || !roundedInt32(kEggMaskRows * scale, h) ||
      !roundedInt32((eggX - kEggMaskColumns / 2.0) * scale, left) ||
      !roundedInt32(scale * (eggY + kEggMaskRows), bottomFromTop))
    return false;
  // eggY counts upwards and the offset downwards, hence the subtraction; in 64 bits it cannot
  // overflow before the range check.
  const int64_t top = static_cast<int64_t>(sceneHeight) - bottomFromTop;
  if (top < INT32_MIN || top > INT32_MAX || !target.resize(w, h)) return false;
  target.offsetX = left;
  target.offsetY = static_cast<int32_t>(top);
  uint32_t* out = target.pixels();
  for (int32_t r = 0; r < h; ++r) {
    // 64-bit products: r and c go up to 32,766.
    const int64_t sourceRow = static_cast<int64_t>(r) * kEggMaskRows / h;
    for (int32_t c = 0; c < w; ++c) {
      // Rounding down keeps the index in range: at w = 72 the last column, 71, reads source column
      // 47.
      const int64_t sourceColumn = static_cast<int64_t>(c) * kEggMaskColumns / w;
      const bool hit = cells[static_cast<size_t>(sourceRow * kEggMaskColumns + sourceColumn)] != 0;
      out[static_cast<int64_t>(r) * w + c] = hit ? kMaskPixel : 0u;
    }
  }
  // Unlike the hero's mask, this one is valid even when no cell is set.
  target.valid = true;
  return true;
}

bool maskContains(const PixelSurface& surface, int32_t x, int32_t y) {
  // In 64 bits: a pointer far off screen must not wrap into the surface.
  const int64_t column = int64_t{x} - surface.offsetX;
  const int64_t row = int64_t{y} - surface.offsetY;
  if (!surface.valid || surface.pixels() == nullptr) return false;
  if (column < 0 || column >= surface.width() || row < 0 || row >= surface.height()) return false;
  return surface.pixels()[row * surface.width() + column] != 0;
}

}  // namespace brisvale
