#pragma once

#include <initializer_list>
#include <memory>

#include "core/world/world.h"
#include "core/world/world_fixture.h"

namespace brisvale {

inline constexpr double stepSeconds = 1.0 / 60;

struct LedgePlan {
  double x, end, y;
  bool rock = true;
};

// A bare world with the given ledges (ids from 1), an adult hero dragon
// standing on the ground at x 600 and a new brood; trips are far off so the
// hero stays put unless its family moves it. The seed is set after the spawn.
inline World broodWorld(std::initializer_list<LedgePlan> ledges = {}, uint64_t seed = 7) {
  World world = bareWorld();
  for (const LedgePlan& l : ledges) addLedge(world, l.x, l.end, l.y, l.rock);
  Animal& hero = world.spawn(Species::dragon, 600, world.ground(), true);
  hero.food = 0.95;
  hero.face = 1;
  world.nextTrip = 1e9;
  world.brood.emplace();
  world.rng = Stream{seed};
  return world;
}

// Gives the brood an egg at (x, y) in the place.
inline Egg& addEgg(World& world, double x, double y, Egg::Place place) {
  auto egg = std::make_shared<Egg>();
  egg->x = x;
  egg->y = y;
  egg->place = place;
  world.brood->egg = egg;
  return *egg;
}

// A living animal standing on the ground at x, not the hero.
inline Animal& addOnlooker(World& world, double x, Species species = Species::sheep) {
  Animal& animal = world.spawn(species, x, world.ground(), false);
  animal.pose = Pose::sleep;
  animal.wait = 1000;
  return animal;
}

}  // namespace brisvale
