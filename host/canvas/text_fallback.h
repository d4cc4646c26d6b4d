#pragma once

#include <cstdint>
#include <string_view>

namespace brisvale {

class FrameRenderer;

// Text alignments: 25 only measures, 26 centres, 28 aligns right, others left.
constexpr int32_t kTextMeasureOnly = 25;
constexpr int32_t kTextCentre = 26;
constexpr int32_t kTextRight = 28;

// The left edge of text `drawn` wide placed at x under `alignment`.
template <class T>
T alignedLeft(T x, T drawn, int32_t alignment) {
  return x - (alignment == kTextCentre ? drawn / 2 : alignment == kTextRight ? drawn : T(0));
}

// Draws text that the embedded faces do not cover, with the platform's system
// font, under the same alignment and squeeze rules; returns its natural width
// (0 for malformed UTF-8). GDI on Windows; natively the full Noto Sans CJK SC
// face stands in for it.
double drawFallbackText(FrameRenderer& renderer, std::string_view utf8, double x, double y,
                        double size, uint32_t colour, bool bold, int32_t alignment,
                        double maxWidth);

}  // namespace brisvale
