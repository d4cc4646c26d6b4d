#pragma once

#include <vector>

#include "tools/art_grid.h"

namespace brisvale {

// The brood page: every act of the hero dragon at act times across its
// phases, at each growth stage, scaled about the act's pivot as the scene
// does, and the guarding dragon beside its egg.
std::vector<ArtRow> broodSheetRows();
inline constexpr ArtGridStyle kBroodSheetStyle{
    .cellWidth = 120, .cellHeight = 112, .originInset = 56, .groundInset = 16};

}  // namespace brisvale
