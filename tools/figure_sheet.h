#pragma once

#include <cstdint>

#include "core/draw/context.h"

namespace brisvale {

// The figure page in user units (y up): one row per species and growth stage;
// columns for the nine poses, the ten moods, tired, upset, flight without
// wings, spread wings on a short tail, and the idle look-up and the eyelid
// blink at their peaks.
inline constexpr double kFigureCellWidth = 118;
inline constexpr double kFigureCellHeight = 112;
inline constexpr int32_t kFigureSheetColumns = 25;
inline constexpr int32_t kFigureSheetRows = 18;
inline constexpr double kFigureLabelWidth = 70;
inline constexpr double kFigureHeadingHeight = 24;
inline constexpr double kFigureSheetWidth =
    kFigureLabelWidth + kFigureSheetColumns * kFigureCellWidth + 8;
inline constexpr double kFigureSheetHeight =
    kFigureHeadingHeight + kFigureSheetRows * kFigureCellHeight + 8;

// The ground line of a cell lies this far above the cell's bottom edge, and
// the figure's origin this far from its left edge.
inline constexpr double kFigureGroundInset = 22;
inline constexpr double kFigureOriginInset = 56;

// Draws the whole page through the vector figure rig.
void drawFigureSheet(CGContext& ctx);

}  // namespace brisvale
