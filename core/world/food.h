#pragma once

#include <cstdint>

namespace brisvale {

// A piece of meat, owned by the world's meat list.
struct Food {
  int32_t id = 0;
  double x = 0;
  double y = 0;      // bottom of the piece
  double vy = 0;     // points per second, downward negative
  double life = 52;  // seconds left before it is removed
};

}  // namespace brisvale
