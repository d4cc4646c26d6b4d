#pragma once

#include <cstdint>
#include <optional>

namespace brisvale {

// The editor's tools; the numbers are the toolbar's and the save's.
enum class Brush : int32_t { grass = 0, stone = 1, drop = 2, move = 3, erase = 4 };

// The brush with this number; none outside 0 to 4.
inline std::optional<Brush> brushFromRaw(int32_t raw) {
  if (raw < 0 || raw > 4) return std::nullopt;
  return static_cast<Brush>(raw);
}

}  // namespace brisvale
