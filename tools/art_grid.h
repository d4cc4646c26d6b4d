#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/draw/context.h"

namespace brisvale {

// A page of labelled rows of art cells (y up). Each cell draws with its
// origin on the cell's ground line, which is marked, as is the origin.
struct ArtCell {
  std::string caption;
  std::function<void(CGContext&)> draw;
};

struct ArtRow {
  std::string label;
  std::vector<ArtCell> cells;
};

struct ArtGridStyle {
  double cellWidth = 110;
  double cellHeight = 110;
  double originInset = 55;  // the origin's distance from the cell's left edge
  double groundInset = 20;  // the ground line's height above the cell's bottom
};

inline constexpr double kArtGridLabelWidth = 90;
inline constexpr double kArtGridHeadingHeight = 6;
inline constexpr double kArtGridCaptionHeight = 14;

// A straight stroke from `from` to `to`, for the sheets' guide lines.
void strokeSegment(CGContext& ctx, CGPoint from, CGPoint to, uint32_t colour, double width);

// The page size that holds the rows.
CGRect artGridBounds(const std::vector<ArtRow>& rows, const ArtGridStyle& style);
// Paints the page background and every row of cells.
void drawArtGrid(CGContext& ctx, const std::vector<ArtRow>& rows, const ArtGridStyle& style);

}  // namespace brisvale
