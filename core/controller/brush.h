#pragma once

#include <cstdint>

namespace brisvale {

// The editor's tools; the numbers are the toolbar's and the save's.
enum class Brush : int32_t { grass = 0, stone = 1, drop = 2, move = 3, erase = 4 };

}  // namespace brisvale
