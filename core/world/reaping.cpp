#include <algorithm>
#include <memory>
#include <vector>

#include "core/support/checked.h"
#include "core/world/world.h"

namespace brisvale {

namespace {

constexpr double carcassLife = 52;
constexpr double goneMargin = 32;
constexpr double heirlessPlaceMargin = 25;

// Whether a living animal has walked far enough beyond a screen edge to be gone.
bool isBeyondMargin(const Animal& animal, double width) {
  return animal.x < -goneMargin || animal.x > width + goneMargin;
}

}  // namespace

void World::reapAnimals() {
  const Animal* deadHero = nullptr;
  for (const auto& animal : animals) {
    if (animal->isLiving()) continue;
    if (animal->hero && !deadHero) deadHero = animal.get();
    if (!animal->hero && animal->x >= 0 && animal->x <= width) {
      auto piece = std::make_unique<Food>();
      piece->id = nextId();
      piece->x = animal->x;
      piece->y = animal->y;
      piece->life = carcassLife;
      meat.push_back(std::move(piece));
    }
    emitSparks(Spark::Style::feather, animal->x, animal->y + 10, 7, 1);
  }
  // The succession needs these after the hero has gone from the list.
  const bool heroDied = deadHero != nullptr;
  const double deadX = heroDied ? deadHero->x : 0;
  const double deadY = heroDied ? deadHero->y : 0;

  for (auto& animal : animals) {
    // A save can hold a living hero beyond the margin; removing it would leave
    // the world without a hero and without a succession, so bring it back.
    if (animal->hero && animal->isLiving() && isBeyondMargin(*animal, width)) {
      animal->x = animal->aim = std::max(34.0, std::min(animal->x, width - 34));
      animal->landed = support(animal->x, animal->y).id;
    }
  }
  std::erase_if(animals, [this](const std::unique_ptr<Animal>& animal) {
    if (!animal->isLiving()) return true;
    if (!isBeyondMargin(*animal, width)) return false;
    departed = incremented(departed);
    return true;
  });

  if (!heroDied || legacy) return;
  dragging = false;
  if (talents) talents->tufts.clear();
  releaseTalents();
  if (hatchEgg()) return;
  if (brood) brood->reset();

  std::vector<Animal*> candidates;
  for (auto& animal : animals)
    if (!animal->hero && animal->x >= 0 && animal->x <= width) candidates.push_back(animal.get());
  Animal* heir =
      candidates.empty()
          ? nullptr
          : candidates[static_cast<size_t>(rng.next(static_cast<int32_t>(candidates.size())))];

  Legacy event;
  event.x = std::max(heirlessPlaceMargin, std::min(deadX, width - heirlessPlaceMargin));
  event.y = heir ? deadY : support(event.x, deadY).y;
  if (heir) event.heir = heir->id;
  legacy = event;

  if (heir) {
    heir->incoming = false;
    heir->exiting = false;
    heir->target.reset();
    heir->pose = Pose::idle;
    heir->wait = heir->panic = heir->stun = heir->vx = heir->vy = 0;
  }
  emitSparks(Spark::Style::shine, event.x, event.y + 30, 20, 1.5);
}

}  // namespace brisvale
