/*
 * Maps device pixels, y down, to logical points, y up, and tests whether a press has become a
 * drag.
 */
#include "host/desktop/input_coordinates.h"

#include <cstdlib>

namespace brisvale {

LogicalPoint worldPoint(PixelPoint screen, const PixelRect& workArea, double scale) {
  // Converted before subtracting, so distant points cannot overflow an integer.
  const double x = static_cast<double>(screen.x) - workArea.left;
  const double y = static_cast<double>(workArea.bottom) - screen.y;
  return {x / scale, y / scale};
}

std::optional<LogicalPoint> cardPoint(PixelPoint client, CardKind kind, double cardScale) {
  // Written as a negation so that NaN is refused along with 0 and negative scales.
  if (!(cardScale > 0)) return std::nullopt;
  return LogicalPoint{client.x / cardScale, cardBaseHeight(kind) - client.y / cardScale};
}

bool insideDragRectangle(PixelPoint press, PixelPoint now, PixelSize dragSize) {
  // In 64 bits: points far apart on a wide desktop cannot overflow.
  const int64_t dx = std::llabs(int64_t{now.x} - press.x);
  const int64_t dy = std::llabs(int64_t{now.y} - press.y);
  return dx < dragSize.width && dy < dragSize.height;
}

}  // namespace brisvale
