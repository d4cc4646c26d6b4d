#include <algorithm>
#include <cstddef>

#include "core/world/gravity.h"
#include "core/world/world.h"

namespace brisvale {

namespace {

constexpr double sparkGravity = 340;
constexpr double healthRegrowth = 0.051;
constexpr double grassRegrowth = 0.063;
constexpr double healingDelay = 5;

// Moves every spark with the velocity it had before this step's gravity; a
// marker (no sideways speed) keeps rising steadily.
void moveSparks(std::vector<Spark>& sparks, double dt) {
  for (Spark& spark : sparks) {
    spark.ttl -= dt;
    spark.x += spark.vx * dt;
    spark.y += spark.vy * dt;
    if (spark.vx != 0) spark.vy -= sparkGravity * dt;
  }
  std::erase_if(sparks, [](const Spark& spark) { return spark.ttl <= 0; });
}

// Grass grows back toward its health; health heals only some time after a hit.
void regrowGrass(World& world, double dt) {
  for (auto& ledge : world.ledges) {
    if (ledge->rock) continue;
    const bool healing = world.now - ledge->lastHit > healingDelay;
    for (size_t i = 0; i < ledge->growth.size(); ++i) {
      double& health = ledge->health[i];
      if (healing) health = std::min(1.0, health + healthRegrowth * dt);
      ledge->growth[i] = std::min(health, ledge->growth[i] + grassRegrowth * dt * health);
    }
  }
}

// Meat drops onto whatever lies below; a piece that has just landed keeps its
// falling speed until the next step.
void dropMeat(World& world, double dt) {
  for (auto& piece : world.meat) {
    piece->life -= dt;
    const Ledge& support = world.support(piece->x, piece->y);
    if (support.y < piece->y) {
      piece->vy -= bodyGravity * dt;
      piece->y = std::max(support.y, piece->y + piece->vy * dt);
    } else {
      piece->vy = 0;
    }
  }
}

}  // namespace

void World::step(double dt) {
  now += dt;
  newborn = std::max(0.0, newborn - dt);

  moveSparks(sparks, dt);
  regrowGrass(*this, dt);

  // Nothing a stone does adds stones, but walk the list as it stood anyway.
  const size_t stoneCount = stones.size();
  for (size_t i = 0; i < stoneCount; ++i) stones[i]->step(dt, *this);
  std::erase_if(stones, [](const auto& stone) { return stone->fade < 0; });

  dropMeat(*this, dt);
  stepBroodPhysics(dt);
  stepTalents(dt);

  // Hatching and spawning append animals; they first act in the next step.
  const size_t animalCount = animals.size();
  for (size_t i = 0; i < animalCount; ++i) {
    Animal& animal = *animals[i];
    if (animal.isLiving()) animal.step(*this, dt);
  }

  // Eaten meat goes only now, after every animal has had its turn.
  std::erase_if(meat, [](const auto& piece) { return piece->life <= 0; });
  reapAnimals();
  if (legacy) stepLegacy(dt);
  if (spawns) stepMigration(dt);
}

}  // namespace brisvale
