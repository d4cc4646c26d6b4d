#pragma once

#include <optional>

#include "host/desktop/card_placement.h"
#include "host/desktop/display_metrics.h"

namespace brisvale {

// A point in the core's units, y up.
struct LogicalPoint {
  double x = 0;
  double y = 0;
  bool operator==(const LogicalPoint&) const = default;
};

// A screen point in device pixels as the world sees it: logical units from
// the work area's bottom-left corner, y up.
LogicalPoint worldPoint(PixelPoint screen, const PixelRect& workArea, double scale);

// A card's client point in device pixels as card units from the card's
// bottom-left corner, y up; none for a scale that is not above 0.
std::optional<LogicalPoint> cardPoint(PixelPoint client, CardKind kind, double cardScale);

// The system's drag rectangle: the pointer stays inside while it is less
// than the rectangle's width and height away from the press on each axis.
bool insideDragRectangle(PixelPoint press, PixelPoint now, PixelSize dragSize);

}  // namespace brisvale
