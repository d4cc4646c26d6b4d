#include "core/world/world.h"

namespace brisvale {

void World::stepTalents(double) {}

}  // namespace brisvale
