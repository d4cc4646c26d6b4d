#include "core/world/world.h"

namespace brisvale {

void World::stepBroodPhysics(double) {}

void World::settleBrood() {}

void World::dropEgg(Brood& brood, Egg& egg) {
  if (egg.place == Egg::Place::held) return;
  egg.setPlace(Egg::Place::falling);
  egg.vy = 0;
  brood.returning = false;
}

bool World::hatchEgg() { return false; }

}  // namespace brisvale
