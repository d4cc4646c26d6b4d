#pragma once

#include <cstdint>
#include <string_view>

namespace brisvale {

// Decodes one code point at `offset`; returns its byte length, or 0 when the
// bytes there are not well-formed UTF-8 (overlong forms and surrogates included).
int decodeUtf8(std::string_view utf8, size_t offset, uint32_t& codePoint);

// Calls `visit` with each code point of well-formed UTF-8; returns false at the
// first malformed sequence.
template <typename Visit>
bool forEachCodePoint(std::string_view utf8, Visit&& visit) {
  for (size_t i = 0; i < utf8.size();) {
    uint32_t cp = 0;
    const int length = decodeUtf8(utf8, i, cp);
    if (length == 0) return false;
    visit(cp);
    i += static_cast<size_t>(length);
  }
  return true;
}

}  // namespace brisvale
