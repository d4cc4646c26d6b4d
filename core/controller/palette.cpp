/*
 * Lays out the editor's palette and maps a point to one of its slots, using a half-open rectangle
 * test so that touching edges never claim a point twice.
 */
#include "core/controller/palette.h"

#include <cmath>

namespace brisvale {

Palette Palette::init(Editor& editor, CGPoint point) {
  const double x = std::round((editor.w.width - panelWidth) / 2);
  return Palette{{x, editor.w.height - 91, panelWidth, panelHeight}, editor, point};
}

CGRect Palette::slot(int32_t k) const {
  // A wider gap after the brushes leaves room for the separator.
  const double left = box.x + 10 + 64 * k + (k >= 5 ? 13 : 0);
  return {left, box.y + 9, k == 7 ? 86.0 : 61.0, 56};
}

// Empty means outside the panel, which is extended by 3 above and below; -1 means on the panel but
// on no slot.
std::optional<int32_t> Palette::hit(CGPoint p) const {
  const CGRect band{box.x, box.y - 3, panelWidth, panelHeight + 6};
  if (!holds(band, p)) return std::nullopt;
  for (int32_t k = 0; k < slotCount; ++k)
    if (holds(slot(k), p)) return k;
  return -1;
}

bool holds(const CGRect& rect, CGPoint p) {
  return rect.x <= p.x && p.x < rect.x + rect.width && rect.y <= p.y && p.y < rect.y + rect.height;
}

}  // namespace brisvale
