/*
 * Builds each glyph as a path around the origin and strokes it between a save and a restore, so
 * the caller's transform and pen settings come back unchanged.
 */
#include "core/controller/tool_glyph.h"

#include <numbers>

#include "core/draw/path.h"

namespace brisvale {

namespace {

CGMutablePath arrow() {
  CGMutablePath p;
  p.move({0, 0});
  p.addLine({0, 10});
  p.addLine({-3, 7});
  p.move({0, 10});
  p.addLine({3, 7});
  return p;
}

CGMutablePath eraser() {
  CGMutablePath p;
  p.move({-4, -8});
  p.addLine({-10, -2});
  p.addLine({2, 10});
  p.addLine({10, 2});
  p.addLine({0, -8});
  p.closeSubpath();
  p.move({-5, 3});
  p.addLine({3, -5});
  p.move({-4, -8});
  p.addLine({10, -8});
  return p;
}

CGMutablePath undoArrow() {
  CGMutablePath p;
  p.move({-3, 9});
  p.addLine({-9, 3});
  p.addLine({-3, -3});
  p.move({-8, 3});
  p.addLine({3, 3});
  p.addQuadCurve({10, 3}, {9, -7});
  return p;
}

}  // namespace

void drawToolGlyph(CGContext& context, uint32_t color, int32_t kind) {
  if (kind < 3 || kind > 6) return;
  context.saveGState();
  context.setLineWidth(2);
  context.setRoundCap();
  context.setRoundJoin();
  context.setStrokeColor(CGColor::fromHex(color));
  switch (kind) {
    case 3:
      for (int i = 0; i < 4; ++i) {
        context.addPath(arrow());
        context.strokePath();
        // The turns add up: the arrow to (0, 10) next points to (-10, 0), and the fourth turn
        // completes the circle.
        context.rotate(std::numbers::pi / 2);
      }
      break;
    case 4:
      context.addPath(eraser());
      context.strokePath();
      break;
    default:
      // The flip takes the tip from (-9, 3) to (9, 3); only 5 and 6 get here, as the guard above
      // drops other kinds.
      if (kind == 6) context.scaleBy(-1, 1);  // redo is undo mirrored
      context.addPath(undoArrow());
      context.strokePath();
      break;
  }
  context.restoreGState();
}

}  // namespace brisvale
