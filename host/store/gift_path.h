#pragma once

#include <string_view>

namespace brisvale {

// True for a path that may name a gift file: a name before ".brisvale" (any
// case), no colon after a drive letter and not in the device namespace.
bool isGiftPath(std::u16string_view path);

}  // namespace brisvale
