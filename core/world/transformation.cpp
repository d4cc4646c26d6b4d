#include "core/world/world.h"

namespace brisvale {

bool World::heroBecomesDragon(int32_t heroId) {
  if (dragging || legacy) return false;
  Animal* h = hero();
  if (!h || h->id != heroId || !h->isLiving() || h->species == Species::dragon) return false;
  // The family's grief of this generation outlives the change of form.
  if (heroIsUpset() && brood) brood->brokenGeneration = generation;
  releaseTalents();
  h->rest = 0;
  h->target.reset();
  h->wait = 0;
  h->species = Species::dragon;
  if (h->landed) h->pose = h->stun > 0 ? Pose::stun : Pose::idle;
  // The new dragon is grown at once.
  newborn = 0;
  nextGrowthMeal.reset();
  growthMeals = 4;
  if (brood) brood->reset();
  return true;
}

}  // namespace brisvale
