#pragma once

#include <optional>
#include <string_view>

namespace brisvale {

// The name of the dragon line when the user has given none.
inline constexpr std::string_view defaultLineageName = "小龙";

// Whether the text holds a control (Cc) or format (Cf) scalar; malformed UTF-8
// counts as forbidden.
bool isForbiddenName(std::string_view text);

// The text without its leading whitespace characters (a character is
// whitespace when its first scalar is); malformed text comes back unchanged.
std::string_view trimLeadingWhitespace(std::string_view text);

// The name as it would be stored: trimmed of whitespace characters at both
// ends; absent (refused) when the text is malformed or the trimmed name has
// more than 10 characters, more than 120 bytes or a forbidden scalar. An
// empty result stands for the default name.
std::optional<std::string_view> checkLineageName(std::string_view name);

}  // namespace brisvale
