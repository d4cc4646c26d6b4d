#pragma once

#include <cstdint>
#include <span>

#include "host/canvas/pixel_surface.h"

namespace brisvale {

// A mask pixel: alpha 1, colour 0. Practically invisible, yet the layered
// window takes the mouse there; 0 lets clicks through.
constexpr uint32_t kMaskPixel = 0x01000000u;
// Layer pixels at least this opaque belong to the hero's hit shape.
constexpr uint32_t kHeroMaskAlpha = 116;
// The egg mask as the core gives it: 48 columns x 55 rows, row 0 at the top.
constexpr int32_t kEggMaskColumns = 48;
constexpr int32_t kEggMaskRows = 55;

// Turns the hero's layer (width x height pixels, `stride` pixels a row) into
// its hit mask at (offsetX, offsetY) of the scene. The target is valid
// afterwards exactly when it could be sized and at least one pixel is set.
bool writeHeroMask(const uint32_t* layer, int32_t width, int32_t height, int32_t stride,
                   int32_t offsetX, int32_t offsetY, PixelSurface& target);

// Scales the egg mask of the core (`cells`, 2,640 bytes, non-zero = hit) to
// the scene's `scale`, its bottom edge at the egg's point (eggX, eggY) in
// logical units, on a scene `sceneHeight` pixels high. The target is valid
// afterwards exactly when the mask was written; a cell list of another
// length, or a size or position the target cannot take, writes nothing.
bool writeEggMask(std::span<const uint8_t> cells, double scale, double eggX, double eggY,
                  int32_t sceneHeight, PixelSurface& target);

// Whether the scene pixel (x, y), counted from the scene surface's top-left
// corner, lies on the mask of a hit surface: only while the surface is valid.
bool maskContains(const PixelSurface& surface, int32_t x, int32_t y);

}  // namespace brisvale
