#include "core/world/world.h"

namespace brisvale {

void World::stepBroodPhysics(double) {}

}  // namespace brisvale
