#pragma once

#include <cstdint>

namespace brisvale {

// What a tray icon's callback asks for.
struct TrayClick {
  bool acts = false;      // a click, a keyboard selection or a context menu
  bool atCursor = false;  // the point is the cursor's position, not x, y
  int32_t x = 0, y = 0;   // screen point when not atCursor
};

// Decodes the callback's wParam and lParam, in the convention of version 4
// or in the older one where lParam is the mouse message itself.
TrayClick decodeTrayCallback(bool version4, uint64_t wParam, int64_t lParam);

}  // namespace brisvale
