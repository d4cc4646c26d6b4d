#include "core/world/world.h"

namespace brisvale {

bool World::eggIsHeld() const {
  return brood && brood->egg && brood->egg->place == Egg::Place::held;
}

void World::releaseEgg() {
  if (!eggIsHeld()) return;
  Brood& b = *brood;
  // dropEgg leaves a held egg alone, so the hold ends first.
  b.egg->setPlace(Egg::Place::falling);
  b.egg->vy = 0;
  b.returning = false;
  b.setAct(BroodAct::idle);
  dropEgg(b, *b.egg);
}

}  // namespace brisvale
