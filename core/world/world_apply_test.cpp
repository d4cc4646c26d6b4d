/*
 * Runs World::apply forwards and with undo on small worlds from the fixture. The tests hand over a
 * record and then inspect the footing of animals, the order and identity of ledges, and the state
 * a stone starts with. Repeated undos check that ledges and stones already gone do no harm.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "core/world/world.h"
#include "core/world/world_fixture.h"

namespace brisvale {
namespace {

std::shared_ptr<Ledge> ledgeOf(int32_t id, double x, double end, double y) {
  return std::make_shared<Ledge>(Ledge::init(id, x, end, y, false));
}

TEST(WorldApply, ReseatsTheAnimalsOfRemovedLedges) {
  World w = bareWorld(1000, 600);
  Ledge& low = addLedge(w, 100, 500, 200);   // id 1
  Ledge& high = addLedge(w, 100, 500, 300);  // id 2
  struct Case {
    const char* name;
    double y;                            // feet
    std::optional<int32_t> landedAfter;  // after the high ledge goes
  };
  const std::vector<Case> cases = {
      {"on the ledge: nothing within reach below", 300, std::nullopt},
      {"feet 0.009 above the lower ledge", 200.009, 1},
      {"feet 0.011 above the lower ledge", 200.011, std::nullopt},
  };
  for (const Case& c : cases) {
    Animal& a = w.spawn(Species::rabbit, 300, high, false);
    // Moving only the feet leaves the animal registered on the high ledge, so apply() has to look
    // for new footing at this height.
    a.y = c.y;
    a.incoming = true;
  }
  Animal& bystander = w.spawn(Species::sheep, 300, low, false);
  bystander.incoming = true;

  Change erase;
  // Index 0 is the ground. The record shares ownership, so the ledge outlives its removal from the
  // world.
  erase.old.push_back(w.ledges[2]);
  w.apply(erase, false);
  ASSERT_EQ(w.ledges.size(), 2u);
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(w.animals[i]->landed, cases[i].landedAfter) << cases[i].name;
    EXPECT_FALSE(w.animals[i]->incoming) << cases[i].name;
  }
  // Standing elsewhere, it is left alone.
  EXPECT_EQ(bystander.landed, 1);
  EXPECT_TRUE(bystander.incoming);

  // The ledge comes back, the footing does not.
  w.apply(erase, true);
  EXPECT_EQ(w.ledges[2]->id, 2);
  // apply() reseats only animals registered on a ledge being taken out, so this one stays unlanded
  // although its feet are at the ledge's height again.
  EXPECT_EQ(w.animals[0]->landed, std::nullopt);
}

TEST(WorldApply, SwapsLedgesByIdAndSortsThem) {
  World w = bareWorld(1000, 600);
  addLedge(w, 100, 200, 300);  // id 1
  addLedge(w, 300, 400, 300);  // id 2
  Change change;
  change.old = {w.ledges[1]};
  change.newLedges = {ledgeOf(9, 100, 200, 350), ledgeOf(5, 600, 700, 200)};
  // Ledge 1 leaves, then 9 and 5 are appended; the sort turns 0, 2, 9, 5 into 0, 2, 5, 9.
  w.apply(change, false);
  std::vector<int32_t> ids;
  for (const auto& l : w.ledges) ids.push_back(l->id);
  EXPECT_EQ(ids, (std::vector<int32_t>{0, 2, 5, 9}));

  // Backwards, by id: a copy standing in for ledge 9 is taken out too.
  w.ledges[3] = ledgeOf(9, 0, 50, 100);
  w.apply(change, true);
  ids.clear();
  for (const auto& l : w.ledges) ids.push_back(l->id);
  EXPECT_EQ(ids, (std::vector<int32_t>{0, 1, 2}));
  // Compares pointers: the recorded ledge object itself returns, not a copy.
  EXPECT_EQ(w.ledges[1], change.old[0]);

  // Taking out what is already gone does nothing for it.
  w.ledges.erase(w.ledges.begin() + 1);
  // Ids 9 and 5 are no longer there to remove; ledge 1 is inserted again, which makes three with 0
  // and 2.
  w.apply(change, true);
  EXPECT_EQ(w.ledges.size(), 3u);
}

TEST(WorldApply, StonesGoInFreshAndOutById) {
  World w = bareWorld(1000, 600);
  Stone record;
  record.id = 7;
  record.r = 20;
  record.x = 300;
  record.y = 400;
  // Values other than the defaults, so that copying any of them would show below.
  record.vy = -50;
  record.angle = 2;
  record.fade = 0.5;
  record.hits = {3};
  Change drop;
  drop.added = record;
  w.apply(drop, false);
  ASSERT_EQ(w.stones.size(), 1u);
  const Stone& s = *w.stones[0];
  EXPECT_EQ(s.id, 7);
  EXPECT_EQ(s.r, 20);
  EXPECT_EQ(s.x, 300);
  EXPECT_EQ(s.y, 400);
  EXPECT_EQ(s.vy, 0);
  EXPECT_EQ(s.angle, 0);
  EXPECT_EQ(s.fade, 0);
  EXPECT_TRUE(s.hits.empty());

  addStone(w, 10, 400, 10);
  w.apply(drop, true);
  ASSERT_EQ(w.stones.size(), 1u);
  EXPECT_NE(w.stones[0]->id, 7);
  w.apply(drop, true);  // already gone
  EXPECT_EQ(w.stones.size(), 1u);
}

}  // namespace
}  // namespace brisvale
