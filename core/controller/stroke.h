#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/controller/brush.h"

namespace brisvale {

// One pending edit of the terrain editor, rebuilt at every pointer move.
struct Stroke {
  Brush brush = Brush::grass;
  double x = 0;                     // left end of a ledge; centre of a stone
  double end = 0;                   // right end of a ledge
  double y = 0;                     // surface of a ledge; centre of a stone
  double r = 0;                     // radius of a stone to drop or erase; 0 for ledges
  std::optional<int32_t> selected;  // the ledge or stone an erase or move picked
  bool rock = false;
  bool valid = true;
  bool repair = false;         // mends the ground's grass instead of adding a ledge
  std::vector<int32_t> joins;  // ledges the new one merges with, in list order

  friend bool operator==(const Stroke&, const Stroke&) = default;
};

}  // namespace brisvale
