#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/draw/geometry.h"

namespace brisvale {

// One menu row of the profile card: its element id, title and rectangle.
struct CardMenuRow {
  int32_t id = 0;
  std::string_view title;
  CGRect rect;
};

// The profile card's two rows, the guide then quitting, bottom edge up.
const std::array<CardMenuRow, 2>& cardMenuRows();

}  // namespace brisvale
