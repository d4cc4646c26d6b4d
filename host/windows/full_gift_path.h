#pragma once

#include <string>
#include <string_view>

namespace brisvale {

// The full form of a gift path that came from outside (the command line, a
// second start, a drop): forward slashes as backslashes, expanded by the
// system, then checked; empty when the result is not a gift path (a device
// such as COM1.brisvale expands into the device namespace and is refused).
std::wstring fullGiftPath(std::wstring_view path);

}  // namespace brisvale
