#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/draw/context.h"

namespace brisvale {

// Alignment of a text call; the host draws any other code like `left`.
enum class TextAlign : int32_t {
  measure = 25,  // draws nothing, only measures
  center = 26,   // centred on x
  left = 27,     // starts at x
  right = 28,    // ends at x
};

// Where and how a run of UTF-8 text is drawn.
struct TextRecord {
  double x = 0;
  double y = 0;  // the middle of the line
  double size = 0;
  uint32_t color = 0;  // 0xRRGGBB
  bool bold = false;
  TextAlign align = TextAlign::left;
  // 0 or less means no limit; a smaller positive width than the text's
  // squeezes it horizontally.
  double maxWidth = 0;
};

// Draws (or with TextAlign::measure only measures) the text; returns its
// natural width at that size, also when squeezed, and 0 for empty text.
double drawString(CGContext& context, std::string_view text, double x, double y, double size,
                  uint32_t color, bool bold, TextAlign align, double maxWidth);

// As drawString, for UTF-8 bytes already in hand.
double drawUTF8Text(CGContext& context, std::span<const uint8_t> utf8, const TextRecord& record);

}  // namespace brisvale
