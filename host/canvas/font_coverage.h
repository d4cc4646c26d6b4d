#pragma once

#include <array>
#include <cstdint>

namespace brisvale {

// The code points that the two embedded interface fonts hold, ascending.
extern const std::array<uint32_t, 549> kFontCoverage;

// True when the embedded fonts hold a glyph for the code point.
bool fontCovers(uint32_t codePoint);

}  // namespace brisvale
