#pragma once

#include <vector>

#include "tools/art_grid.h"

namespace brisvale {

// The egg page: the egg across its hatch progress and through a wobble burst,
// the egg in the nest by wool, the nest tufts by count (full and front only),
// and the single pieces.
std::vector<ArtRow> eggSheetRows();
inline constexpr ArtGridStyle kEggSheetStyle{
    .cellWidth = 96, .cellHeight = 80, .originInset = 48, .groundInset = 14};

}  // namespace brisvale
