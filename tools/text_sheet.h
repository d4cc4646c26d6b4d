#pragma once

#include "host/canvas/frame_renderer.h"

namespace brisvale {

// Size of the text page in user units.
constexpr double kTextSheetWidth = 560;
constexpr double kTextSheetHeight = 300;

// Draws lines of the program's own texts in both weights, plain and squeezed
// to half their width, and a line that needs the fallback font.
void drawTextSheet(FrameRenderer& renderer);

}  // namespace brisvale
