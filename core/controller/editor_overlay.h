#pragma once

#include <string_view>

#include "core/controller/palette.h"
#include "core/draw/context.h"
#include "core/world/ledge.h"

namespace brisvale {

// Draws over the world what the editor is about to do: the sketch's preview,
// the migration entrances, the toolbar and the hint bubble. Reads only.
void drawEditorOverlay(CGContext& context, const Palette& palette);

// A tag marking a migration entrance at the left or right screen edge, above
// the height y.
void drawEntranceTag(CGContext& context, Side side, double y, const Palette& palette);

// The sentence of the hint bubble for the editor's brush and sketch.
std::string_view editorHint(const Editor& editor);

// The hint bubble's width for a text: 12.5 a character, 32 of margin.
double hintWidth(std::string_view text);

}  // namespace brisvale
