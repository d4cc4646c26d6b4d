#include "core/world/animal.h"
#include "core/world/talents.h"
#include "core/world/world.h"

namespace brisvale {

bool Talents::step(World&, Animal&, double) { return false; }

}  // namespace brisvale
