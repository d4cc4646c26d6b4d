/*
 * Turns a hit mask into one-pixel-high rectangles and hands them to a window as a region.
 * updateMaskRegion drives the other two functions: it scans the mask, compares the runs with those
 * last applied, and only on a difference builds the region words and calls `apply`.
 */
#include "host/canvas/mask_region.h"

namespace brisvale {

void findMaskRuns(const PixelSurface& mask, std::vector<RunRect>& runs) {
  runs.clear();
  const uint32_t* pixels = mask.pixels();
  if (pixels == nullptr) return;
  const int32_t width = mask.width(), height = mask.height();
  for (int32_t y = 0; y < height; ++y) {
    const uint32_t* row = pixels + static_cast<int64_t>(y) * width;
    int32_t x = 0;
    while (x < width) {
      while (x < width && row[x] == 0) ++x;
      if (x == width) break;
      const int32_t start = x;
      while (x < width && row[x] != 0) ++x;
      // Right and bottom are exclusive: columns 1 and 2 set on row 0 give {1, 0, 3, 1}.
      runs.push_back({start, y, x, y + 1});
    }
  }
}

void fillRegionData(std::span<const RunRect> runs, int32_t width, int32_t height,
                    std::vector<uint32_t>& data) {
  const auto count = static_cast<uint32_t>(runs.size());
  data.clear();
  // Eight header words plus four a rectangle: two runs take 16 words.
  data.reserve(kRegionHeaderBytes / 4 + runs.size() * 4);
  data.insert(data.end(), {kRegionHeaderBytes, kRegionRectangles, count, count * kRegionRectBytes,
                           0, 0, static_cast<uint32_t>(width), static_cast<uint32_t>(height)});
  for (const RunRect& r : runs)
    data.insert(data.end(), {static_cast<uint32_t>(r.left), static_cast<uint32_t>(r.top),
                             static_cast<uint32_t>(r.right), static_cast<uint32_t>(r.bottom)});
}

bool updateMaskRegion(const PixelSurface& mask, MaskRegion& region, const ApplyRegion& apply) {
  findMaskRuns(mask, region.runs);
  if (region.runs.empty()) return false;
  // A hero standing still keeps its shape: no region call at all.
  if (region.runs == region.appliedRuns) return true;
  fillRegionData(region.runs, mask.width(), mask.height(), region.regionData);
  if (!apply(region.regionData)) return false;
  // Recorded only after `apply` succeeded; a refused region still differs from appliedRuns, so the
  // next update tries it again.
  region.appliedRuns = region.runs;
  return true;
}

}  // namespace brisvale
