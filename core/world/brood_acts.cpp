#include "core/world/world.h"

namespace brisvale {

bool World::broodStep(Animal&, double) { return false; }

Brood& World::broodOrNew() {
  if (!brood) brood.emplace();
  return *brood;
}

}  // namespace brisvale
