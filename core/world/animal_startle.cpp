#include <algorithm>

#include "core/world/animal.h"
#include "core/world/world.h"

namespace brisvale {

void Animal::startle(World& world, double fromX, double amount) {
  if (hero || !isLiving()) return;
  if (world.isHeir(id)) return;
  // Only a fresh fright shows the alert mark.
  if (panic <= 0) world.emitMarker(Spark::Style::alert, x, y + traits().bodyHeight + 3);
  exiting = false;
  target.reset();
  wait = 0;
  panic = std::max(panic, amount);
  face = fromX > x ? -1 : 1;
}

}  // namespace brisvale
