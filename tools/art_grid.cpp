/*
 * Lays out labelled rows of art cells on one page and paints them, y up. The painter takes its
 * page from the same bounds function that callers can size a surface with, so both agree on the
 * margins. Guide lines and caption go down before each cell's own art, which therefore paints over
 * them.
 */
#include "tools/art_grid.h"

#include <algorithm>

#include "core/draw/text.h"

namespace brisvale {
namespace {

constexpr uint32_t kPageColour = 0xEEF3E6;
constexpr uint32_t kInk = 0x1D2B3A;

double rowHeight(const ArtGridStyle& style) { return style.cellHeight + kArtGridCaptionHeight; }

}  // namespace

// Leaves its line width and stroke colour set on the context.
void strokeSegment(CGContext& ctx, CGPoint from, CGPoint to, uint32_t colour, double width) {
  ctx.setLineWidth(width);
  ctx.setStrokeColor(CGColor::fromHex(colour));
  ctx.beginPath();
  ctx.move(from);
  ctx.drawOp(DrawOp::lineTo, to.x, to.y);
  ctx.strokePath();
}

CGRect artGridBounds(const std::vector<ArtRow>& rows, const ArtGridStyle& style) {
  // The longest row sets the width; with the default style, 2 rows of at most 3 cells give 428 x
  // 262.
  size_t columns = 0;
  for (const ArtRow& row : rows) columns = std::max(columns, row.cells.size());
  return {0, 0, kArtGridLabelWidth + static_cast<double>(columns) * style.cellWidth + 8,
          kArtGridHeadingHeight + static_cast<double>(rows.size()) * rowHeight(style) + 8};
}

void drawArtGrid(CGContext& ctx, const std::vector<ArtRow>& rows, const ArtGridStyle& style) {
  const CGRect page = artGridBounds(rows, style);
  ctx.setFillColor(CGColor::fromHex(kPageColour));
  ctx.beginPath();
  ctx.addRect(page);
  ctx.fillPath();

  const double top = page.height - kArtGridHeadingHeight;
  for (size_t r = 0; r < rows.size(); ++r) {
    // Row 0 is topmost; the last row's bottom lands at 8, the lower margin.
    const double rowTop = top - static_cast<double>(r) * rowHeight(style);
    const double bottom = rowTop - rowHeight(style);
    const double ground = bottom + style.groundInset;
    drawString(ctx, rows[r].label, 6, ground + 30, 11, kInk, true, TextAlign::left,
               kArtGridLabelWidth - 8);
    for (size_t c = 0; c < rows[r].cells.size(); ++c) {
      const ArtCell& cell = rows[r].cells[c];
      const double left = kArtGridLabelWidth + static_cast<double>(c) * style.cellWidth;
      const double originX = left + style.originInset;
      strokeSegment(ctx, {left + 2, ground}, {left + style.cellWidth - 2, ground}, 0x8FA67A, 0.8);
      strokeSegment(ctx, {originX, ground - 5}, {originX, ground + 5}, 0xC0392B, 0.8);
      strokeSegment(ctx, {left, bottom}, {left, rowTop}, 0xD4DCCB, 0.6);
      drawString(ctx, cell.caption, left + style.cellWidth / 2, rowTop - 11, 9, kInk, false,
                 TextAlign::center, style.cellWidth - 4);
      // Without the save and restore, each cell's translation would add to the previous one's.
      ctx.saveGState();
      ctx.translateBy(originX, ground);
      cell.draw(ctx);
      ctx.restoreGState();
    }
  }
}

}  // namespace brisvale
