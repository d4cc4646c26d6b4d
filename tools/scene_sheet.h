#pragma once

#include <vector>

#include "tools/art_grid.h"

namespace brisvale {

// The scene page: small worlds staged for what a short run rarely shows:
// nests by size, the egg loose, held, guarded and carried, the shell, the
// succession at several moments, every spark, the bubbles, and every talent
// mark and activity.
std::vector<ArtRow> sceneSheetRows();
inline constexpr ArtGridStyle kSceneSheetStyle{
    .cellWidth = 190, .cellHeight = 200, .originInset = 95, .groundInset = 28};

}  // namespace brisvale
