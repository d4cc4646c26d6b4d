/*
 * Checks how a pack forms, flanks, chases, breaks up and echoes, mostly through tables of cases
 * that each run in a fresh world. The Pack fixture supplies a leader at 1000, so distances in the
 * cases are counted from there, and many sit just on either side of a limit. Most tests call howl,
 * huntStep or keepPack directly to single out one rule. Two go through the step of the talents or
 * of the world, to check that howl and chase follow each other in the right order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/world/world.h"
#include "core/world/world_fixture.h"

namespace brisvale {
namespace {

constexpr double dt = 1.0 / 60;
// Not zero, so a ready time still at 0 proves that howl returned before setting it.
constexpr double now = 20;

using Activity = Talents::Activity;
using Site = Talents::Site;
using Work = Talents::Work;

// A hero wolf at 1000 on the ground, facing right, owning ready talents.
struct Pack {
  World world = bareWorld();
  // Points into the world's list. The list holds its animals through smart pointers, so this and
  // the references from add outlast later spawns.
  Animal* leader = nullptr;

  Pack() {
    world.now = now;
    // Far beyond any time these tests reach.
    world.nextTrip = 1e9;
    leader = &world.spawn(Species::wolf, 1000, world.ground(), true);
    leader->face = 1;
    // Between the limits in howl: at 0.58 or more the leader ignores meat, and below 0.72 it hunts
    // without needing a hungry member.
    leader->food = 0.6;
    ownedTalents(world, *leader);
  }

  Talents& talents() { return *world.talents; }
  // The default food of 0.8 is above 0.56, so an added wolf does not count as hungry unless a case
  // says so.
  Animal& add(Species species, double x, double food = 0.8) {
    Animal& animal = world.spawn(species, x, world.ground(), false);
    animal.food = food;
    animal.pose = Pose::idle;
    return animal;
  }
  bool howl() { return talents().howl(world, *leader, world.ground(), dt); }
  // Looks the ledge up from where the hunter stands, so the hunter must have landed on a ledge the
  // world knows. Cases that move the animals to another ledge depend on this.
  bool hunt(Animal& hunter) {
    return talents().huntStep(world, hunter, *leader, *world.ledge(hunter.landed), dt);
  }
};

// Each case spoils or varies one property of a deer that would otherwise count. The ground answers
// to ledge id 0, and id 5 serves as a ledge the deer is not on.
TEST(HuntingPack, WhatCountsAsPreyOnALedge) {
  struct Case {
    std::string name;
    std::function<void(World&, Animal&)> change;  // of a deer on the ground
    std::optional<int32_t> ledge;
    bool prey;
  };
  const std::vector<Case> cases = {
      {"a deer on the ground", [](World&, Animal&) {}, 0, true},
      {"a sheep", [](World&, Animal& a) { a.species = Species::sheep; }, 0, true},
      {"a fox", [](World&, Animal& a) { a.species = Species::fox; }, 0, false},
      {"the hero", [](World&, Animal& a) { a.hero = true; }, 0, false},
      {"starved", [](World&, Animal& a) { a.food = 0; }, 0, false},
      {"exhausted", [](World&, Animal& a) { a.stamina = 0; }, 0, false},
      {"walking in", [](World&, Animal& a) { a.incoming = true; }, 0, false},
      {"walking out", [](World&, Animal& a) { a.exiting = true; }, 0, false},
      {"on another ledge", [](World&, Animal&) {}, 5, false},
      {"in the air, asked about no ledge", [](World&, Animal& a) { a.landed.reset(); },
       std::nullopt, true},
      {"the heir",
       [](World& w, Animal& a) {
         // The third value names the deer, which is enough for isHeir to rule it out.
         w.legacy = Legacy{0, 0, a.id, 0};
       },
       0, false},
      {"beyond the left edge", [](World&, Animal& a) { a.x = -0.1; }, 0, false},
      {"on the right edge", [](World& w, Animal& a) { a.x = w.width; }, 0, true},
      {"beyond the right edge", [](World& w, Animal& a) { a.x = w.width + 0.1; }, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = bareWorld();
    Animal& deer = world.spawn(Species::deer, 500, world.ground(), false);
    // Takes the world as well, because the heir and the right edge can't be set up from the deer
    // alone.
    c.change(world, deer);
    EXPECT_EQ(isPreyOnLedge(&deer, c.ledge, world), c.prey);
  }
  World world = bareWorld();
  // Callers pass the result of world.animal straight in, so a missing animal has to come out as no
  // prey.
  EXPECT_FALSE(isPreyOnLedge(nullptr, 0, world));
}

// The limits are tested from both sides: the range includes its end, so 570 joins and 570.01 does
// not, while food must lie above 0.16. Sleep is no obstacle, but eating is.
TEST(HuntingPack, WhoMayRunWithThePack) {
  struct Case {
    std::string name;
    std::function<void(Animal&)> change;  // of a wolf 300 from the leader
    double range;
    bool joins;
  };
  const std::vector<Case> cases = {
      {"a fit wolf", [](Animal&) {}, 410, true},
      {"570 away", [](Animal& a) { a.x = 1570; }, 570, true},
      {"570.01 away", [](Animal& a) { a.x = 1570.01; }, 570, false},
      {"out of range", [](Animal&) {}, 299, false},
      {"the hero", [](Animal& a) { a.hero = true; }, 410, false},
      {"a fox", [](Animal& a) { a.species = Species::fox; }, 410, false},
      {"dead", [](Animal& a) { a.stamina = 0; }, 410, false},
      {"walking in", [](Animal& a) { a.incoming = true; }, 410, false},
      {"walking out", [](Animal& a) { a.exiting = true; }, 410, false},
      {"panicking", [](Animal& a) { a.panic = 0.1; }, 410, false},
      {"stunned", [](Animal& a) { a.stun = 0.1; }, 410, false},
      {"on another ledge", [](Animal& a) { a.landed = 5; }, 410, false},
      {"food 0.16", [](Animal& a) { a.food = 0.16; }, 410, false},
      {"food above 0.16", [](Animal& a) { a.food = 0.161; }, 410, true},
      {"eating", [](Animal& a) { a.pose = Pose::eat; }, 410, false},
      {"asleep", [](Animal& a) { a.pose = Pose::sleep; }, 410, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pack p;
    // At 300 from the leader the unchanged wolf passes with a range of 410 and fails with 299, so
    // that pair of cases tests the range argument itself.
    Animal& wolf = p.add(Species::wolf, 1300);
    c.change(wolf);
    EXPECT_EQ(canJoinPack(wolf, *p.leader, c.range), c.joins);
  }
  // Both in the air counts as the same ledge.
  Pack p;
  Animal& wolf = p.add(Species::wolf, 1100);
  wolf.landed.reset();
  p.leader->landed.reset();
  EXPECT_TRUE(canJoinPack(wolf, *p.leader, 410));
}

// The leader is the first entry in world.animals, so list positions run one ahead of the id
// offsets: animals[2] is the wolf at 800, offset 1, and animals[3] is the deer, offset 2.
TEST(HuntingPack, TheHowlFormsAPack) {
  struct Case {
    std::string name;
    double food;                       // the leader's
    std::function<void(Pack&)> setup;  // after wolves at 1100 and 800, a deer at 1400
    bool howls;
    std::vector<int32_t> pack;  // as offsets from the first added animal's id
    std::optional<int32_t> prey;
    double face;
  };
  // Ids: wolf 1100 is +0, wolf 800 +1, the deer at 1400 +2, what setup adds +3 on.
  const std::vector<Case> cases = {
      {"hungry enough to hunt", 0.6, [](Pack&) {}, true, {0, 1}, 2, 1},
      {"a full leader with fed members escorts only",
       0.72,
       [](Pack&) {},
       true,
       {0, 1},
       std::nullopt,
       1},
      {"a full leader hunts for a hungry member",
       0.9,
       [](Pack& p) { p.world.animals[2]->food = 0.55; },
       true,
       {0, 1},
       2,
       1},
      {"a hungry fourth wolf that does not join still counts",
       0.9,
       [](Pack& p) {
         // These two stand 50 away and the wolf at 1100 stands 100 away, which fills the three
         // places. The wolf at 1390 is left out, yet its food of 0.5 is below 0.56 and makes the
         // full leader hunt.
         p.add(Species::wolf, 1050);
         p.add(Species::wolf, 950);
         p.add(Species::wolf, 1390, 0.5);
       },
       true,
       {3, 4, 0},
       2,
       1},
      {"equal distances keep the list order",
       0.6,
       [](Pack& p) {
         // Both are 50 away, so only the stable sort settles that the one added first leads. The
         // wolf at 1100 takes the third place and the one at 800, 200 away, is left over.
         p.add(Species::wolf, 1050);
         p.add(Species::wolf, 950);
       },
       true,
       {3, 4, 0},
       2,
       1},
      {"no prey in reach: a pack without prey",
       0.3,
       [](Pack& p) { p.world.animals[3]->x = 1490; },
       true,
       {0, 1},
       std::nullopt,
       1},
      {"starving and no prey: no howl",
       0.24,
       [](Pack& p) { p.world.animals[3]->x = 1490; },
       false,
       {},
       std::nullopt,
       1},
      {"starving with prey 489 away",
       0.24,
       [](Pack& p) { p.world.animals[3]->x = 1489; },
       true,
       {0, 1},
       2,
       1},
      {"the nearest prey in x, and the leader turns to it",
       0.6,
       [](Pack& p) { p.add(Species::sheep, 700); },
       true,
       {0, 1},
       3,
       -1},
      {"meat within 220 on its level: it eats first",
       0.57,
       [](Pack& p) { addMeat(p.world, 1219.9, 24.9); },
       false,
       {},
       std::nullopt,
       1},
      {"meat 220 away", 0.57, [](Pack& p) { addMeat(p.world, 1220, 24); }, true, {0, 1}, 2, 1},
      {"meat a level above", 0.57, [](Pack& p) { addMeat(p.world, 1100, 25); }, true, {0, 1}, 2, 1},
      {"meat when not hungry",
       0.58,
       [](Pack& p) { addMeat(p.world, 1100, 24); },
       true,
       {0, 1},
       2,
       1},
      {"no wolf within 410",
       0.6,
       [](Pack& p) {
         // Both wolves now stand 410.01 away, one on each side, so the absolute distance is tested
         // in both directions. The deer is still in reach, but prey without members starts
         // nothing.
         p.world.animals[1]->x = 1410.01;
         p.world.animals[2]->x = 589.99;
       },
       false,
       {},
       std::nullopt,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pack p;
    p.leader->food = c.food;
    // The offsets only work because ids rise by one with each spawn in this order.
    const int32_t first = p.add(Species::wolf, 1100).id;
    p.add(Species::wolf, 800);
    p.add(Species::deer, 1400);
    // Runs after the three spawns, so it can reach them by list position and its own animals begin
    // at offset 3.
    c.setup(p);
    EXPECT_EQ(p.howl(), c.howls);
    // Checked for refused howls too: without members or with meat nearby, the next attempt still
    // has to wait.
    EXPECT_DOUBLE_EQ(p.talents().ready, now + 1.1);
    const Talents& t = p.talents();
    std::vector<int32_t> pack;
    for (const int32_t offset : c.pack) pack.push_back(first + offset);
    EXPECT_EQ(t.pack, pack);
    EXPECT_EQ(t.prey, c.prey ? std::optional(first + *c.prey) : std::nullopt);
    EXPECT_EQ(p.leader->face, c.face);
    ASSERT_EQ(t.work.has_value(), c.howls);
    // The remaining checks read the work, which exists only when the howl started.
    if (!c.howls) continue;
    EXPECT_EQ(t.work->kind, Activity::howling);
    EXPECT_EQ(t.work->x, 1000);
    EXPECT_EQ(t.work->duration, 1.45);
    // A pack with prey stays together until 28, an escort until 30.
    EXPECT_EQ(t.togetherUntil, now + (c.prey ? 8 : 10));
    // The work is placed at the leader's own x, so it has nowhere to walk and stands still from
    // the first step.
    EXPECT_EQ(p.leader->pose, Pose::idle);
  }
}

TEST(HuntingPack, NoHowlWhileResting) {
  for (const Pose pose : {Pose::eat, Pose::sleep}) {
    Pack p;
    p.add(Species::wolf, 1100);
    p.leader->pose = pose;
    EXPECT_FALSE(p.howl());
    EXPECT_FALSE(p.talents().work);
    // Resting is refused before ready is touched, unlike the refusals for want of members or
    // because of meat.
    EXPECT_EQ(p.talents().ready, 0);
  }
  Pack p;
  p.add(Species::wolf, 1100);
  // No animal has this id, and none is needed: a pack list that isn't empty is enough to refuse a
  // second howl.
  p.talents().pack = {99};
  EXPECT_FALSE(p.howl());
  EXPECT_EQ(p.talents().ready, 0);
}

// A howl under way makes the leader's step its work; after it the leader
// hunts with the pack; with neither it howls when ready.
TEST(HuntingPack, TheLeadersStepFollowsThePack) {
  Pack p;
  Animal& wolf = p.add(Species::wolf, 1100);
  Animal& deer = p.add(Species::deer, 1400);
  // The wolf is 100 away and the deer 400, inside the limits of 410 and 490, so this first step
  // forms a pack with prey.
  EXPECT_TRUE(p.talents().step(p.world, *p.leader, dt));
  ASSERT_TRUE(p.talents().work);
  EXPECT_EQ(p.talents().prey, deer.id);

  // Ends the howl by hand instead of running out its time; pack and prey stay as they are.
  p.talents().work.reset();
  // False although the hunt is on: huntStep has only set target, pose and wait, and the ordinary
  // behaviour does the running.
  EXPECT_FALSE(p.talents().step(p.world, *p.leader, dt));
  EXPECT_EQ(p.leader->target, deer.id);
  EXPECT_EQ(p.leader->pose, Pose::run);
  EXPECT_EQ(p.leader->wait, 0.36);
  EXPECT_FALSE(p.talents().step(p.world, wolf, dt));
  EXPECT_EQ(wolf.target, deer.id);
  EXPECT_EQ(wolf.pose, Pose::run);
}

// Through the world's step: the talents arrive ready, the howl starts in the
// same step, and once it is over the member runs at the prey.
TEST(HuntingPack, AHeroWolfHowlsInItsFirstStepAndThePackHunts) {
  // Built without the fixture, because the talents must come from the world's own step here and
  // not from ownedTalents.
  World world = bareWorld();
  world.nextTrip = 1e9;
  Animal& leader = world.spawn(Species::wolf, 1000, world.ground(), true);
  leader.food = 0.6;
  Animal& member = world.spawn(Species::wolf, 1200, world.ground(), false);
  Animal& deer = world.spawn(Species::deer, 700, world.ground(), false);
  deer.pose = Pose::sleep;
  deer.wait = 100;
  world.step(dt);
  ASSERT_TRUE(world.talents && world.talents->work);
  EXPECT_EQ(world.talents->work->kind, Activity::howling);
  EXPECT_EQ(world.talents->pack, std::vector<int32_t>{member.id});
  EXPECT_EQ(world.talents->prey, deer.id);
  // Ninety steps of a sixtieth make 1.5 seconds, just past the howl's 1.45, so only the last few
  // can belong to the chase.
  for (int i = 0; i < 90; ++i) world.step(dt);
  EXPECT_FALSE(world.talents->work);
  // A mere attempt moves ready by 1.1, so a lead of more than 16 shows that the howl was
  // completed.
  EXPECT_GT(world.talents->ready, world.now + 16);
  EXPECT_EQ(member.target, deer.id);
  EXPECT_EQ(leader.target, deer.id);
  // It gathered behind the leader, which turned left to the prey.
  EXPECT_GT(member.x, 1000);
  EXPECT_LT(member.x, 1200);
}

// The leader at 1000 facing right; the members' spots lie 67, 121 and 175
// behind it.
TEST(HuntingPack, MembersTakeTheirFlankingSpots) {
  struct Case {
    std::string name;
    // Index into the three pack members; -1 stands for a wolf outside the pack.
    int32_t position;
    double x;                          // the member's
    std::function<void(Pack&)> setup;  // null: none
    bool handled;
    double xAfter;
    Pose pose;
    double face;
  };
  const std::vector<Case> cases = {
      {"on its spot", 0, 933, nullptr, true, 933, Pose::idle, 1},
      {"10 from its spot", 1, 889, nullptr, true, 889, Pose::idle, 1},
      {"10.01 from its spot: walking", 1, 889.01, nullptr, true, 889.01 - 68 * dt, Pose::walk, -1},
      {"135 from its spot", 2, 690, nullptr, true, 690 + 68 * dt, Pose::walk, 1},
      {"135.01 from its spot: running", 2, 689.99, nullptr, true, 689.99 + 109 * dt, Pose::run, 1},
      {"the leader facing left", 2, 1175, [](Pack& p) { p.leader->face = -1; }, true, 1175,
       Pose::idle, -1},
      {"no room behind: the spot ahead", 2, 1175,
       [](Pack& p) {
         // The third spot would be at 825, left of this ledge's start at 850, so the member goes
         // to the mirrored spot at 1175.
         Ledge& ledge = addLedge(p.world, 850, 1300, 124);
         // Moves the leader too, so that all of them share the ledge that hunt looks up.
         for (const auto& a : p.world.animals) {
           a->landed = ledge.id;
           a->y = 124;
         }
       },
       true, 1175, Pose::idle, 1},
      {"not a member", -1, 700, nullptr, false, 700, Pose::idle, -1},
      {"the prey between it and the leader", 2, 700,
       [](Pack& p) {
         // The deer at 800 lies between the member at 700 and the leader at 1000. The member
         // therefore holds its place and turns to the deer instead of walking to 825.
         Animal& deer = p.add(Species::deer, 800);
         p.talents().prey = deer.id;
       },
       true, 700, Pose::idle, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pack p;
    std::vector<Animal*> members;
    // The members begin on their own spots, and only the one under test is then moved.
    for (const double x : {933.0, 879.0, 825.0}) members.push_back(&p.add(Species::wolf, x));
    Animal& hunter =
        c.position >= 0 ? *members[static_cast<size_t>(c.position)] : p.add(Species::wolf, c.x);
    hunter.x = c.x;
    // Face, target and wait start with values the flanking code has to overwrite, so a step that
    // did nothing would show up.
    hunter.face = -1;
    hunter.target = 77;
    hunter.wait = 2;
    for (const Animal* m : members) p.talents().pack.push_back(m->id);
    // A howl under way keeps huntStep out of the chase even where a case adds prey.
    p.talents().work = Work{Activity::howling, 1000, 24, now, 1.45, std::nullopt};
    if (c.setup) c.setup(p);
    EXPECT_EQ(p.hunt(hunter), c.handled);
    EXPECT_NEAR(hunter.x, c.xAfter, 1e-9);
    // An outsider is not handled and keeps the idle pose that add gave it.
    EXPECT_EQ(hunter.pose, c.handled ? c.pose : Pose::idle);
    EXPECT_EQ(hunter.face, c.face);
    if (c.handled) {
      EXPECT_FALSE(hunter.target);
      EXPECT_EQ(hunter.wait, 0);
    }
  }
}

TEST(HuntingPack, AfterTheHowlEveryoneChases) {
  struct Case {
    std::string name;
    bool howling;
    std::function<void(Pack&, Animal& deer)> change;  // null: none
    bool chases;
  };
  const std::vector<Case> cases = {
      {"after the howl", false, nullptr, true},
      {"during the howl it flanks", true, nullptr, false},
      {"a prey on another ledge", false, [](Pack&, Animal& d) { d.landed = 5; }, false},
      {"a dead prey", false, [](Pack&, Animal& d) { d.food = 0; }, false},
      {"a prey that is gone", false, [](Pack& p, Animal&) { p.talents().prey = 999; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pack p;
    // During the howl its spot is 933, which is 233 away, so it runs there.
    Animal& member = p.add(Species::wolf, 700);
    Animal& deer = p.add(Species::deer, 1400);
    p.talents().pack = {member.id};
    p.talents().prey = deer.id;
    if (c.howling) p.talents().work = Work{Activity::howling, 1000, 24, now, 1.45, std::nullopt};
    // Applied after pack and prey are set, so a case can invalidate a hunt that is already
    // arranged.
    if (c.change) c.change(p, deer);
    const bool handled = p.hunt(member);
    // A flanking member may be running as well, so the target and not the pose tells a chase from
    // flanking.
    EXPECT_EQ(member.target == deer.id, c.chases);
    if (c.chases) {
      EXPECT_FALSE(handled) << "the ordinary chase runs on";
      EXPECT_EQ(member.pose, Pose::run);
      EXPECT_EQ(member.wait, 0.36);
    }
    // The leader alone either chases or leaves its step to the ordinary behaviour.
    EXPECT_FALSE(p.hunt(*p.leader));
    EXPECT_EQ(p.leader->target == deer.id, c.chases);
  }
}

TEST(HuntingPack, TheUpkeepBreaksUpALostHunt) {
  struct Case {
    std::string name;
    std::function<void(Pack&, Animal& near, Animal& far, Animal& deer)> change;
    // Positions in ids and not ids themselves, as the animals don't exist yet when the table is
    // built.
    std::vector<int32_t> pack;  // 0 near, 1 far; empty: broken up
    bool preyKept;
    bool nearStops = true;  // when broken up: the near member's chase of the prey ends
  };
  const std::vector<Case> cases = {
      {"all well", [](Pack&, Animal&, Animal&, Animal&) {}, {0, 1}, true},
      {"time is up",
       [](Pack& p, Animal&, Animal&, Animal&) { p.talents().togetherUntil = now; },
       {},
       false},
      {"the prey died", [](Pack&, Animal&, Animal&, Animal& d) { d.stamina = 0; }, {}, false},
      {"the prey left the ledge",
       [](Pack&, Animal&, Animal&, Animal& d) { d.landed = 5; },
       {},
       false},
      {"a member 570 away stays",
       [](Pack&, Animal&, Animal& far, Animal&) { far.x = 1570; },
       {0, 1},
       true},
      {"a member 570.01 away drops out",
       [](Pack&, Animal&, Animal& far, Animal&) { far.x = 1570.01; },
       {0},
       true},
      {"a member that is gone",
       [](Pack& p, Animal&, Animal& far, Animal&) {
         // Destroys the animal that far refers to, so the test may not read far again without
         // first finding its id in the world.
         std::erase_if(p.world.animals, [&](const auto& a) { return a.get() == &far; });
       },
       {0},
       true},
      // Members that dropped out go about their own business.
      {"every member eating",
       [](Pack&, Animal& near, Animal& far, Animal&) { near.pose = far.pose = Pose::eat; },
       {},
       false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pack p;
    Animal& near = p.add(Species::wolf, 1100);
    Animal& far = p.add(Species::wolf, 1400);
    Animal& deer = p.add(Species::deer, 1300);
    // Copied before the change runs, because the far wolf may be removed by it.
    const int32_t ids[] = {near.id, far.id};
    Talents& t = p.talents();
    t.pack = {near.id, far.id};
    t.prey = deer.id;
    // Only just in the future, so the hunt is still on; the case that sets it to exactly now must
    // end it.
    t.togetherUntil = now + 0.01;
    near.target = deer.id;
    far.target = 1234;  // chasing something else
    c.change(p, near, far, deer);
    t.keepPack(p.world, *p.leader);
    std::vector<int32_t> pack;
    // For an empty list the expected pack stays empty, which means the hunt was broken up.
    for (const int32_t i : c.pack) pack.push_back(ids[i]);
    EXPECT_EQ(t.pack, pack);
    EXPECT_EQ(t.prey.has_value(), c.preyKept);
    if (c.pack.empty()) {
      EXPECT_EQ(t.togetherUntil, 0);
      // Only targets on the lost prey are cleared.
      EXPECT_EQ(near.target.has_value(), !c.nearStops);
      if (p.world.animal(ids[1])) {
        EXPECT_EQ(far.target, 1234);
      }
    }
  }
}

// Starts from a pack without prey, as left by a howl that found nothing to hunt. The pack has to
// survive in each case, whether or not it takes over the leader's target.
TEST(HuntingPack, AnEscortJoinsTheLeadersOwnChase) {
  struct Case {
    std::string name;
    bool targetsDeer;  // else a piece of meat
    std::optional<int32_t> ledge;
    bool joins;
  };
  for (const Case& c : {Case{"the leader chases a deer", true, 0, true},
                        Case{"the leader goes for meat", false, 0, false},
                        Case{"the deer stands elsewhere", true, 5, false}}) {
    SCOPED_TRACE(c.name);
    Pack p;
    Animal& member = p.add(Species::wolf, 1100);
    Animal& deer = p.add(Species::deer, 1300);
    deer.landed = c.ledge;
    const Food& meat = addMeat(p.world, 1200, 24);
    Talents& t = p.talents();
    t.pack = {member.id};
    t.togetherUntil = now + 5;
    // A target can be the id of an animal or of meat. For meat the animal lookup finds nothing, so
    // the escort gains no prey.
    p.leader->target = c.targetsDeer ? deer.id : meat.id;
    t.keepPack(p.world, *p.leader);
    EXPECT_EQ(t.prey, c.joins ? std::optional(deer.id) : std::nullopt);
    // Taking up the chase must not lengthen the hunt to the 8 seconds that a howl with prey would
    // give.
    EXPECT_EQ(t.togetherUntil, now + 5);
    EXPECT_EQ(t.pack.size(), 1u);
  }
}

// A howl begun at 20 with two members: echoes from 0.4 s, 0.2 s apart, each for 0.62 s.
TEST(HuntingPack, MembersEchoTheHowl) {
  struct Case {
    double at;  // seconds into the howl
    bool first, second;
  };
  const std::vector<Case> cases = {
      {0.39, false, false}, {0.4, true, false},  {0.6, true, true},
      {1.0, true, true},    {1.03, false, true}, {1.23, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    Pack p;
    p.world.now = now + c.at;
    Animal& a = p.add(Species::wolf, 1100);
    Animal& b = p.add(Species::wolf, 800);
    a.face = 1;
    b.face = -1;
    Talents& t = p.talents();
    t.pack = {a.id, b.id};
    t.togetherUntil = now + 10;
    t.work = Work{Activity::howling, 1000, 24, now, 1.45, std::nullopt};
    t.keepPack(p.world, *p.leader);
    std::vector<Site> expected;
    // An echo sits 28 in front of the wolf and 34 above its y: 1100 + 28 facing right, 800 - 28
    // facing left, and 24 + 34 = 58 for both.
    if (c.first) expected.push_back(Site{1128, 58, now + 0.4, 1});
    if (c.second) expected.push_back(Site{772, 58, now + 0.6, -1});
    ASSERT_EQ(t.echoes.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(t.echoes[i].x, expected[i].x);
      EXPECT_EQ(t.echoes[i].y, expected[i].y);
      EXPECT_DOUBLE_EQ(t.echoes[i].born, expected[i].born);
      EXPECT_EQ(t.echoes[i].tint, expected[i].tint);
    }
  }
  Pack p;
  // A leftover echo must go even when there is neither a pack nor any work.
  p.talents().echoes.push_back(Site{});
  p.talents().keepPack(p.world, *p.leader);
  EXPECT_TRUE(p.talents().echoes.empty()) << "no howl, no echoes";
}

}  // namespace
}  // namespace brisvale
