#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "core/support/fatal.h"

namespace brisvale {

// Looks up the entry of an enumeration case in a table indexed by case number;
// a value outside the table is a broken invariant.
template <typename Enum, size_t N>
std::string_view caseNameOf(const std::array<std::string_view, N>& table, Enum value) {
  const auto index = static_cast<size_t>(value);
  require(index < N, "enumeration value out of range");
  return table[index];
}

}  // namespace brisvale
