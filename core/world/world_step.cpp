#include <algorithm>

#include "core/world/world.h"

namespace brisvale {

// One fixed step. The phases run in a fixed order; each later phase joins
// this body in its place.
void World::step(double dt) {
  now += dt;
  newborn = std::max(0.0, newborn - dt);
}

}  // namespace brisvale
