#include "host/canvas/mask_region.h"

#include <gtest/gtest.h>

#include "host/canvas/heap_surface.h"

namespace brisvale {
namespace {

TEST(MaskRegion, EmptyMaskHasNoRuns) {
  HeapSurface mask(4, 2);
  std::vector<RunRect> runs{{1, 1, 2, 2}};
  findMaskRuns(mask, runs);
  EXPECT_TRUE(runs.empty());
}

}  // namespace
}  // namespace brisvale
