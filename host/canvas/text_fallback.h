#pragma once

#include <cstdint>
#include <string_view>

namespace brisvale {

class FrameRenderer;

// Draws text that the embedded faces do not cover, with the platform's system
// font, under the same alignment and squeeze rules; returns its natural width
// (0 for malformed UTF-8). GDI on Windows; natively the full Noto Sans CJK SC
// face stands in for it.
double drawFallbackText(FrameRenderer& renderer, std::string_view utf8, double x, double y,
                        double size, uint32_t colour, bool bold, int32_t alignment,
                        double maxWidth);

}  // namespace brisvale
