/*
 * Puts a hero with talents into a small world, steps it and checks the animal, its talents and the
 * world's random stream afterwards. The first tests go through Talents::step to see whether it
 * starts something, walks or declines; the later ones store a work by hand and drive workStep to
 * see it go on, be called off or complete. Tables of cases change details of one working scene.
 * World time does not move while the tests step, so a work completes only when its start is set
 * back. Expected draws are replayed on a copy of the stream.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/world/world.h"
#include "core/world/world_fixture.h"

namespace brisvale {
namespace {

constexpr double dt = 1.0 / 60;
constexpr double now = 10;

using Activity = Talents::Activity;
using Site = Talents::Site;
using Tuft = Talents::Tuft;
using Work = Talents::Work;

// A world at time 10 whose hero of the species stands at x facing right and
// owns talents that are ready.
struct Scene {
  World world = bareWorld();
  // Points to an animal that world keeps, so it holds while the animal stays in world.
  Animal* hero = nullptr;

  Scene(Species species, double x = 500, const Ledge* on = nullptr) {
    world.now = now;
    world.nextTrip = 1e9;
    hero = &world.spawn(species, x, on ? *on : world.ground(), true);
    // Face and pose are set by hand because the expected places and outcomes depend on them: a
    // hole lies 38 ahead of the face, and an eating or sleeping rabbit digs nothing.
    hero->face = 1;
    hero->pose = Pose::idle;
    ownedTalents(world, *hero);
  }

  Talents& talents() { return *world.talents; }
  // Follows hero->landed, which must name a ledge: standOn changes it, and the test with landed 99
  // does not call this.
  Ledge& ledge() { return *world.ledge(hero->landed); }
  bool step() { return talents().step(world, *hero, dt); }
  // One step of the present work.
  bool work() { return talents().workStep(world, *talents().work, *hero, ledge(), dt); }
  // Moves the hero onto a new ledge at x.
  Ledge& standOn(double from, double end, double y, bool rock = false, double x = -1) {
    Ledge& ledge = addLedge(world, from, end, y, rock);
    hero->landed = ledge.id;
    hero->y = y;
    // A negative x, the default, leaves the hero's x as it is.
    if (x >= 0) hero->x = x;
    return ledge;
  }
};

TEST(TalentActivities, NothingForAnAnimalWithoutFootingOrLife) {
  Scene s(Species::sheep);
  // A full fleece means that a missing coat is not the reason for the refusals below.
  s.talents().fleece = 1;
  s.hero->landed = 99;
  EXPECT_FALSE(s.step());
  s.hero->landed = 0;
  s.hero->food = 0;
  EXPECT_FALSE(s.step());
  s.hero->food = 0.8;
  s.talents().ready = now + 0.01;
  EXPECT_FALSE(s.step());
  s.talents().owner = s.hero->id + 1;
  // Back to 0 so that the cooldown cannot hide the ownership check.
  s.talents().ready = 0;
  EXPECT_FALSE(s.step());
  EXPECT_FALSE(s.talents().work);
  s.talents().owner = s.hero->id;
  s.talents().species = Species::fox;  // no longer the species it took them as
  EXPECT_FALSE(s.step());
  EXPECT_FALSE(s.talents().work);
}

TEST(TalentActivities, TheRabbitDozesInABurrowOrDigsOne) {
  struct Case {
    std::string name;
    std::function<void(Scene&)> setup;
    bool handled;
    std::optional<Activity> kind;  // the work started
    double workX;
    double x;  // the rabbit's x after the step
    double face;
  };
  const auto burrowAt = [](double x, double y = 24) {
    return [x, y](Scene& s) { s.talents().burrows.push_back(Site{x, y, 0, 0}); };
  };
  // One walking step covers 53 / 60, about 0.883.
  const double walked = 500 + 53 * dt;
  // A hole lies 38 ahead, so from 500 it is at 538, in cell 13 of the ground's 40-wide cells. On
  // the ledge from 100 to 200 a rabbit at 150 finds no room: 216 is off one end, and after
  // turning, the hole at 112 needs footing at 85.
  const std::vector<Case> cases = {
      {"a burrow 6 away: dozing", burrowAt(506), true, Activity::dozing, 506, 500, 1},
      {"a burrow 6.01 away: walking there", burrowAt(506.01), true, std::nullopt, 0, walked, 1},
      {"a burrow 220 away is too far: digging", burrowAt(720), true, Activity::digging, 538, 500,
       1},
      {"a burrow at another height: digging", burrowAt(503, 124), true, Activity::digging, 538, 500,
       1},
      {"the first burrow in list order",
       [](Scene& s) {
         // The second burrow is 3 away and would mean dozing at once; walking shows that the
         // first, 60 away, was taken.
         s.talents().burrows = {Site{560, 24, 0, 0}, Site{503, 24, 0, 0}};
       },
       true, std::nullopt, 0, walked, 1},
      {"food 0.52: nothing", [](Scene& s) { s.hero->food = 0.52; }, false, std::nullopt, 0, 500, 1},
      {"eating: nothing", [](Scene& s) { s.hero->pose = Pose::eat; }, false, std::nullopt, 0, 500,
       1},
      {"asleep: nothing", [](Scene& s) { s.hero->pose = Pose::sleep; }, false, std::nullopt, 0, 500,
       1},
      {"on rock: nothing", [](Scene& s) { s.standOn(300, 900, 124, true); }, false, std::nullopt, 0,
       500, 1},
      {"facing the near end it turns", [](Scene& s) { s.hero->x = 1870; }, true, Activity::digging,
       1832, 1870, -1},
      {"a ledge 92 long is too short", [](Scene& s) { s.standOn(100, 192, 124, false, 110); },
       false, std::nullopt, 0, 110, 1},
      {"a ledge 93 long", [](Scene& s) { s.standOn(100, 193, 124, false, 110); }, true,
       Activity::digging, 148, 110, 1},
      {"room ahead on a raised ledge", [](Scene& s) { s.standOn(100, 300, 124, false, 150); }, true,
       Activity::digging, 188, 150, 1},
      {"no room either way", [](Scene& s) { s.standOn(100, 200, 124, false, 150); }, false,
       std::nullopt, 0, 150, 1},
      {"health 0.4 at the hole", [](Scene& s) { s.ledge().health[13] = 0.4; }, false, std::nullopt,
       0, 500, 1},
      {"health above 0.4 at the hole", [](Scene& s) { s.ledge().health[13] = 0.41; }, true,
       Activity::digging, 538, 500, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s(Species::rabbit);
    c.setup(s);
    EXPECT_EQ(s.step(), c.handled);
    const auto& work = s.talents().work;
    ASSERT_EQ(work.has_value(), c.kind.has_value());
    EXPECT_NEAR(s.hero->x, c.x, 1e-9);
    EXPECT_EQ(s.hero->face, c.face);
    if (!work) continue;
    EXPECT_EQ(work->kind, *c.kind);
    EXPECT_EQ(work->x, c.workX);
    EXPECT_EQ(work->y, s.ledge().y);
    EXPECT_EQ(work->start, now);
    EXPECT_EQ(work->duration, *c.kind == Activity::dozing ? 4.5 : 2.3);
    // The pose is already the work's own because startWork runs the first workStep in the same
    // step.
    EXPECT_EQ(s.hero->pose, *c.kind == Activity::dozing ? Pose::sleep : Pose::eat);
  }
}

TEST(TalentActivities, AnOrdinaryRabbitRestsNearABurrow) {
  struct Case {
    std::string name;
    Pose pose;
    double dx, dy;
    bool rests;
  };
  const std::vector<Case> cases = {
      {"idle beside it", Pose::idle, 23.9, 0, true},
      {"asleep beside it", Pose::sleep, -10, 0, true},
      {"24 away", Pose::idle, 24, 0, false},
      {"walking", Pose::walk, 0, 0, false},
      {"at another height", Pose::idle, 0, 0.025, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The talents belong to a deer here: the rest depends on the list of burrows, not on the
    // owner's species.
    Scene s(Species::deer, 1500);
    Animal& rabbit = s.world.spawn(Species::rabbit, 500, s.world.ground(), false);
    rabbit.pose = c.pose;
    rabbit.stamina = 0.5;
    // Two burrows in reach still rest it once.
    s.talents().burrows = {Site{500 + c.dx, 24 + c.dy, 0, 0}, Site{500 + c.dx, 24 + c.dy, 0, 0}};
    // False even when it rests, so the rabbit's ordinary behaviour goes on.
    EXPECT_FALSE(s.talents().step(s.world, rabbit, dt));
    EXPECT_DOUBLE_EQ(rabbit.stamina, c.rests ? 0.5 + 0.055 * dt : 0.5);
  }
}

// The deer stands in the middle of cell 12 of the ground's 48 cells.
TEST(TalentActivities, TheDeerBlessesTheGrassAroundIt) {
  Scene s(Species::deer, 500);
  Ledge& ground = s.ledge();
  // One cell more than the blessing reaches is set on either side (9 and 15), to show that they
  // stay at 0.5.
  for (size_t i = 9; i <= 15; ++i) ground.health[i] = ground.growth[i] = 0.5;
  // A flower on the spot 22 behind the deer, 500 - 22 = 478, stops a new one before its tint is
  // drawn.
  s.talents().flowers.push_back(Site{478, 24, 0, 0});  // no flower this time
  EXPECT_FALSE(s.step());
  // Health gains 0.15 times 0.36, 0.68, 1, 0.68 and 0.36: 0.054, 0.102 and 0.15 at the middle.
  const std::vector<std::pair<double, double>> expected = {
      {0.5, 0.5},     {0.554, 0.554}, {0.602, 0.602}, {0.65, 0.65},
      {0.602, 0.602}, {0.554, 0.554}, {0.5, 0.5}};
  for (size_t i = 9; i <= 15; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(ground.health[i], expected[i - 9].first, 1e-12);
    // The grass grows by 0.19, 0.1292, 0.0684 but never above its health.
    EXPECT_NEAR(ground.growth[i], expected[i - 9].second, 1e-12);
  }
  EXPECT_DOUBLE_EQ(s.talents().ready, now + 0.42);
  EXPECT_EQ(s.talents().sprouting, 0.78);

  // Healthy grass grows by the full amounts up to its health.
  Scene t(Species::deer, 500);
  Ledge& g = t.ledge();
  std::fill(g.growth.begin(), g.growth.end(), 0.2);
  t.talents().flowers.push_back(Site{478, 24, 0, 0});
  t.step();
  // 0.2 + 0.19 in the middle, 0.2 + 0.19 x 0.68 beside it and 0.2 + 0.19 x 0.36 two cells away;
  // cell 15 is three away and keeps 0.2.
  EXPECT_NEAR(g.growth[12], 0.39, 1e-12);
  EXPECT_NEAR(g.growth[11], 0.3292, 1e-12);
  EXPECT_NEAR(g.growth[14], 0.2684, 1e-12);
  EXPECT_EQ(g.growth[15], 0.2);

  // At the first cell only the cells to its right are touched.
  Scene e(Species::deer, 5);
  Ledge& edge = e.ledge();
  std::fill(edge.health.begin(), edge.health.end(), 0.5);
  e.step();
  // At x 5 the middle is cell 0, so the loop starts there and the full 0.15 goes to it.
  EXPECT_NEAR(edge.health[0], 0.65, 1e-12);
  EXPECT_NEAR(edge.health[2], 0.554, 1e-12);
  EXPECT_EQ(edge.health[3], 0.5);
}

TEST(TalentActivities, TheDeersDrawsComeInOrder) {
  // Grass that needs help: the spark offset, the sparks' draws, the tint.
  {
    Scene s(Species::deer, 500);
    // Below the 0.98 that counts as healthy, so leaves are thrown.
    s.ledge().health[12] = 0.9;
    Stream expected = s.world.rng;
    const double u = expected.nextUniform();
    const Stream forSparks = expected;
    // Two sparks at three draws each.
    expected = advanced(expected, 6);
    const int32_t tint = expected.next(3);
    s.step();
    EXPECT_EQ(s.world.rng, expected);
    ASSERT_EQ(s.world.sparks.size(), 2u);
    EXPECT_EQ(s.world.sparks[0].x, 500 + 64 * u - 32);
    EXPECT_EQ(s.world.sparks[0].y, 27);
    EXPECT_EQ(s.world.sparks[0].style, Spark::Style::leaf);
    // A second world throws the same sparks from the stream as it stood after the offset draw.
    // Equal ttl values show that the offset is drawn before the sparks' own values.
    World sparksOnly = bareWorld();
    sparksOnly.rng = forSparks;
    sparksOnly.emitSparks(Spark::Style::leaf, 500 + 64 * u - 32, 27, 2, 0.68);
    // The second spark is compared because its draws come after the first one's, so a wrong order
    // or count shows here.
    EXPECT_EQ(s.world.sparks[1].ttl, sparksOnly.sparks[1].ttl);
    ASSERT_EQ(s.talents().flowers.size(), 1u);
    EXPECT_EQ(s.talents().flowers[0].tint, tint);
  }
  // Lush grass and no flowers yet: the tint alone, and the flower is placed.
  {
    Scene s(Species::deer, 500);
    Stream expected = s.world.rng;
    const int32_t tint = expected.next(3);
    s.step();
    EXPECT_EQ(s.world.rng, expected);
    EXPECT_TRUE(s.world.sparks.empty());
    ASSERT_EQ(s.talents().flowers.size(), 1u);
    const Site& flower = s.talents().flowers[0];
    EXPECT_EQ(flower.x, 478);
    EXPECT_EQ(flower.y, 24);
    EXPECT_EQ(flower.born, now);
    EXPECT_EQ(flower.tint, tint);
    // Set by the new flower this time, since no grass needed help.
    EXPECT_EQ(s.talents().sprouting, 0.78);
  }
  // Lush grass with flowers elsewhere: the tint, then the 0.54 chance.
  for (const bool placed : {true, false}) {
    SCOPED_TRACE(placed ? "placed" : "not placed");
    // The first draw stands for the tint and is thrown away; the second is the chance, and above
    // 0.54 no flower is placed.
    const uint64_t seed = seedWhere([&](Stream r) {
      r.nextUniform();
      return (r.nextUniform() <= 0.54) == placed;
    });
    Scene s(Species::deer, 500);
    s.world.rng.seed = seed;
    // Far from the spot, so it blocks nothing; it makes the list non-empty, without which the
    // chance is not drawn.
    s.talents().flowers.push_back(Site{1500, 24, 0, 0});
    s.step();
    EXPECT_EQ(s.world.rng, advanced(Stream{seed}, 2));
    EXPECT_EQ(s.talents().flowers.size(), placed ? 2u : 1u);
    ASSERT_TRUE(s.talents().lastFlower);
    // The try is remembered whether or not the flower was placed.
    EXPECT_EQ(s.talents().lastFlower->x, 478);
    EXPECT_EQ(s.talents().sprouting, placed ? 0.78 : 0);
  }
}

TEST(TalentActivities, WhereTheDeerLeavesAFlower) {
  struct Case {
    std::string name;
    std::function<void(Scene&)> setup;
    std::optional<double> flowerX;  // absent: no new flower
  };
  const std::vector<Case> cases = {
      {"behind it", [](Scene&) {}, 478},
      {"facing left", [](Scene& s) { s.hero->face = -1; }, 522},
      {"asleep: nothing", [](Scene& s) { s.hero->pose = Pose::sleep; }, std::nullopt},
      {"grazing still blesses", [](Scene& s) { s.hero->pose = Pose::eat; }, 478},
      {"on rock: nothing", [](Scene& s) { s.standOn(300, 900, 124, true); }, std::nullopt},
      {"the last try 71.9 away",
       [](Scene& s) {
         // Measured from the deer, not from the spot: 571.9 - 500 = 71.9, just under 72.
         s.talents().lastFlower = Site{571.9, 24, 0, 0};
       },
       std::nullopt},
      {"the last try 72 away",
       [](Scene& s) {
         s.talents().lastFlower = Site{572, 24, 0, 0};
       },
       478},
      {"the last try at another height",
       [](Scene& s) {
         s.talents().lastFlower = Site{500, 124, 0, 0};
       },
       478},
      {"a flower 49.99 from the spot",
       [](Scene& s) {
         // Measured from the spot: 527.99 - 478 = 49.99, just under 50.
         s.talents().flowers.push_back(Site{527.99, 24, 0, 0});
       },
       std::nullopt},
      {"short grass at the spot even after the blessing",
       [](Scene& s) {
         // The spot 478 is in cell 11, one from the middle, so growth rises from 0 to 0.19 x 0.68
         // = 0.129 and stays below the 0.24 a flower needs.
         s.ledge().health[11] = 0.1;
         s.ledge().growth[11] = 0;
       },
       std::nullopt},
      {"the spot kept 10 inside the end",
       [](Scene& s) {
         // Facing left at 1900 the spot would be 1922, so the ledge's end less 10 holds it at
         // 1910.
         s.hero->face = -1;
         s.hero->x = 1900;
       },
       1910},
      {"a ledge shorter than 20: its start + 10 wins",
       [](Scene& s) { s.standOn(100, 115, 124, false, 107); }, 110},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s(Species::deer, 500);
    // Helped grass always places the flower, whatever the chance.
    s.ledge().health.front() = 0.9;
    // Cell 12 is under the deer at 500; 0.9 makes it count as needing help.
    s.ledge().health[12] = 0.9;
    c.setup(s);
    const size_t before = s.talents().flowers.size();
    EXPECT_FALSE(s.step());
    ASSERT_EQ(s.talents().flowers.size(), before + (c.flowerX ? 1 : 0));
    if (c.flowerX) {
      EXPECT_EQ(s.talents().flowers.back().x, *c.flowerX);
      EXPECT_EQ(s.talents().flowers.back().y, s.ledge().y);
    }
  }
}

TEST(TalentActivities, TheSheepShedsWithAFullFleece) {
  struct Case {
    std::string name;
    double fleece, food;
    Pose pose;
    bool sheds;
  };
  // The fleece limit includes 1, while food must be above 0.28. The first sheep walks beforehand,
  // so the idle pose checked below shows that shedding set it.
  const std::vector<Case> cases = {
      {"full fleece", 1, 0.8, Pose::walk, true}, {"almost full", 0.999, 0.8, Pose::idle, false},
      {"food 0.28", 1, 0.28, Pose::idle, false}, {"grazing", 1, 0.8, Pose::eat, false},
      {"asleep", 1, 0.8, Pose::sleep, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s(Species::sheep);
    s.talents().fleece = c.fleece;
    s.hero->food = c.food;
    s.hero->pose = c.pose;
    EXPECT_EQ(s.step(), c.sheds);
    ASSERT_EQ(s.talents().work.has_value(), c.sheds);
    if (!c.sheds) continue;
    EXPECT_EQ(s.talents().work->kind, Activity::shedding);
    EXPECT_EQ(s.talents().work->duration, 1.3);
    EXPECT_EQ(s.hero->pose, Pose::idle);
  }
}

TEST(TalentActivities, TheFoxHidesMeatItDoesNotNeed) {
  struct Case {
    std::string name;
    std::function<void(Scene&)> setup;  // after meat at 520 with life 52
    bool handled;
    bool hides;
    double x;  // the fox's x after the step
  };
  // Looks the piece up in the scene it is given, so one lambda serves a fresh scene for each case.
  const auto piece = [](Scene& s) -> Food& { return *s.world.meat[0]; };
  // The fox reaches for meat up to 34 away and otherwise walks, 65 / 60 or about 1.083 in a step.
  // Distances are taken from the fox at 500, and the grass that counts is cell 13, under the meat
  // at 520.
  const std::vector<Case> cases = {
      {"meat at hand", [](Scene&) {}, true, true, 500},
      {"meat 40 away: walking there", [&](Scene& s) { piece(s).x = 540; }, true, false,
       500 + 65 * dt},
      {"meat 329 away", [&](Scene& s) { piece(s).x = 829; }, true, false, 500 + 65 * dt},
      {"meat 330 away", [&](Scene& s) { piece(s).x = 830; }, false, false, 500},
      {"food 0.6", [](Scene& s) { s.hero->food = 0.6; }, false, false, 500},
      {"three caches",
       [](Scene& s) {
         // At 1500 these caches are too far from the meat to rule it out, so just their number
         // matters.
         s.talents().caches.assign(3, Site{1500, 24, now, 0});
       },
       false, false, 500},
      {"two caches",
       [](Scene& s) {
         s.talents().caches.assign(2, Site{1500, 24, now, 0});
       },
       true, true, 500},
      {"meat with 17 s left", [&](Scene& s) { piece(s).life = 17; }, false, false, 500},
      {"meat with 17.01 s left", [&](Scene& s) { piece(s).life = 17.01; }, true, true, 500},
      {"meat over poor grass", [](Scene& s) { s.ledge().health[13] = 0.32; }, false, false, 500},
      {"a cache 47.9 from the meat",
       [](Scene& s) {
         s.talents().caches.push_back(Site{567.9, 24, now, 0});
       },
       false, false, 500},
      {"a cache 48 from the meat",
       [](Scene& s) {
         s.talents().caches.push_back(Site{568, 24, now, 0});
       },
       true, true, 500},
      {"meat still falling", [&](Scene& s) { piece(s).y = 60; }, false, false, 500},
      {"on rock: nothing",
       [&](Scene& s) {
         // The meat moves up with the fox, so a difference in height is not what stops it.
         s.standOn(300, 900, 124, true);
         piece(s).y = 124;
       },
       false, false, 500},
      {"grazing: nothing", [](Scene& s) { s.hero->pose = Pose::eat; }, false, false, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s(Species::fox);
    // Before setup, which edits this piece.
    addMeat(s.world, 520, 24);
    c.setup(s);
    EXPECT_EQ(s.step(), c.handled);
    EXPECT_NEAR(s.hero->x, c.x, 1e-9);
    ASSERT_EQ(s.talents().work.has_value(), c.hides);
    if (!c.hides) continue;
    const Work& work = *s.talents().work;
    EXPECT_EQ(work.kind, Activity::hiding);
    EXPECT_EQ(work.x, 520);
    EXPECT_EQ(work.item, piece(s).id);
    EXPECT_EQ(work.duration, 1.6);
    EXPECT_EQ(s.hero->face, 1);
  }
  // The nearest piece in x, the first of equals; the fox turns to it.
  Scene s(Species::fox);
  addMeat(s.world, 530, 24);
  // The pieces are 30, 20 and 20 away. The strict comparison keeps the first of the two equals,
  // the one at 480, so the fox turns left. The reference outlasts the next addMeat because
  // world.meat holds pointers to its pieces.
  const Food& near = addMeat(s.world, 480, 24);
  addMeat(s.world, 520, 24);
  s.step();
  EXPECT_EQ(s.talents().work->item, near.id);
  EXPECT_EQ(s.hero->face, -1);
}

TEST(TalentActivities, AHungryFoxDigsUpTheNearestCache) {
  struct Case {
    std::string name;
    std::vector<Site> caches;
    double food;
    std::optional<double> uncovers;  // the cache's x
    double x;
    bool flies;
  };
  // Distance is straight: 20 across and 200 up make about 201, which loses to 199 along the
  // ground, while 20 across and 100 up make about 102 and win. The fox flies in that last case
  // because the cache rests on another ledge.
  const std::vector<Case> cases = {
      {"a cache at hand", {{520, 24, 0, 0}}, 0.5, 520, 500, false},
      {"food 0.56 leaves it", {{520, 24, 0, 0}}, 0.56, std::nullopt, 500, false},
      {"a cache 40 away: walking there",
       {{460, 24, 0, 0}},
       0.5,
       std::nullopt,
       500 - 79 * dt,
       false},
      {"the nearest in a straight line",
       {{520, 224, 0, 0}, {699, 24, 0, 0}},
       0.5,
       std::nullopt,
       500 + 79 * dt,
       false},
      {"a cache on the ledge above: flying there",
       {{520, 124, 0, 0}, {699, 24, 0, 0}},
       0.5,
       std::nullopt,
       500,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s(Species::fox);
    const Ledge& raised = addLedge(s.world, 400, 700, 124);
    addLedge(s.world, 400, 700, 224);
    s.talents().caches = c.caches;
    s.hero->food = c.food;
    // Facing away from the cache at 520, so the face of 1 checked below shows that the fox turned.
    s.hero->face = -1;
    const bool handled = s.step();
    EXPECT_NEAR(s.hero->x, c.x, 1e-9);
    EXPECT_EQ(s.hero->flight == raised.id, c.flies);
    // Handled means that it dug, took off or walked; a fox left at 500 without work or flight
    // declined.
    EXPECT_EQ(handled, c.uncovers || c.flies || c.x != 500);
    ASSERT_EQ(s.talents().work.has_value(), c.uncovers.has_value());
    if (!c.uncovers) continue;
    EXPECT_EQ(s.talents().work->kind, Activity::uncovering);
    EXPECT_EQ(s.talents().work->x, *c.uncovers);
    EXPECT_EQ(s.talents().work->duration, 1.1);
    EXPECT_EQ(s.hero->face, 1);
  }
}

// A work under way on the ground at 500, begun now.
TEST(TalentActivities, WorkThatNoLongerFitsIsCalledOff) {
  struct Case {
    std::string name;
    Activity kind;
    std::function<void(Scene&, Work&)> change;
    bool calledOff;
  };
  // Limits are tried from both sides: a height may differ by less than 0.02, the worker must be
  // less than 62 away and a burrow less than 1, but the ledge's end itself still counts.
  const std::vector<Case> cases = {
      {"digging in place", Activity::digging, [](Scene&, Work&) {}, false},
      {"the ledge moved", Activity::digging, [](Scene&, Work& w) { w.y = 24.025; }, true},
      {"beyond the ledge's end", Activity::digging,
       [](Scene& s, Work& w) {
         // The worker stands 20.5 away, well within 62, so the ledge's end alone ends the work.
         w.x = 1920.5;
         s.hero->x = 1900;
       },
       true},
      {"on the ledge's end", Activity::digging,
       [](Scene& s, Work& w) {
         w.x = 1920;
         s.hero->x = 1900;
       },
       false},
      {"the worker 61.99 away", Activity::shedding, [](Scene& s, Work&) { s.hero->x = 561.99; },
       false},
      {"the worker 62 away", Activity::shedding, [](Scene& s, Work&) { s.hero->x = 562; }, true},
      {"hiding meat that is there", Activity::hiding, [](Scene&, Work&) {}, false},
      {"hiding meat eaten by another", Activity::hiding,
       [](Scene& s, Work&) { s.world.meat[0]->life = 0; }, true},
      {"hiding nothing", Activity::hiding, [](Scene&, Work& w) { w.item.reset(); }, true},
      {"dozing in a burrow", Activity::dozing, [](Scene&, Work&) {}, false},
      {"dozing in a burrow that is gone", Activity::dozing,
       [](Scene& s, Work&) { s.talents().burrows.clear(); }, true},
      {"dozing 1 from the burrow", Activity::dozing, [](Scene&, Work& w) { w.x = 501; }, true},
      {"howling with a pack", Activity::howling, [](Scene&, Work&) {}, false},
      {"howling alone", Activity::howling, [](Scene& s, Work&) { s.talents().pack.clear(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One rabbit serves for every kind, since workStep does not look at the species.
    Scene s(Species::rabbit);
    // Pose, wait and ready start at values that calling off replaces, so a change or its absence
    // shows.
    s.hero->pose = Pose::walk;
    s.hero->wait = 3;
    s.talents().ready = 2;
    const Food& meat = addMeat(s.world, 500, 24);
    // With the meat, the burrow and a pack member present, each kind fits until change breaks
    // something.
    s.talents().burrows.push_back(Site{500, 24, 0, 0});
    s.talents().pack = {99};
    // Begun now and lasting 1, so it cannot complete while time stands still.
    Work work{c.kind, 500, 24, now, 1, std::nullopt};
    if (c.kind == Activity::hiding) work.item = meat.id;
    c.change(s, work);
    s.talents().work = work;
    EXPECT_EQ(s.talents().workStep(s.world, work, *s.hero, s.ledge(), dt), !c.calledOff);
    EXPECT_EQ(s.talents().work.has_value(), !c.calledOff);
    EXPECT_DOUBLE_EQ(s.talents().ready, c.calledOff ? now + 0.8 : 2);
    if (c.calledOff) {
      EXPECT_EQ(s.hero->pose, Pose::idle);
      EXPECT_EQ(s.hero->wait, 0);
    }
  }
}

TEST(TalentActivities, AWorkingStepSetsThePoseAndDrawsForDust) {
  struct Case {
    Activity kind;
    Pose pose;
    bool draws;
  };
  for (const Case c :
       {Case{Activity::digging, Pose::eat, true}, Case{Activity::hiding, Pose::eat, true},
        Case{Activity::uncovering, Pose::eat, true}, Case{Activity::dozing, Pose::sleep, false},
        Case{Activity::shedding, Pose::idle, false}, Case{Activity::howling, Pose::idle, false}}) {
    SCOPED_TRACE(std::string(caseName(c.kind)));
    Scene s(Species::rabbit);
    const Food& meat = addMeat(s.world, 500, 24);
    s.talents().burrows.push_back(Site{500, 24, 0, 0});
    s.talents().pack = {99};
    s.talents().work = Work{c.kind, 500, 24, now, 100, std::nullopt};
    if (c.kind == Activity::hiding) s.talents().work->item = meat.id;
    s.hero->stamina = 0.5;
    s.hero->target = 42;
    s.hero->wait = 3;
    // Replays the loop's draws: one chance in each step of a kind that makes dust, six more for a
    // burst of two sparks, and none for the other kinds.
    Stream expected = s.world.rng;
    size_t sparks = 0;
    // Long enough for a few dust bursts at 4 a second.
    for (int i = 0; i < 120; ++i) {
      ASSERT_TRUE(s.work());
      if (c.draws && expected.nextUniform() < 4 * dt) {
        expected = advanced(expected, 6);
        sparks += 2;
        ASSERT_EQ(s.world.sparks.size(), sparks);
        EXPECT_EQ(s.world.sparks.back().style, Spark::Style::dust);
        EXPECT_EQ(s.world.sparks.back().x, 500);
        EXPECT_EQ(s.world.sparks.back().y, 29);
      }
      ASSERT_EQ(s.world.rng, expected);
    }
    if (c.draws) {
      // Without a burst the spark checks inside the loop would not have run.
      EXPECT_GT(sparks, 0u);
    }
    EXPECT_EQ(s.world.sparks.size(), sparks);
    EXPECT_EQ(s.hero->pose, c.pose);
    EXPECT_FALSE(s.hero->target);
    EXPECT_EQ(s.hero->wait, 0);
    // 120 steps are 2 seconds, so dozing adds 0.19.
    EXPECT_NEAR(s.hero->stamina, c.kind == Activity::dozing ? 0.5 + 120 * 0.095 * dt : 0.5, 1e-12);
  }
}

// Each kind completing in this step on the ground at 500.
TEST(TalentActivities, CompletionsLeaveTheirMark) {
  struct Case {
    std::string name;
    Species species;
    Activity kind;
    std::function<void(Scene&)> setup;  // null: none
    std::function<void(Scene&)> check;
    double ready;  // NaN: from the dozing draw
    Pose pose;
    double wait;
  };
  // NaN marks the case whose time is random; isnan has to find it, as NaN equals nothing, not even
  // itself.
  const double fromDraw = std::nan("");
  const std::vector<Case> cases = {
      {"digging a burrow", Species::rabbit, Activity::digging, nullptr,
       [](Scene& s) {
         ASSERT_EQ(s.talents().burrows.size(), 1u);
         const Site& b = s.talents().burrows[0];
         EXPECT_EQ(b.x, 500);
         EXPECT_EQ(b.y, 24);
         EXPECT_EQ(b.born, now);
         EXPECT_EQ(b.tint, 0);
         ASSERT_EQ(s.world.sparks.size(), 6u);
         EXPECT_EQ(s.world.sparks[0].style, Spark::Style::leaf);
         EXPECT_EQ(s.world.sparks[0].y, 34);
       },
       now + 3.1, Pose::idle, 0.65},
      {"a fifth burrow replaces the oldest", Species::rabbit, Activity::digging,
       [](Scene& s) {
         // The list is full at four, so the one at 100 goes and 200 comes first.
         for (const double x : {100.0, 200.0, 300.0, 400.0})
           s.talents().burrows.push_back(Site{x, 24, 0, 0});
       },
       [](Scene& s) {
         ASSERT_EQ(s.talents().burrows.size(), 4u);
         EXPECT_EQ(s.talents().burrows[0].x, 200);
         EXPECT_EQ(s.talents().burrows[3].x, 500);
       },
       now + 3.1, Pose::idle, 0.65},
      {"digging where the grass is too weak", Species::rabbit, Activity::digging,
       [](Scene& s) { s.ledge().health[12] = 0.2; },
       [](Scene& s) {
         // Health must be above 0.2 and is exactly 0.2, so there is no burrow and no leaf, yet
         // ready still moves.
         EXPECT_TRUE(s.talents().burrows.empty());
         EXPECT_TRUE(s.world.sparks.empty());
       },
       now + 3.1, Pose::idle, 0.65},
      {"dozing", Species::rabbit, Activity::dozing,
       [](Scene& s) {
         s.talents().burrows.push_back(Site{500, 24, 0, 0});
       },
       [](Scene& s) { EXPECT_EQ(s.talents().burrows.size(), 1u); }, fromDraw, Pose::idle, 0.65},
      {"shedding a tuft", Species::sheep, Activity::shedding,
       [](Scene& s) {
         s.talents().fleece = 1;
         // Shedding leaves ready alone, so this 3 is still there afterwards.
         s.talents().ready = 3;
         s.hero->face = -1;
       },
       [](Scene& s) {
         ASSERT_EQ(s.talents().tufts.size(), 1u);
         const Tuft& t = s.talents().tufts[0];
         // The tuft lands 22 behind: 500 + 22 for a sheep facing left, with the drift pointing the
         // same way.
         EXPECT_EQ(t.x, 522);
         EXPECT_EQ(t.y, 56);
         EXPECT_EQ(t.born, now);
         EXPECT_EQ(t.drift, 18);
         EXPECT_FALSE(t.tucked);
         EXPECT_EQ(s.talents().fleece, 0);
       },
       3, Pose::idle, 0.65},
      {"an eighth tuft replaces the oldest", Species::sheep, Activity::shedding,
       [](Scene& s) {
         for (int i = 0; i < 7; ++i) s.talents().tufts.push_back(Tuft{100.0 + i, 30, 0, 0, true});
       },
       [](Scene& s) {
         ASSERT_EQ(s.talents().tufts.size(), 7u);
         EXPECT_EQ(s.talents().tufts[0].x, 101);
         // 500 - 22, as this sheep faces right.
         EXPECT_EQ(s.talents().tufts[6].x, 478);
       },
       0, Pose::idle, 0.65},
      {"hiding meat", Species::fox, Activity::hiding, nullptr,
       [](Scene& s) {
         EXPECT_EQ(s.world.meat[0]->life, 0);
         EXPECT_EQ(s.world.meat[1]->life, 52);  // same id, already eaten
         ASSERT_EQ(s.talents().caches.size(), 1u);
         EXPECT_EQ(s.talents().caches[0].x, 500);
         EXPECT_EQ(s.talents().caches[0].born, now);
         ASSERT_EQ(s.world.sparks.size(), 4u);
         EXPECT_EQ(s.world.sparks[0].style, Spark::Style::leaf);
         EXPECT_EQ(s.world.sparks[0].y, 27);
       },
       now + 2.4, Pose::idle, 0.65},
      {"uncovering a cache", Species::fox, Activity::uncovering,
       [](Scene& s) {
         // 500.9 is within 1 of the work's place and is eaten: 0.3 + 0.62 = 0.92.
         s.talents().caches = {Site{100, 24, 0, 0}, Site{500.9, 24, 0, 0}};
         s.hero->food = 0.3;
       },
       [](Scene& s) {
         ASSERT_EQ(s.talents().caches.size(), 1u);
         EXPECT_EQ(s.talents().caches[0].x, 100);
         EXPECT_DOUBLE_EQ(s.hero->food, 0.92);
         EXPECT_EQ(s.world.meals, 1);
       },
       now + 2.5, Pose::eat, 1.55},
      {"uncovering a cache that vanished", Species::fox, Activity::uncovering,
       [](Scene& s) {
         // One cache is exactly 1 away and the other 0.025 too high, so neither matches; the work
         // still completes, but without a meal.
         s.talents().caches = {Site{501, 24, 0, 0}, Site{500, 24.025, 0, 0}};
         s.hero->food = 0.3;
       },
       [](Scene& s) {
         EXPECT_EQ(s.talents().caches.size(), 2u);
         EXPECT_EQ(s.hero->food, 0.3);
         EXPECT_EQ(s.world.meals, 0);
       },
       now + 2.5, Pose::idle, 0.65},
      {"howling", Species::wolf, Activity::howling, [](Scene& s) { s.talents().pack = {99}; },
       [](Scene&) {}, now + 17, Pose::idle, 0.65},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s(c.species);
    const Food& meat = addMeat(s.world, 500, 24);
    if (c.kind == Activity::hiding) {
      // A second piece under the same id is left alone.
      addMeat(s.world, 500, 24).id = meat.id;
    }
    if (c.setup) c.setup(s);
    const double duration = 1.3;
    // Started one full duration ago, so this step completes it.
    Work work{c.kind, 500, 24, now - duration, duration, std::nullopt};
    if (c.kind == Activity::hiding) work.item = meat.id;
    s.talents().work = work;
    // No dust this time, so the sparks are the completion's own.
    s.world.rng = Stream{seedWhere([](Stream r) { return r.nextUniform() >= 4 * dt; })};
    Stream stream = s.world.rng;
    if (c.kind == Activity::digging || c.kind == Activity::hiding || c.kind == Activity::uncovering)
      stream.nextUniform();  // the dust chance
    // Dozing takes no dust draw, so for it this is the first draw: it sets the pause between 24
    // and 36.
    const double rest = stream.nextUniform();
    EXPECT_TRUE(s.work());
    EXPECT_FALSE(s.talents().work);
    EXPECT_EQ(s.hero->pose, c.pose);
    EXPECT_EQ(s.hero->wait, c.wait);
    EXPECT_DOUBLE_EQ(s.talents().ready, std::isnan(c.ready) ? now + 24 + 12 * rest : c.ready);
    c.check(s);
  }
}

}  // namespace
}  // namespace brisvale
