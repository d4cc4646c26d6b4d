/*
 * Builds the worlds that tests save, start and run. fullFixtureWorld sets its fields by hand, and
 * its links between objects are ids that follow from the order of the adding calls, so inserting
 * or moving a call shifts them. validFixtureWorld edits a copy of that world, while longRunWorld
 * takes a seeded world, adds the raised ledges and hands it to runWorld.
 */
#include "core/testing/fixture_worlds.h"

#include <cmath>
#include <limits>
#include <memory>

#include "core/support/checked.h"
#include "core/world/world_fixture.h"

namespace brisvale {

namespace {

// The result is dereferenced unchecked, so the text must be a well-formed UUID.
Uuid uuidOf(const char* text) { return *Uuid::parse(text); }

}  // namespace

World fullFixtureWorld() {
  World world = bareWorld(1920, 1040, 12345678901234567890ull);
  world.now = 0.1;
  world.generation = 3;
  world.meals = 4;
  world.kills = 2;
  world.migrations = 1;
  world.departed = 5;
  // -0.0 equals 0.0 under ==, so a lost sign shows up only in the sign bit or in text.
  world.ground().lastHit = -0.0;
  Ledge& rock = addLedge(world, 400, 700, 300, true);  // id 1
  Ledge& grass = addLedge(world, 1200, 1500, 180);     // id 2
  // The smallest positive double, which becomes 0 wherever subnormals are flushed.
  grass.growth[1] = std::numeric_limits<double>::denorm_min();
  grass.leftWait = 0.5;
  grass.rightWait = 1.25;

  Animal& heir = world.spawn(Species::sheep, 300, world.ground(), false);  // id 3
  heir.landed = 0;
  heir.target = 6;
  Animal& wolf = world.spawn(Species::wolf, 1300, grass, false);  // id 4
  wolf.flight = 1;
  wolf.landed = 2;  // flying from its ledge to the rock
  // The sheep's id; the sheep's own target, 6, is the meat added further down.
  wolf.target = 3;
  wolf.pose = Pose::fly;
  wolf.face = -1;
  wolf.vx = -0.0;
  wolf.incoming = true;
  wolf.exiting = true;
  // Moves the id counter past 5, so the meat takes 6 and the stone 7.
  world.count = 5;

  addMeat(world, 800, 24, 16);  // id 6
  world.meat.back()->vy = -0.0;
  Stone& stone = addStone(world, 1000, 500, 22);  // id 7
  stone.hits = {3, 4};
  stone.angle = 0.1;
  world.count = 9;

  world.sparks.push_back({10, 20, -3, 4, 0.4, 0.9, Spark::Style::wool});
  world.sparks.push_back({11, 21, 0, 23, 0.1, 0.88, Spark::Style::heart});

  world.legacy = Legacy{320, 40, 3, 1.5};

  Brood& brood = world.brood.emplace();
  brood.nest = Nest{550, 300, 2, 3, rock.id};
  brood.fallingNest = Brood::NestFall{Nest{1350, 120.5, 4, 12, grass.id}, -12.5};
  brood.egg = std::make_shared<Egg>(Egg{560, 24, 0, false, Egg::Place::ground});
  brood.giftID = uuidOf("0F1E2D3C-4B5A-4978-8796-A5B4C3D2E1F0");
  brood.act = BroodAct::guardEgg;
  brood.elapsed = 0.1;
  brood.firstMeal = true;
  brood.layingReady = true;
  brood.afterBuild = 0.93;
  brood.laidGeneration = 2;
  brood.brokenGeneration = 1;
  brood.brokenX = 610;
  brood.brokenY = 24;
  brood.fragments = 2;
  // These are the wolf and the sheep by id, as are the owner, pack and prey of the talents below.
  brood.witnesses = {4, 3};
  brood.nextRageCheck = 40;
  brood.recurringRage = true;
  brood.digX = 512;
  brood.returning = true;

  Talents& talents = world.talents.emplace();
  talents.burrows = {{100, 24, 1.5, 0}};
  talents.flowers = {{200, 24, 2.5, 2}, {210, 24, 3.5, 0}};
  talents.caches = {{300, 24, 4.5, 0}};
  talents.tufts = {{400, 30, 5.5, -18, false}, {410, 24, 6.5, 18, true}};
  talents.owner = 3;
  talents.species = Species::sheep;
  // Placed at the cache's x and y, with the meat's id 6 as its item.
  talents.work = Talents::Work{Talents::Activity::hiding, 300, 24, 0.05, 1.2, 6};
  talents.ready = 7.5;
  talents.fleece = 0.43;
  talents.sprouting = 0.78;
  talents.pack = {4};
  talents.prey = 3;
  talents.togetherUntil = 30;
  talents.echoes = {{500, 24, 8.5, -1}};
  // Repeats the values of the second entry in flowers.
  talents.lastFlower = Talents::Site{210, 24, 3.5, 0};
  talents.lastWidth = 1920;
  talents.lastHeight = 1040;

  GiftLedger& gifts = world.gifts.emplace();
  gifts.sent = {fixtureOutgoing()};
  gifts.received = {uuidOf("00000000-0000-4000-8000-000000000001")};
  gifts.pending = GiftLedger::Pending{uuidOf("11111111-2222-4333-8444-555555555555"),
                                      Url{"file:///C:/Users/a%20b/Desktop/"},
                                      uuidOf("AAAAAAAA-BBBB-4CCC-9DDD-EEEEEEEEEEEE"),
                                      {0x6E, 0x75, 0x6C, 0x6C},
                                      1920,
                                      1040,
                                      std::vector<uint8_t>{0, 1, 2, 0xFE, 0xFF}};

  // Holds non-ASCII characters and a slash, which JSON allows both plain and escaped.
  world.lineage = "小/龙";
  world.growthMeals = 2;
  world.nextGrowthMeal = 61.5;
  world.newborn = 0.1;
  world.nextTrip = 90.25;
  world.nextExit = 24;
  return world;
}

Uuid fixtureOutgoing() { return uuidOf("6BA7B810-9DAD-41D1-80B4-00C04FD430C8"); }

World validFixtureWorld() {
  World world = fullFixtureWorld();
  world.legacy.reset();
  world.gifts->pending.reset();
  // The sheep was spawned first, so it is animals[0].
  world.animals[0]->hero = true;
  return world;
}

World bareFixtureWorld() {
  World world = bareWorld(600, 340, 42);
  Animal& hero = world.spawn(Species::dragon, 300, world.ground(), true);
  // Clears the links again after spawn, which needs a ledge as its argument.
  hero.landed.reset();
  hero.flight.reset();
  hero.target.reset();
  return world;
}

void runWorld(World& world, double seconds) {
  constexpr double dt = 1.0 / 60;
  // The step count is fixed beforehand, so rounding in the clock cannot add or drop a step. 0.1 s
  // gives 6 steps, and 0.02 s gives 1.2, rounded to 1.
  const int64_t steps = toInt64(std::round(seconds * 60));
  for (int64_t i = 0; i < steps; ++i) {
    // Sums of 1/60 need not land exactly on 40, so the floors before and after the step are
    // compared: going from 39.99 to 40.01 takes them from 0 to 1 and drops one stone.
    const double before = world.now;
    world.step(dt);
    // A stone from above whenever the clock passes a multiple of 40 s.
    if (std::floor(world.now / 40) > std::floor(before / 40)) {
      // Keeps x at least 100 from either side, for a width above 200. Near 40 s in a width of
      // 1920, 1480 is below 1720, so x is about 1580 and the last argument about 52.
      const double x = 100 + std::fmod(world.now * 37, world.width - 200);
      addStone(world, x, world.height - 80, 12 + std::fmod(world.now, 50));
    }
  }
}

void addRaisedLedges(World& world) {
  addLedge(world, 200, 700, 260);
  addLedge(world, 1100, 1500, 420, true);
  addLedge(world, 1400, 1920, 150);
}

World longRunWorld(uint64_t seed, double seconds) {
  World world = World::init(1920, 1040, seed);
  // The ledges go in before the run, so they are there from the first step.
  addRaisedLedges(world);
  runWorld(world, seconds);
  return world;
}

}  // namespace brisvale
