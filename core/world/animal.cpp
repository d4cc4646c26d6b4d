#include "core/world/animal.h"

namespace brisvale {

Animal Animal::init(int32_t id, Species species, double x, const Ledge& ledge) {
  Animal animal;
  animal.id = id;
  animal.species = species;
  animal.x = x;
  animal.y = ledge.y;
  animal.landed = ledge.id;
  animal.aim = x;
  return animal;
}

double Animal::bodyHalfWidth() const {
  if (hero) return 31;
  return species == Species::rabbit ? 13 : 19;
}

double Animal::bodyHeight() const {
  if (hero) return 63;
  return species == Species::deer ? 41 : 29;
}

}  // namespace brisvale
