#include "core/world/world.h"

namespace brisvale {

void World::stepMigration(double) {}

}  // namespace brisvale
