#include "core/world/world.h"

namespace brisvale {

void World::reapAnimals() {}

}  // namespace brisvale
