#pragma once

#include <string>
#include <string_view>

namespace brisvale {

// Strict UTF-8 to UTF-16; empty for empty or malformed input.
std::wstring utf8ToWide(std::string_view utf8);
// Strict UTF-16 to UTF-8; empty for empty input or an unpaired surrogate.
std::string wideToUtf8(std::wstring_view wide);

}  // namespace brisvale
