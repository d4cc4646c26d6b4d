#pragma once

#include <cstdint>
#include <optional>

#include "core/controller/editor.h"
#include "core/draw/geometry.h"

namespace brisvale {

// The editor's toolbar for one press or one frame: where the panel lies, the
// editor it commands and the pointer for hovering.
struct Palette {
  // Slots 0 to 4 choose a brush, 5 undoes, 6 redoes, 7 closes the editor.
  static constexpr int32_t slotCount = 8;
  static constexpr double panelWidth = 566;
  static constexpr double panelHeight = 74;

  CGRect box;
  Editor& editor;
  CGPoint point;
  uint32_t ink = 0x224541;  // text and lines

  // The toolbar of a world: centred, 91 below the top.
  static Palette init(Editor& editor, CGPoint point);

  // The rectangle of slot k (0 to 7).
  CGRect slot(int32_t k) const;
  // Absent outside the toolbar's band; the slot under the point, or -1 for
  // the gaps between slots. Left and bottom edges belong to a slot.
  std::optional<int32_t> hit(CGPoint p) const;
};

// Whether the rectangle holds the point, its right and top edges excluded.
bool holds(const CGRect& rect, CGPoint p);

}  // namespace brisvale
