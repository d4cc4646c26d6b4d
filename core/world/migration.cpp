/*
 * Moves animals out of and into the world through ledges that reach a screen edge. Each step first
 * counts down the single exit timer and may mark one animal as leaving, then lets each gate of the
 * grass ledges count down its own timer and admit a newcomer. All choices draw from world.rng, so
 * the order of draws and of early returns decides how a seeded world unfolds.
 */
#include <algorithm>
#include <array>
#include <vector>

#include "core/support/checked.h"
#include "core/world/world.h"

namespace brisvale {

namespace {

constexpr size_t animalLimit = 30;
constexpr double gateClearance = 63;
// Must stay below the 32 points beyond an edge at which reapAnimals removes an animal, or
// newcomers would vanish on arrival.
constexpr double immigrantStart = 22;
// Rabbit appears twice, so it gets half of the draws.
constexpr std::array<Species, 4> immigrants = {Species::rabbit, Species::sheep, Species::deer,
                                               Species::rabbit};

// One emigrant every 24 to 44 seconds, from a ledge that reaches a screen edge.
void emigrate(World& world, double dt) {
  world.nextExit -= dt;
  if (world.nextExit >= 0) return;
  std::vector<Animal*> candidates;
  for (auto& animal : world.animals) {
    const Ledge* ledge = world.ledge(animal->landed);
    if (!ledge || (ledge->x != 0 && ledge->end != world.width)) continue;
    if (animal->hero || world.isHeir(animal->id) || animal->incoming) continue;
    candidates.push_back(animal.get());
  }
  if (candidates.size() > 4) {
    Animal& leaver =
        *candidates[static_cast<size_t>(world.rng.next(static_cast<int32_t>(candidates.size())))];
    const Ledge& ledge = *world.ledge(leaver.landed);
    leaver.wait = 0;
    leaver.exiting = true;
    if (ledge.x != 0) {
      leaver.face = 1;
    } else {
      // A ledge touching both edges sends the leaver to the nearer one; the exact middle goes
      // right.
      leaver.face = ledge.end < world.width || leaver.x < world.width * 0.5 ? -1 : 1;
    }
  }
  // Redrawn even when nobody leaves, so too few candidates means waiting a whole new interval.
  world.nextExit = 24 + 20 * world.rng.nextUniform();
}

// How many animals a gate's ledge may hold before it stops admitting.
int32_t residentCap(const World& world, const Ledge& ledge) {
  // A width of 1920 allows 13 on the ground; a raised ledge of 300 points allows 2.
  if (&ledge == &world.ground()) return std::max(6, toInt32(world.width / 145));
  return std::max(1, toInt32((ledge.end - ledge.x) / 146));
}

// Lets one animal in through an open gate whose timer has run out, when the
// ledge has room and nobody stands at the gate.
void admit(World& world, Ledge& ledge, Side side, double dt) {
  if (!ledge.touchesScreenEdge(side, world.width)) return;
  const bool left = side == Side::left;
  double& timer = left ? ledge.leftWait : ledge.rightWait;
  timer -= dt;
  // The timer stays run out while the gate is refused below, so the gate tries again at each step.
  if (timer > 0) return;

  int32_t residents = 0;
  int32_t hunters = 0;
  bool gateBlocked = false;
  for (const auto& animal : world.animals) {
    if (animal->hero || animal->landed != ledge.id) continue;
    ++residents;
    if (!isHerbivore(animal->species)) ++hunters;
    if (left ? animal->x < gateClearance : animal->x > world.width - gateClearance)
      gateBlocked = true;
  }
  if (residents >= residentCap(world, ledge) || world.animals.size() >= animalLimit || gateBlocked)
    return;

  Species species = Species::rabbit;
  bool chosen = false;
  // The draw comes last in the condition, so quiet ledges use no random number here.
  if (residents > 3 && hunters < 2 && world.rng.nextUniform() < 0.32) {
    species = world.rng.nextUniform() < 0.55 ? Species::fox : Species::wolf;
    chosen = true;
  }
  if (!chosen) species = immigrants[static_cast<size_t>(world.rng.next(4))];

  const double x = left ? -immigrantStart : world.width + immigrantStart;
  Animal& immigrant = world.spawn(species, x, ledge, false);
  immigrant.face = left ? 1 : -1;
  immigrant.incoming = true;
  immigrant.food = 0.55 + 0.38 * world.rng.nextUniform();
  world.migrations = incremented(world.migrations);
  timer = 7 + 8 * world.rng.nextUniform();
}

}  // namespace

void World::stepMigration(double dt) {
  emigrate(*this, dt);
  // Raised ledges first, the ground last.
  for (size_t i = ledges.size(); i-- > 0;) {
    Ledge& ledge = *ledges[i];
    if (ledge.rock) continue;
    // An animal admitted on the left already counts towards the cap when the right gate is
    // checked.
    admit(*this, ledge, Side::left, dt);
    admit(*this, ledge, Side::right, dt);
  }
}

}  // namespace brisvale
