#pragma once

#include <optional>
#include <string_view>

#include "core/save/json_value.h"

namespace brisvale {

// Deepest nesting of arrays and objects that the reader accepts. A save needs
// a handful of levels; the cap keeps a hostile file from exhausting the stack
// (the file would stay and fail every later start).
inline constexpr int kMaxJsonDepth = 64;

// Parses one whole document: strict RFC 8259 in UTF-8 without a byte-order
// mark, any top-level value, only white space after it. Returns nothing for
// malformed text, invalid UTF-8, a lone surrogate escape, nesting deeper than
// kMaxJsonDepth or an object holding the same key twice.
std::optional<JsonValue> parseJson(std::string_view text);

}  // namespace brisvale
