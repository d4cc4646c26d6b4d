#include "host/canvas/mask_region.h"

namespace brisvale {

void findMaskRuns(const PixelSurface&, std::vector<RunRect>& runs) { runs.clear(); }

void fillRegionData(std::span<const RunRect>, int32_t, int32_t, std::vector<uint32_t>& data) {
  data.clear();
}

bool updateMaskRegion(const PixelSurface&, MaskRegion&, const ApplyRegion&) { return false; }

}  // namespace brisvale
