/*
 * Runs World::stepTalents, releaseTalents and Talents::rescaleSites on small worlds and checks the
 * exact state they leave. Many tests are tables whose cases build a fresh world, put marks or an
 * owner into the optional talents record, run one upkeep and compare. The record belongs to a
 * living hero that is not a dragon, but it can outlast that owner while marks are left in it.
 * References into the record must therefore not be used once both the owner and the last mark are
 * gone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/world/world.h"
#include "core/world/world_fixture.h"

namespace brisvale {
namespace {

// Expected values are written in terms of dt, so they move along with the step passed to
// stepTalents.
constexpr double dt = 1.0 / 60;

using Site = Talents::Site;
using Tuft = Talents::Tuft;
using Work = Talents::Work;
using Activity = Talents::Activity;

// A hero of the species standing on the ground at x, with its trips put off.
Animal& heroOf(World& world, Species species, double x = 500) {
  // The reference stays valid when more animals are spawned, because the world keeps each animal
  // behind its own pointer.
  Animal& hero = world.spawn(species, x, world.ground(), true);
  world.nextTrip = 1e9;
  return hero;
}

// The upkeep settles ownership from the current hero. For a new owner, ready is now plus a delay
// by species: 10 + 2.1 for the rabbit, 10 + 0.35 for deer, fox and sheep, and no delay for the
// wolf.
TEST(TalentsUpkeep, TheLivingAnimalHeroOwnsTheTalents) {
  struct Case {
    std::string name;
    std::function<void(World&)> setup;
    std::optional<Species> owner;  // absent: no owner after the upkeep
    // Whether the record is there at all, which is separate from having an owner: a leftover cache
    // keeps it without one.
    bool exists;
    double ready;  // after now = 10
    double fleece;
  };
  const auto hero = [](Species s) { return [s](World& w) { heroOf(w, s); }; };
  const std::vector<Case> cases = {
      {"no hero", [](World&) {}, std::nullopt, false, 0, 0},
      {"a dragon hero", hero(Species::dragon), std::nullopt, false, 0, 0},
      {"a rabbit waits longest", hero(Species::rabbit), Species::rabbit, true, 12.1, 0},
      {"a wolf may howl at once", hero(Species::wolf), Species::wolf, true, 10, 0},
      {"a deer", hero(Species::deer), Species::deer, true, 10.35, 0},
      {"a fox", hero(Species::fox), Species::fox, true, 10.35, 0},
      // The fleece also regrows in the upkeep that gives it.
      {"a sheep starts with some fleece", hero(Species::sheep), Species::sheep, true, 10.35,
       0.43 + dt / 18},
      {"a dead hero gets nothing", [](World& w) { heroOf(w, Species::fox).food = 0; }, std::nullopt,
       false, 0, 0},
      {"a new hero takes over the marks of the last owner",
       [](World& w) {
         Animal& old = heroOf(w, Species::rabbit);
         Talents& t = ownedTalents(w, old);
         t.burrows.push_back(Site{300, 24, 0, 0});
         // Far from the expected 10.35, so a value carried over from the rabbit would show.
         t.ready = 99;
         // World::hero returns the first animal flagged as hero, so with this flag left on, the
         // rabbit would be found instead of the deer.
         old.hero = false;
         heroOf(w, Species::deer);
       },
       Species::deer, true, 10.35, 0},
      {"a hero that changed species loses the talents; the marks stay",
       [](World& w) {
         Animal& h = heroOf(w, Species::fox);
         // Only one second old at now = 10, so the cache outlives the ownership and keeps the
         // record.
         ownedTalents(w, h).caches.push_back(Site{300, 24, 9, 0});
         h.species = Species::dragon;
       },
       std::nullopt, true, 0, 0},
      {"an owner that died loses the talents, and nothing is left",
       [](World& w) {
         Animal& h = heroOf(w, Species::fox);
         ownedTalents(w, h);
         h.stamina = 0;
       },
       std::nullopt, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = bareWorld();
    world.now = 10;
    c.setup(world);
    world.stepTalents(dt);
    ASSERT_EQ(world.talents.has_value(), c.exists);
    if (!c.exists) continue;
    const Talents& t = *world.talents;
    if (c.owner) {
      ASSERT_TRUE(t.owner);
      EXPECT_EQ(*t.owner, world.hero()->id);
      EXPECT_EQ(t.species, *c.owner);
    } else {
      EXPECT_FALSE(t.owner);
      EXPECT_EQ(t.species, Species::dragon);
    }
    EXPECT_DOUBLE_EQ(t.ready, c.ready);
    EXPECT_DOUBLE_EQ(t.fleece, c.fleece);
  }
}

// The marks are there before any owner is. The upkeep has to adopt the existing record instead of
// starting a new one, down to the tint of the flower.
TEST(TalentsUpkeep, TakingOverKeepsTheEarlierMarks) {
  World world = bareWorld();
  Talents& t = world.talents.emplace();
  t.burrows.push_back(Site{300, 24, 0, 0});
  t.flowers.push_back(Site{600, 24, 0, 2});
  const Animal& hero = heroOf(world, Species::sheep);
  world.stepTalents(dt);
  ASSERT_EQ(world.talents->owner, hero.id);
  EXPECT_EQ(world.talents->burrows.size(), 1u);
  EXPECT_EQ(world.talents->flowers.size(), 1u);
  EXPECT_EQ(world.talents->flowers[0].tint, 2);
}

// Release clears what belongs to the owner, such as work, prey, timers and echoes, and frees the
// pack, while tufts stay as marks. The sheep is the exception: its tufts go too, and since no
// other mark was placed, the whole record goes with them.
TEST(TalentsUpkeep, ReleaseEndsTheHuntAndForgetsTheOwner) {
  struct Case {
    Species species;
    bool tuftsKept;
  };
  for (const Case c :
       {Case{Species::sheep, false}, Case{Species::fox, true}, Case{Species::wolf, true}}) {
    SCOPED_TRACE(std::string(caseName(c.species)));
    World world = bareWorld();
    Animal& hero = heroOf(world, c.species);
    Animal& member = world.spawn(Species::wolf, 600, world.ground(), false);
    Talents& t = ownedTalents(world, hero);
    t.tufts.push_back(Tuft{400, 30, 0, 0, true});
    t.work = Work{Activity::hiding, 500, 24, 0, 1.6, 3};
    t.lastFlower = Site{};
    t.ready = t.fleece = t.sprouting = 0.5;
    t.pack = {member.id};
    t.prey = 77;
    // The member hunts the prey of the pack, so the release also has to call it off, clearing its
    // target and its wait.
    member.target = 77;
    member.wait = 3;
    t.echoes.push_back(Site{});
    world.releaseTalents();
    if (!c.tuftsKept) {
      EXPECT_FALSE(world.talents) << "nothing was left";
      // t refers into the record, which is gone for the sheep, so the checks below must not run.
      continue;
    }
    ASSERT_TRUE(world.talents);
    EXPECT_EQ(t.tufts.size(), 1u);
    EXPECT_FALSE(t.owner || t.work || t.lastFlower || t.prey);
    EXPECT_EQ(t.species, Species::dragon);
    EXPECT_EQ(t.ready + t.fleece + t.sprouting + t.togetherUntil, 0);
    EXPECT_TRUE(t.pack.empty() && t.echoes.empty());
    EXPECT_FALSE(member.target);
    EXPECT_EQ(member.wait, 0);
  }
  // Releasing without a record must not create one.
  World empty = bareWorld();
  empty.releaseTalents();
  EXPECT_FALSE(empty.talents);
}

// The marks of a 600 x 340 world at (300, 124) and where they are after the
// upkeep in a world of the new size; two long ledges carry them at either
// height.
TEST(TalentsUpkeep, ResizeMapsTheMarksOnce) {
  struct Case {
    std::string name;
    // The width the record saw at its last upkeep. Below 200 it does not count as an earlier size
    // and nothing is mapped: 199.9 leaves x at 300, while 200 gives 300 * 600 / 200 = 900.
    double lastWidth;
    double width, height;
    double x, y;  // every mark's place after the upkeep
  };
  // From 600 x 340 to 1200 x 560 both factors are 2: x is 300 * 1200 / 600 = 600, and y is (124 -
  // 24) * (560 - 120) / (340 - 120) + 24 = 224.
  const std::vector<Case> cases = {
      {"to 1200 x 560", 600, 1200, 560, 600, 224},
      {"the same size", 600, 600, 340, 300, 124},
      {"a new record", 0, 1200, 560, 300, 124},
      {"a stored width of 1e-300 counts as never stepped", 1e-300, 1200, 560, 300, 124},
      {"below the narrowest world", 199.9, 1200, 560, 300, 124},
      {"the narrowest world", 200, 600, 340, 900, 124},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = bareWorld(c.width, c.height);
    addLedge(world, 0, 2000, 124);
    addLedge(world, 0, 2000, 224);
    Animal& hero = heroOf(world, Species::rabbit, 100);
    Talents& t = ownedTalents(world, hero);
    t.lastWidth = c.lastWidth;
    t.lastHeight = 340;
    const Site mark{300, 124, 0, 1};
    t.burrows = t.flowers = t.caches = {mark};
    t.tufts = {Tuft{300, 124, 0, 5, true}};
    t.work = Work{Activity::digging, 300, 124, 0, 2.3, std::nullopt};
    t.lastFlower = mark;
    t.echoes = {mark};
    // No time passes, so the tuft stays where the mapping puts it.
    world.stepTalents(0);
    for (const auto* list : {&t.burrows, &t.flowers, &t.caches}) {
      ASSERT_EQ(list->size(), 1u);
      EXPECT_NEAR((*list)[0].x, c.x, 1e-9);
      EXPECT_NEAR((*list)[0].y, c.y, 1e-9);
    }
    EXPECT_NEAR(t.tufts[0].x, c.x, 1e-9);
    EXPECT_NEAR(t.work->x, c.x, 1e-9);
    EXPECT_NEAR(t.work->y, c.y, 1e-9);
    const bool rescaled = c.x != 300;
    // The last flower is forgotten when the marks are moved and kept otherwise.
    EXPECT_EQ(t.lastFlower.has_value(), !rescaled);
    // The new size is stored even when nothing was mapped, so the next upkeep sees an unchanged
    // size and does not scale the marks again.
    EXPECT_EQ(t.lastWidth, c.width);
    EXPECT_EQ(t.lastHeight, c.height);
  }
}

TEST(TalentsUpkeep, RescalingASiteListKeepsTheGroundLineAndStaysInTheWorld) {
  std::vector<Site> sites = {{100, 24, 1, 0}, {50, 74, 2, 1}};
  // The factors are for x and for the height above the ground line at 24; the last argument is the
  // height of the world, the upper bound for y. So 74 becomes (74 - 24) * 0.5 + 24 = 49, and a
  // site at 24 stays.
  Talents::rescaleSites(sites, 2, 0.5, 340);
  EXPECT_EQ(sites[0].x, 200);
  EXPECT_EQ(sites[0].y, 24);
  EXPECT_EQ(sites[1].x, 100);
  EXPECT_EQ(sites[1].y, 49);
  EXPECT_EQ(sites[1].born, 2);
  // Stretched three times into a world 200 high.
  std::vector<Site> outer = {{10, 90, 3, 0}, {10, 4, 4, 0}};
  Talents::rescaleSites(outer, 1, 3, 200);
  EXPECT_EQ(outer[0].y, 200);  // 222 would lie above the top
  EXPECT_EQ(outer[1].y, 0);    // -36 below the bottom
}

// One mark on a raised grass ledge at 124 (cells of 40 from x 0), aged and
// with its cell changed, after one upkeep without an owner.
TEST(TalentsUpkeep, MarksAgeAndFadeWithTheirGrass) {
  enum class List { burrow, flower, cache };
  struct Case {
    std::string name;
    List list;
    double age;
    std::function<void(World&, Ledge&)> change;  // null: none
    bool kept;
  };
  // The mark at x 300 lies in cell 7, as 300 / 40 = 7.5, so a change to another cell would not
  // test it.
  const auto health = [](double h) { return [h](World&, Ledge& l) { l.health[7] = h; }; };
  const auto growth = [](double g) { return [g](World&, Ledge& l) { l.growth[7] = g; }; };
  const auto rock = [](World&, Ledge& l) { l.rock = true; };
  const auto erased = [](World& w, Ledge&) { w.ledges.pop_back(); };
  // The limits differ in whether the limit itself still counts, so cases sit on both sides. A
  // flower is kept at exactly 68 s and a burrow at health 0.2, but a cache spoils at exactly 165 s
  // and at health 0.18.
  const std::vector<Case> cases = {
      {"a burrow has no age limit", List::burrow, 1e6, nullptr, true},
      {"a burrow at health 0.2", List::burrow, 1, health(0.2), true},
      {"a burrow below health 0.2", List::burrow, 1, health(0.199), false},
      {"a burrow on rock", List::burrow, 1, rock, false},
      {"a burrow whose ledge was erased", List::burrow, 1, erased, false},
      {"a flower 68 s old", List::flower, 68, nullptr, true},
      {"a flower older than 68 s", List::flower, 68.01, nullptr, false},
      {"a flower at growth 0.16", List::flower, 1, growth(0.16), true},
      {"a flower below growth 0.16", List::flower, 1, growth(0.159), false},
      {"a flower's grass needs no health", List::flower, 1, health(0.05), true},
      {"a flower whose ledge was erased", List::flower, 1, erased, false},
      {"a cache younger than 165 s", List::cache, 164.99, nullptr, true},
      {"a cache 165 s old spoils", List::cache, 165, nullptr, false},
      {"a cache above health 0.18", List::cache, 1, health(0.181), true},
      {"a cache at health 0.18 spoils", List::cache, 1, health(0.18), false},
      {"a cache on rock spoils", List::cache, 1, rock, false},
      {"a cache whose ledge was erased spoils", List::cache, 1, erased, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = bareWorld();
    // Whole ages subtract exactly from 200, such as 200 - 165 = 35, so a case can sit right on its
    // limit.
    world.now = 200;
    Ledge& ledge = addLedge(world, 0, 800, 124);
    Talents& t = world.talents.emplace();
    t.tufts.push_back(Tuft{50, 29.5, world.now, 0, true});  // keeps the record
    const Site mark{300, 124, world.now - c.age, 0};
    // list refers into the record. It can be read after the step only because the tuft above keeps
    // the unowned record alive.
    auto& list = c.list == List::burrow ? t.burrows : c.list == List::flower ? t.flowers : t.caches;
    list.push_back(mark);
    if (c.change) c.change(world, ledge);
    const int32_t count = world.count;
    world.stepTalents(dt);
    EXPECT_EQ(list.size(), c.kept ? 1u : 0u);
    // A cache that goes leaves a piece of meat in its place, which takes the next id; burrows and
    // flowers vanish without one.
    const bool spoils = c.list == List::cache && !c.kept;
    ASSERT_EQ(world.meat.size(), spoils ? 1u : 0u);
    if (spoils) {
      const Food& piece = *world.meat[0];
      EXPECT_EQ(piece.id, count + 1);
      EXPECT_EQ(world.count, count + 1);
      EXPECT_EQ(piece.x, 300);
      EXPECT_EQ(piece.y, 124);
      EXPECT_EQ(piece.vy, 0);
      EXPECT_EQ(piece.life, 16);
    }
  }
}

// The order decides the ids and the order of the meat: the cache at 300, last in the list, gets
// count + 1 and the one at 100 gets count + 2. The one at 700 is 400 - 399 = 1 s old and stays.
TEST(TalentsUpkeep, CachesSpoilFromTheLastToTheFirst) {
  World world = bareWorld();
  world.now = 400;
  Talents& t = world.talents.emplace();
  t.caches = {Site{100, 24, 0, 0}, Site{700, 24, 399, 0}, Site{300, 24, 0, 0}};
  const int32_t count = world.count;
  world.stepTalents(dt);
  ASSERT_EQ(world.meat.size(), 2u);
  EXPECT_EQ(world.meat[0]->x, 300);
  EXPECT_EQ(world.meat[0]->id, count + 1);
  EXPECT_EQ(world.meat[1]->x, 100);
  EXPECT_EQ(world.meat[1]->id, count + 2);
  ASSERT_EQ(t.caches.size(), 1u);
  EXPECT_EQ(t.caches[0].x, 700);
}

// A tuft on the ground strip (rest 29.5) or drawn into a nest at (1000, 424)
// whose goal point lies at 435.
TEST(TalentsUpkeep, TuftsFloatDownOrDriftIntoTheNest) {
  struct Case {
    std::string name;
    Tuft tuft;  // born counted back from now
    double age;
    int32_t pieces, wool;  // -1 pieces: no nest
    bool fallingNest;
    std::optional<Tuft> after;  // absent: removed
    int32_t woolAfter;
  };
  constexpr double nestX = 1000, goalY = 435;
  // The expected motion without a nest: up at 30 per second until age 0.32, then down at 19 to 27.
  // From 29.6 at age 1 the step would be about -0.45, so the rest height stops the tuft at 29.5.
  const auto floated = [](double x, double y, double age, double drift, double rest, double width) {
    Tuft t{x, y, 0, drift, false};
    // Sway and drift apply only above the rest height, so a tuft that lies on the ground does not
    // slide.
    if (y > rest) {
      t.x = std::max(10.0, std::min(x + (13 * std::sin(4 * age) + drift) * dt, width - 10));
      const double v = age < 0.32 ? 30 : 4 * std::sin(5 * age) - 23;
      t.y = std::max(rest, y + v * dt);
    }
    // This uses the new height, so a tuft is tucked in the same step that brings it down.
    t.tucked = t.y <= rest + 0.01;
    return t;
  };
  const auto drawn = [&](double x, double y, double age) {
    const double d = std::hypot(nestX - x, goalY - y);
    // The pull covers 0.78 of the distance per second but at least 105, and the cap of 1 keeps a
    // step from passing the goal. From (500, 29.5) the distance is about 644, so k0 is 0.78 / 60 =
    // 0.013 and x becomes 506.5.
    const double k0 = std::min(std::max(0.78 * d, 105.0) * dt / d, 1.0);
    // Scales down the extra lift within 80 of the goal, so it fades as the tuft arrives.
    const double k1 = std::min(d / 80, 1.0);
    return Tuft{x + (nestX - x) * k0,
                y + (goalY - y) * k0 + (16 * std::sin(3 * age) + 24) * k1 * dt, 0, 4, false};
  };
  // A nest draws a tuft only if it is standing, has pieces and holds less than 12 wool, and if the
  // tuft is old enough; 1.45 s is still too young. Where one of these fails, the tuft falls or
  // lies as if there were no nest. A tuft past 150 s goes without adding wool.
  const std::vector<Case> cases = {
      {"rising just after shedding",
       {500, 60, 0, 4, false},
       0.1,
       -1,
       0,
       false,
       floated(500, 60, 0.1, 4, 29.5, 1920),
       0},
      {"swaying down",
       {500, 60, 0, -18, false},
       1,
       -1,
       0,
       false,
       floated(500, 60, 1, -18, 29.5, 1920),
       0},
      {"landing on the ground",
       {500, 29.6, 0, 4, false},
       1,
       -1,
       0,
       false,
       Tuft{500 + (13 * std::sin(4.0) + 4) * dt, 29.5, 0, 4, true},
       0},
      {"lying at rest", {500, 29.5, 0, 4, false}, 3, -1, 0, false, Tuft{500, 29.5, 0, 4, true}, 0},
      {"kept 10 from the right edge",
       {1909.9, 60, 0, 18, false},
       1,
       -1,
       0,
       false,
       Tuft{1910, floated(1909.9, 60, 1, 18, 29.5, 1920).y, 0, 18, false},
       0},
      {"150 s old on the ground",
       {500, 29.5, 0, 4, true},
       150,
       -1,
       0,
       false,
       Tuft{500, 29.5, 0, 4, true},
       0},
      {"older than 150 s", {500, 29.5, 0, 4, true}, 150.01, 4, 0, false, std::nullopt, 0},
      {"drawn toward the nest", {500, 29.5, 0, 4, true}, 2, 1, 3, false, drawn(500, 29.5, 2), 3},
      {"too young for the nest",
       {500, 60, 0, 4, false},
       1.45,
       4,
       0,
       false,
       floated(500, 60, 1.45, 4, 29.5, 1920),
       0},
      {"a nest with no pieces",
       {500, 29.5, 0, 4, true},
       2,
       0,
       0,
       false,
       Tuft{500, 29.5, 0, 4, true},
       0},
      {"a nest with 12 wool takes no more",
       {500, 29.5, 0, 4, true},
       2,
       4,
       12,
       false,
       Tuft{500, 29.5, 0, 4, true},
       12},
      {"a falling nest does not count",
       {500, 29.5, 0, 4, true},
       2,
       4,
       0,
       true,
       Tuft{500, 29.5, 0, 4, true},
       0},
      {"tucked into the nest", {1003, 430, 0, 4, false}, 2, 4, 11, false, std::nullopt, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = bareWorld();
    world.now = 500;
    Ledge& rock = addLedge(world, 900, 1100, 424, true);
    if (c.pieces >= 0) {
      Brood& brood = world.broodOrNew();
      Nest nest = Nest::init(rock);
      nest.pieces = c.pieces;
      nest.wool = c.wool;
      if (c.fallingNest)
        brood.fallingNest = Brood::NestFall{nest, 0};
      else
        brood.nest = nest;
    }
    Talents& t = world.talents.emplace();
    t.flowers.push_back(Site{});  // keeps the record when the tuft goes
    Tuft tuft = c.tuft;
    tuft.born = world.now - c.age;
    t.tufts.push_back(tuft);
    const size_t sparks = world.sparks.size();
    world.stepTalents(dt);
    if (!c.after) {
      EXPECT_TRUE(t.tufts.empty());
    } else {
      ASSERT_EQ(t.tufts.size(), 1u);
      EXPECT_NEAR(t.tufts[0].x, c.after->x, 1e-9);
      EXPECT_NEAR(t.tufts[0].y, c.after->y, 1e-9);
      EXPECT_EQ(t.tufts[0].tucked, c.after->tucked);
    }
    // The standing nest is absent in the other cases, so it must not be read there.
    if (c.pieces >= 0 && !c.fallingNest) {
      EXPECT_EQ(world.brood->nest->wool, c.woolAfter);
    }
    // More wool means that the tuft was taken in. At (1003, 430) it is only about 5.8 from the
    // goal, so it goes, adds one wool and throws four sparks.
    const bool tuckedIn = c.woolAfter > c.wool;
    ASSERT_EQ(world.sparks.size() - sparks, tuckedIn ? 4u : 0u);
    if (tuckedIn) {
      EXPECT_EQ(world.sparks.back().style, Spark::Style::shine);
      EXPECT_EQ(world.sparks.back().x, nestX);
      EXPECT_EQ(world.sparks.back().y, 424 + 14);
    }
  }
}

// Each disturbance is enough by itself. It ends the work and the hunt, frees the member and sets
// ready to now + 1.5 = 51.5; undisturbed, ready stays at 3.
TEST(TalentsUpkeep, TheOwnerIsInterruptedWhenNotStandingFree) {
  struct Case {
    std::string name;
    std::function<void(World&, Animal&)> disturb;
    bool interrupted;
  };
  // flight holds the id of a ledge, so 0 also means flying: what counts is that a value is
  // present, even while landed is still set.
  const std::vector<Case> cases = {
      {"standing", [](World&, Animal&) {}, false},
      {"dragged", [](World& w, Animal&) { w.dragging = true; }, true},
      {"flying", [](World&, Animal& a) { a.flight = 0; }, true},
      {"off any ledge", [](World&, Animal& a) { a.landed.reset(); }, true},
      {"stunned", [](World&, Animal& a) { a.stun = 0.1; }, true},
  };
  for (const Case& c : cases) {
    // Eating and sleeping are broken off into idle with no wait, while walking keeps its pose and
    // wait, so each disturbance is tried with all three.
    for (const Pose pose : {Pose::eat, Pose::sleep, Pose::walk}) {
      SCOPED_TRACE(c.name + " " + std::string(caseName(pose)));
      World world = bareWorld();
      world.now = 50;
      Animal& hero = heroOf(world, Species::wolf);
      Animal& member = world.spawn(Species::wolf, 600, world.ground(), false);
      Animal& deer = world.spawn(Species::deer, 800, world.ground(), false);
      Talents& t = ownedTalents(world, hero);
      t.work = Work{Activity::howling, 500, 24, 49.5, 1.45, std::nullopt};
      t.ready = 3;
      t.pack = {member.id};
      t.prey = deer.id;
      t.togetherUntil = 58;
      member.target = deer.id;
      hero.pose = pose;
      hero.wait = 2;
      c.disturb(world, hero);
      world.stepTalents(dt);
      EXPECT_EQ(t.work.has_value(), !c.interrupted);
      EXPECT_EQ(t.pack.empty(), c.interrupted);
      EXPECT_EQ(t.prey.has_value(), !c.interrupted);
      EXPECT_EQ(member.target.has_value(), !c.interrupted);
      EXPECT_DOUBLE_EQ(t.ready, c.interrupted ? 51.5 : 3);
      const bool wakes = c.interrupted && pose != Pose::walk;
      EXPECT_EQ(hero.pose, wakes ? Pose::idle : pose);
      EXPECT_EQ(hero.wait, wakes ? 0 : 2);
    }
  }
}

// A full fleece takes 18 s, so one step adds 1 / 60 / 18, about 0.0009; 0.9999 would pass 1 and is
// held there. Sprouting loses dt, and 0.01 - 0.0167 would be negative, so it stops at 0.
TEST(TalentsUpkeep, FleeceRegrowsAndSproutingFades) {
  struct Case {
    std::string name;
    Species species;
    bool working;
    double fleece, sprouting;  // before
    double fleeceAfter, sproutingAfter;
  };
  const std::vector<Case> cases = {
      {"a sheep regrows in 18 s", Species::sheep, false, 0.5, 0, 0.5 + dt / 18, 0},
      {"up to full", Species::sheep, false, 0.9999, 0, 1, 0},
      {"not while shedding", Species::sheep, true, 0.5, 0, 0.5, 0},
      {"only a sheep", Species::deer, false, 0.5, 0.5, 0.5, 0.5 - dt},
      {"sprouting stops at 0", Species::deer, false, 0, 0.01, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = bareWorld();
    Animal& hero = heroOf(world, c.species);
    Talents& t = ownedTalents(world, hero);
    t.fleece = c.fleece;
    t.sprouting = c.sprouting;
    if (c.working) t.work = Work{Activity::shedding, 500, 24, 0, 1e9, std::nullopt};
    world.stepTalents(dt);
    EXPECT_DOUBLE_EQ(t.fleece, c.fleeceAfter);
    EXPECT_DOUBLE_EQ(t.sprouting, c.sproutingAfter);
  }
}

// The flower was born at 40. At 100 it is 60 s old and holds the record; at 108.02 it is past 68
// s, and the record goes in the same upkeep. From then on t must not be used.
TEST(TalentsUpkeep, AnUnownedRecordGoesWithItsLastMark) {
  World world = bareWorld();
  world.now = 100;
  Talents& t = world.talents.emplace();
  t.flowers.push_back(Site{300, 24, 40, 0});
  world.stepTalents(dt);
  ASSERT_TRUE(world.talents);
  world.now = 108.02;
  world.stepTalents(dt);
  EXPECT_FALSE(world.talents);

  // Burrows on healthy grass keep an unowned record for ever.
  world.talents.emplace().burrows.push_back(Site{300, 24, 0, 0});
  world.now = 1e6;
  world.stepTalents(dt);
  EXPECT_TRUE(world.talents);
}

}  // namespace
}  // namespace brisvale
