#include "host/canvas/mask_region.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/canvas/heap_surface.h"
#include "host/canvas/hit_masks.h"

namespace brisvale {
namespace {

// A mask from rows of '#' (mask pixel) and '.' (transparent).
HeapSurface maskOf(const std::vector<std::string>& rows) {
  HeapSurface mask(static_cast<int32_t>(rows[0].size()), static_cast<int32_t>(rows.size()));
  for (size_t y = 0; y < rows.size(); ++y)
    for (size_t x = 0; x < rows[y].size(); ++x)
      if (rows[y][x] == '#') mask.pixels()[y * rows[0].size() + x] = kMaskPixel;
  return mask;
}

TEST(MaskRuns, EveryMaximalRunOfARowIsOneRectangle) {
  struct Case {
    std::vector<std::string> rows;
    std::vector<RunRect> runs;
  };
  const Case cases[] = {
      {{"......"}, {}},
      {{".##.#."}, {{1, 0, 3, 1}, {4, 0, 5, 1}}},  // two blobs in a row
      {{"######"}, {{0, 0, 6, 1}}},                // edge to edge
      {{"#....#", "..##..", "......", "##...."},
       {{0, 0, 1, 1}, {5, 0, 6, 1}, {2, 1, 4, 2}, {0, 3, 2, 4}}},
  };
  for (const Case& c : cases) {
    std::vector<RunRect> runs{{9, 9, 9, 9}};  // replaced, not appended to
    findMaskRuns(maskOf(c.rows), runs);
    EXPECT_EQ(runs, c.runs) << c.rows[0];
  }
  // Any non-zero pixel counts, not only the mask value.
  HeapSurface painted(3, 1);
  painted.pixels()[1] = 0x00000001u;
  std::vector<RunRect> runs;
  findMaskRuns(painted, runs);
  EXPECT_EQ(runs, (std::vector<RunRect>{{1, 0, 2, 1}}));
  // An empty surface has no runs.
  findMaskRuns(HeapSurface(), runs);
  EXPECT_TRUE(runs.empty());
}

TEST(MaskRuns, RegionDataIsAHeaderAndTheRectangles) {
  std::vector<uint32_t> data{7, 7, 7};
  fillRegionData(std::vector<RunRect>{{1, 0, 3, 1}, {4, 2, 5, 3}}, 640, 120, data);
  const std::vector<uint32_t> expected{32, 1, 2, 32, 0, 0, 640, 120,  // header
                                       1,  0, 3, 1,  4, 2, 5,   3};
  EXPECT_EQ(data, expected);
  EXPECT_EQ(data.size() * 4, kRegionHeaderBytes + 2 * kRegionRectBytes);
}

TEST(MaskRuns, ARegionIsBuiltOnlyWhenTheRunsChange) {
  MaskRegion region;
  std::vector<std::vector<uint32_t>> applied;
  bool accept = true;
  const ApplyRegion apply = [&](std::span<const uint32_t> data) {
    applied.emplace_back(data.begin(), data.end());
    return accept;
  };
  const HeapSurface first = maskOf({".##.", "...."});
  EXPECT_TRUE(updateMaskRegion(first, region, apply));
  EXPECT_TRUE(updateMaskRegion(first, region, apply));
  ASSERT_EQ(applied.size(), 1u);  // the same mask twice: one region
  EXPECT_EQ(applied[0][2], 1u);   // one rectangle
  EXPECT_EQ(region.appliedRuns, (std::vector<RunRect>{{1, 0, 3, 1}}));

  // An all-transparent mask: false, no region call, the old shape is kept.
  EXPECT_FALSE(updateMaskRegion(maskOf({"....", "...."}), region, apply));
  EXPECT_EQ(applied.size(), 1u);
  EXPECT_EQ(region.appliedRuns, (std::vector<RunRect>{{1, 0, 3, 1}}));

  // A refused region is not taken as applied, so the next frame tries again.
  const HeapSurface moved = maskOf({"....", "##.#"});
  accept = false;
  EXPECT_FALSE(updateMaskRegion(moved, region, apply));
  EXPECT_EQ(region.appliedRuns, (std::vector<RunRect>{{1, 0, 3, 1}}));
  accept = true;
  EXPECT_TRUE(updateMaskRegion(moved, region, apply));
  ASSERT_EQ(applied.size(), 3u);
  EXPECT_EQ(region.appliedRuns, (std::vector<RunRect>{{0, 1, 2, 2}, {3, 1, 4, 2}}));
}

}  // namespace
}  // namespace brisvale
