#pragma once

#include <vector>

#include "tools/art_grid.h"

namespace brisvale {

// The transformation page: frames across the progress from each species to
// a dragon of each growth stage.
std::vector<ArtRow> morphSheetRows();
inline constexpr ArtGridStyle kMorphSheetStyle{
    .cellWidth = 150, .cellHeight = 124, .originInset = 75, .groundInset = 10};

}  // namespace brisvale
