#pragma once

#include "host/canvas/ui_font.h"

namespace brisvale {

// The two embedded interface faces, loaded on first use and kept for the
// process; a face that could not be loaded is null.
struct UiFonts {
  const UiFont* regular = nullptr;
  const UiFont* bold = nullptr;
};

// Loads the faces exactly once per process (from the program's resources on
// Windows, from the build folder natively).
const UiFonts& uiFonts();

}  // namespace brisvale
