#include "core/world/animal.h"
#include "core/world/world.h"

namespace brisvale {

void Animal::step(World&, double) {}

}  // namespace brisvale
