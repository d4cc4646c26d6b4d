#include "core/world/world.h"

namespace brisvale {

void World::stepLegacy(double) {}

}  // namespace brisvale
