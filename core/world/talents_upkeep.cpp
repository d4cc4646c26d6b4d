#include "core/world/world.h"

namespace brisvale {

void World::stepTalents(double) {}

void World::releaseTalents() {}

}  // namespace brisvale
