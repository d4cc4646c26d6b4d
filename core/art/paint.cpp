/*
 * Paints paths through the context held by the figure. The flat fill and the shaded fill share one
 * route, which ends in strokeIn for the outline. Filling, clipping and stroking each use up the
 * context's current path, so it is added again before each of them.
 */
#include "core/art/paint.h"

namespace brisvale::FaunaArt {

void fillShaded(const CGMutablePath& path, uint32_t top, double width,
                std::optional<uint32_t> outline, std::optional<uint32_t> bottom,
                const Figure& figure) {
  CGContext& ctx = figure.ctx;
  if (!bottom || *bottom == top) {
    ctx.setFillColor(CGColor::fromHex(top));
    ctx.addPath(path);
    ctx.fillPath();
  } else {
    // The clip lasts until the restore. Stroking before that would cut off the outer half of the
    // outline.
    ctx.saveGState();
    ctx.addPath(path);
    ctx.clip();
    const CGRect box = path.boundingBox();
    const CGColor upper = CGColor::fromHex(top);
    const CGColor lower = CGColor::fromHex(*bottom);
    const auto gradient = CGGradient::init(
        {upper.srgbRed, upper.green, upper.blue, 1, lower.srgbRed, lower.green, lower.blue, 1},
        std::nullopt, 2);
    const double middle = box.x + box.width / 2;
    ctx.drawLinearGradient(*gradient, {middle, box.y + box.height}, {middle, box.y});
    ctx.restoreGState();
  }
  if (width > 0) strokeIn(path, outline.value_or(figure.palette.outline), width, figure);
}

void fillFlat(const CGMutablePath& path, uint32_t color, double width, const Figure& figure) {
  fillShaded(path, color, width, std::nullopt, std::nullopt, figure);
}

void strokeIn(const CGMutablePath& path, uint32_t color, double width, const Figure& figure) {
  CGContext& ctx = figure.ctx;
  ctx.setLineWidth(width);
  ctx.setStrokeColor(CGColor::fromHex(color));
  ctx.addPath(path);
  ctx.strokePath();
}

// Points are scaled first, then rotated, then moved: with sx 2, a quarter turn and x 5, the point
// (1, 0) lands on (5, 2).
void enterFrame(CGContext& ctx, double x, double y, double angle, double sx, double sy) {
  ctx.saveGState();
  ctx.translateBy(x, y);
  ctx.rotate(angle);
  ctx.scaleBy(sx, sy);
}

}  // namespace brisvale::FaunaArt
