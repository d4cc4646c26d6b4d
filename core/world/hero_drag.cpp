#include "core/world/world.h"

namespace brisvale {

void World::grabHero(double, double) {}

void World::dragHero(double, double) {}

void World::dropHero() { dragging = false; }

}  // namespace brisvale
