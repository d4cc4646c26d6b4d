#pragma once

#include <string_view>

namespace brisvale {

// JSON's short escapes: the letter after the backslash and, at the same
// position, the character it stands for.
inline constexpr std::string_view kJsonEscapeLetters = "\"\\/bfnrt";
inline constexpr std::string_view kJsonEscapedCharacters = "\"\\/\b\f\n\r\t";

}  // namespace brisvale
