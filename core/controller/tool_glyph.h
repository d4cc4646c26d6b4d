#pragma once

#include <cstdint>

#include "core/draw/context.h"

namespace brisvale {

// Strokes a toolbar glyph centred on the origin in the colour 0xRRGGBB: kind 3
// move (four arrows), 4 erase, 5 undo, 6 redo; nothing for other kinds.
void drawToolGlyph(CGContext& context, uint32_t color, int32_t kind);

}  // namespace brisvale
