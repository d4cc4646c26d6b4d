#pragma once

#include <memory>

#include "core/support/fatal.h"
#include "core/world/world.h"

namespace brisvale {

// Small worlds for unit tests: only the ground, no animals, migration off.
inline World bareWorld(double width = 1920, double height = 1040, uint64_t seed = 7) {
  World world;
  world.width = width;
  world.height = height;
  world.rng.seed = seed;
  world.spawns = false;
  world.growthMeals.reset();
  world.ledges.push_back(std::make_shared<Ledge>(Ledge::init(0, 0, width, groundY, false)));
  return world;
}

// Appends a ledge with the next id.
inline Ledge& addLedge(World& world, double x, double end, double y, bool rock = false) {
  world.ledges.push_back(std::make_shared<Ledge>(Ledge::init(world.nextId(), x, end, y, rock)));
  return *world.ledges.back();
}

// Appends a falling stone with the next id.
inline Stone& addStone(World& world, double x, double y, double r) {
  auto stone = std::make_unique<Stone>();
  stone->id = world.nextId();
  stone->x = x;
  stone->y = y;
  stone->r = r;
  world.stones.push_back(std::move(stone));
  return *world.stones.back();
}

// Appends a piece of meat with the next id.
inline Food& addMeat(World& world, double x, double y, double life = 52) {
  auto piece = std::make_unique<Food>();
  piece->id = world.nextId();
  piece->x = x;
  piece->y = y;
  piece->life = life;
  world.meat.push_back(std::move(piece));
  return *world.meat.back();
}

// An animal standing on the ground at exactly x, facing right.
inline Animal& animalAt(World& world, Species species, double x, bool hero = false) {
  Animal& a = world.spawn(species, x, world.ground(), hero);
  a.x = x;
  a.face = 1;
  return a;
}

// Gives the world an animal hero of the species in place of its hero, which
// leaves the world: the first animal of that species, else a new one on the
// ground where the old hero was heading.
inline Animal& makeAnimalHero(World& world, Species species) {
  const Animal* old = world.hero();
  require(old != nullptr, "no hero to replace");
  const double x = old->aim;
  std::erase_if(world.animals, [](const auto& animal) { return animal->hero; });
  for (const auto& animal : world.animals) {
    if (animal->species == species) {
      animal->hero = true;
      return *animal;
    }
  }
  return world.spawn(species, x, world.ground(), true);
}

// A talents record owned by the animal, as the upkeep gives it to the hero,
// already aware of the world's size and ready at once.
inline Talents& ownedTalents(World& world, const Animal& owner) {
  Talents& talents = world.talents.emplace();
  talents.owner = owner.id;
  talents.species = owner.species;
  talents.lastWidth = world.width;
  talents.lastHeight = world.height;
  return talents;
}

// Advances a copy of a stream by n draws.
inline Stream advanced(Stream stream, int draws) {
  for (int i = 0; i < draws; ++i) stream.nextUniform();
  return stream;
}

// The first seed from 1 on whose stream passes the test (given a fresh copy),
// for cases that need particular draws.
template <typename Test>
uint64_t seedWhere(Test test) {
  for (uint64_t seed = 1;; ++seed)
    if (test(Stream{seed})) return seed;
}

}  // namespace brisvale
