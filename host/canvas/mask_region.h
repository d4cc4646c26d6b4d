#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "host/canvas/pixel_surface.h"

namespace brisvale {

// A rectangle of pixels from (left, top) up to, not including, (right, bottom).
struct RunRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  bool operator==(const RunRect&) const = default;
};

// The region-type value of a rectangle-list region header.
constexpr uint32_t kRegionRectangles = 1;
// Bytes of a region header, and of each rectangle after it.
constexpr uint32_t kRegionHeaderBytes = 32;
constexpr uint32_t kRegionRectBytes = 16;

// The shape of a hit mask as pixel runs, and the shape the window holds.
struct MaskRegion {
  std::vector<RunRect> runs;         // found by the latest update
  std::vector<RunRect> appliedRuns;  // the region the window holds now
  std::vector<uint32_t> regionData;  // the region description being built
};

// Replaces `runs` by the mask's runs of non-zero pixels: each maximal run on a
// row is one rectangle one pixel high; rows top to bottom, runs left to right.
void findMaskRuns(const PixelSurface& mask, std::vector<RunRect>& runs);

// Replaces `data` by a region description: a 32-byte header (its size, the
// rectangle type, the count, the list's size in bytes, and the bounds 0, 0,
// width, height) followed by the rectangles, as 32-bit words.
void fillRegionData(std::span<const RunRect> runs, int32_t width, int32_t height,
                    std::vector<uint32_t>& data);

// Gives a window the region described by the bytes; false when that failed.
using ApplyRegion = std::function<bool(std::span<const uint32_t> data)>;

// Finds the mask's runs and, when they differ from the applied ones, builds
// the region and applies it. Returns false for a mask with no run (the window
// keeps its old region) or when applying failed; true otherwise.
bool updateMaskRegion(const PixelSurface& mask, MaskRegion& region, const ApplyRegion& apply);

}  // namespace brisvale
