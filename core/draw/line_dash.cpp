/*
 * Reduces a list of dash lengths to one host operation; middle entries are ignored.
 */
#include "core/draw/line_dash.h"

namespace brisvale {

void setLineDash(CGContext& context, double phase, std::span<const double> lengths) {
  const double dash = lengths.empty() ? 0 : lengths.front();
  const double gap = lengths.empty() ? 0 : lengths.back();
  context.drawOp(DrawOp::dash, phase, dash, gap);
}

}  // namespace brisvale
