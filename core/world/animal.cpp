/*
 * Builds an animal standing at a ledge's height and aiming at its own place, and picks the trait
 * set its sizes come from.
 */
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

const Traits& Animal::traits() const { return hero ? heroTraitsOf(species) : traitsOf(species); }

double Animal::bodyHalfWidth() const { return traits().bodyHalfWidth; }

}  // namespace brisvale
