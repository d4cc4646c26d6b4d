#pragma once

#include <cstdint>

#include "core/support/uuid.h"
#include "core/world/world.h"

namespace brisvale {

// A world in which every optional property holds a value: a legacy with an
// heir, a brood with nest, falling nest, egg and gift id, talents with every
// list and a work with an item, a ledger with a pending gift, a lineage name;
// it holds -0, a subnormal and 0.1. It need not make sense as a game.
World fullFixtureWorld();

// The full fixture made a world that start accepts: no legacy, the sheep as
// hero, no pending gift; its ledger's sent identifier is fixtureOutgoing.
World validFixtureWorld();
// A gift identifier listed as sent in the full and valid fixtures.
Uuid fixtureOutgoing();

// A world in which no optional property holds a value: the ground and a hero
// that stands on nothing, without brood, talents, ledger, name or growth count.
World bareFixtureWorld();

// Adds three raised ledges (two of grass, one of rock) to a 1920 x 1040 world.
void addRaisedLedges(World& world);

// A 1920 x 1040 world from the seed with the three raised ledges, run for the
// given game seconds in fixed steps, with a stone dropped every 40 s.
World longRunWorld(uint64_t seed, double seconds);

// Advances the world by the given game seconds in fixed steps of 1/60 s,
// dropping a stone whenever the clock passes a multiple of 40 s.
void runWorld(World& world, double seconds);

}  // namespace brisvale
