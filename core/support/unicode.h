#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace brisvale {

// The user-perceived characters (extended grapheme clusters) of well-formed
// UTF-8, in order, as views into it; absent when the text is malformed.
std::optional<std::vector<std::string_view>> graphemes(std::string_view utf8);

// The number of user-perceived characters; absent when the text is malformed.
std::optional<size_t> graphemeCount(std::string_view utf8);

// Whether the scalar has the Unicode property White_Space.
bool isWhiteSpace(uint32_t codePoint);

// Whether the scalar's general category is Cc (control) or Cf (format).
bool isControlOrFormat(uint32_t codePoint);

}  // namespace brisvale
