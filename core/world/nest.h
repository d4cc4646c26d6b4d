#pragma once

#include <algorithm>
#include <cstdint>

#include "core/world/ledge.h"

namespace brisvale {

struct World;

// The dragon's nest on a wide rock ledge.
struct Nest {
  double x = 0;         // middle of its ledge when it was founded
  double y = 0;         // the ledge's surface
  int32_t pieces = 0;   // 0 to 4; complete at 4
  int32_t wool = 0;     // 0 to 12 tufts tucked in
  int32_t support = 0;  // id of the ledge it sits on

  // An empty nest at the middle of the ledge's top.
  static Nest init(const Ledge& ledge) {
    return Nest{(ledge.x + ledge.end) / 2, ledge.y, 0, 0, ledge.id};
  }

  // The ledge that still carries the nest: a wide rock ledge, not the ground,
  // at the nest's height and reaching 46 points either side of it; else null.
  const Ledge* ledge(const World& world) const;

  // Where an egg in the nest rests: it sits higher as the nest grows.
  double seatY() const { return y + std::min(3 * pieces, 9); }
};

}  // namespace brisvale
