#pragma once

#include <string_view>

namespace brisvale {

// True for a path that may name a gift file: a name before ".brisvale" (any
// case), no colon after a drive letter, not in a device namespace (\\.\, \\?\,
// \??\) and not a reserved device name such as COM1. Forward slashes count as
// backslashes. On Windows the caller expands the path to a full one first.
bool isGiftPath(std::u16string_view path);

}  // namespace brisvale
