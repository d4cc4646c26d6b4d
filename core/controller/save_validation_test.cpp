/*
 * Runs validateSave over a table of small edits to a save known to be valid, and compares each
 * verdict with the one the row expects. validSave builds a fresh save for each row, either with a
 * hero or with a legacy in its place, and the row's function then changes that save or its world.
 * Since both base saves pass unedited, as the first two rows show, a refusal can be laid to the
 * row's edit. Neighbouring values on both sides of a limit, such as a width of 199.99 and one of
 * 200, pin down where it lies.
 */
#include "core/controller/save_validation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "core/testing/fixture_worlds.h"
#include "core/world/world_fixture.h"

namespace brisvale {
namespace {

// Ordered comparisons with NaN are false, so a range test written as x < low || x > high would let
// it through. The rows that use it demand a refusal, which takes a test that fails unless the
// value is shown to be inside.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
// A value bounded only from below would let +inf pass unless it is also tested for being finite.
// The rows for a work's duration show both ends: 0 and +inf are refused, 0.001 passes.
constexpr double inf = std::numeric_limits<double>::infinity();

// Builds the save that a row starts from. There are two forms because a world needs either one
// hero or a legacy: two heroes, neither of the two, and both together are all refused below. A row
// that edits the fields of w.legacy has to ask for the legacy form, as the other one has no legacy
// to write to.
Save validSave(bool withLegacy) {
  World world = validFixtureWorld();
  if (withLegacy) {
    world.legacy = Legacy{320, 40, 3, 1.5};
    // animals[0] is the fixture's hero, and its mark has to go because a hero beside a legacy is
    // refused.
    world.animals[0]->hero = false;
    // A legacy is also refused while the brood holds an egg. Rows that write to the fields of
    // w.brood->egg therefore need the form with the hero, since the pointer is null in this one.
    world.brood->egg = nullptr;
    world.brood->giftID.reset();
  }
  // Version 3 sits just below the refused 4, as 1 sits just above the refused 0. The save owns the
  // world through its pointer, so the World& that a row receives is good only while that save
  // lives. The outgoing gift needs its match among the world's sent gifts; without it the save is
  // refused.
  return Save{3, std::make_unique<World>(std::move(world)), 2, true, fixtureOutgoing()};
}

// Sets the width with the ground's end; the raised ledges go, as they
// might not fit.
void setWidth(World& w, double width) {
  w.width = width;
  // The ground has to end at the width, give or take about a hundredth: 0.005 short passes, 0.02
  // long does not. Left at its old end, the ground would get a width of 200 refused, and 199.99
  // would be refused without proving anything about the width limit.
  w.ground().end = width;
  // Index 0 is the ground, which has to stay because a world without ledges is refused.
  w.ledges.resize(1);
}

// Joins whole pieces, so a character of several bytes is never cut in the middle. The lineage rows
// rely on this: at three bytes a character, 40 copies make 120 bytes and pass, while 41 make 123
// and are refused.
std::string repeated(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// Whether an end value belongs to its range differs from field to field, so the comparisons can't
// be made uniform without breaking rows. An animal's speed passes at 999999 and is refused at
// -1000000, whereas an egg still passes at 1000000 and is refused at -1000001. In the same way a
// brood's elapsed time may be 1e8, but a phase of 1e9 is too much.
TEST(SaveValidation, EveryBoundOnBothSides) {
  using Change = std::function<void(Save&, World&)>;
  // A refused row proves its rule only if nothing else in the save is wrong, so an edit that
  // touches several fields does so to keep the other rules satisfied. The rows that fill a
  // container stop at a total size, which counts the fixture's own entries: 49 ledges include the
  // ground.
  const struct {
    const char* name;
    bool legacy;  // the fixture with a succession under way instead of a hero
    bool passes;
    // The second argument is the world that the first one owns, so both lead to the same object
    // and a row can edit either level.
    Change change;
  } rows[] = {
      {"the valid fixture", false, true, [](Save&, World&) {}},
      {"the fixture with a legacy", true, true, [](Save&, World&) {}},
      {"version 0", false, false, [](Save& s, World&) { s.version = 0; }},
      {"version 1", false, true, [](Save& s, World&) { s.version = 1; }},
      {"version 4", false, false, [](Save& s, World&) { s.version = 4; }},
      {"brush and economical are not checked", false, true,
       [](Save& s, World&) {
         // An accepted save can carry such a brush number, so code that reads brush after
         // validateSave can't take its range for granted.
         s.brush = -7;
         s.economical = false;
       }},
      {"width 199.99", false, false, [](Save&, World& w) { setWidth(w, 199.99); }},
      {"width 200", false, true, [](Save&, World& w) { setWidth(w, 200); }},
      {"width 65536", false, true, [](Save&, World& w) { setWidth(w, 65536); }},
      {"width NaN", false, false, [](Save&, World& w) { setWidth(w, nan); }},
      {"height 160", false, true, [](Save&, World& w) { w.height = 160; }},
      {"height 159.9", false, false, [](Save&, World& w) { w.height = 159.9; }},
      {"height 65536.5", false, false, [](Save&, World& w) { w.height = 65536.5; }},
      {"generation 0", false, false, [](Save&, World& w) { w.generation = 0; }},
      {"generation 99999999", false, true, [](Save&, World& w) { w.generation = 99'999'999; }},
      {"generation 100000000", false, false, [](Save&, World& w) { w.generation = 100'000'000; }},
      {"count 100000000", false, true, [](Save&, World& w) { w.count = 100'000'000; }},
      {"count 100000001", false, false, [](Save&, World& w) { w.count = 100'000'001; }},
      {"count -1", false, false, [](Save&, World& w) { w.count = -1; }},
      {"meals -1", false, false, [](Save&, World& w) { w.meals = -1; }},
      {"kills 100000001", false, false, [](Save&, World& w) { w.kills = 100'000'001; }},
      {"migrations -1", false, false, [](Save&, World& w) { w.migrations = -1; }},
      {"departed 100000000", false, true, [](Save&, World& w) { w.departed = 100'000'000; }},
      {"no growthMeals", false, true, [](Save&, World& w) { w.growthMeals.reset(); }},
      {"growthMeals -1", false, false, [](Save&, World& w) { w.growthMeals = -1; }},
      {"empty lineage", false, false, [](Save&, World& w) { w.lineage.emplace(); }},
      {"lineage of one byte", false, true, [](Save&, World& w) { w.lineage = repeated("a", 1); }},
      {"lineage of 40 three-byte characters", false, true,
       [](Save&, World& w) { w.lineage = repeated("龙", 40); }},
      {"lineage of 41 three-byte characters", false, false,
       [](Save&, World& w) { w.lineage = repeated("龙", 41); }},
      {"now -0.001", false, false, [](Save&, World& w) { w.now = -0.001; }},
      {"now 100000000", false, true, [](Save&, World& w) { w.now = 1e8; }},
      {"now +inf", false, false, [](Save&, World& w) { w.now = inf; }},
      {"no ledges", false, false, [](Save&, World& w) { w.ledges.clear(); }},
      {"first ledge not id 0", false, false, [](Save&, World& w) { w.ground().id = 8; }},
      {"49 ledges", false, true,
       [](Save&, World& w) {
         while (w.ledges.size() < 49) addLedge(w, 10, 300, 500);
       }},
      {"50 ledges", false, false,
       [](Save&, World& w) {
         while (w.ledges.size() < 50) addLedge(w, 10, 300, 500);
       }},
      {"64 animals", false, true,
       [](Save&, World& w) {
         while (w.animals.size() < 64) w.spawn(Species::fox, 500, w.ground(), false);
       }},
      {"65 animals", false, false,
       [](Save&, World& w) {
         while (w.animals.size() < 65) w.spawn(Species::fox, 500, w.ground(), false);
       }},
      {"36 stones", false, true,
       [](Save&, World& w) {
         while (w.stones.size() < 36) addStone(w, 900, 400, 30);
       }},
      {"37 stones", false, false,
       [](Save&, World& w) {
         while (w.stones.size() < 37) addStone(w, 900, 400, 30);
       }},
      {"2048 pieces of meat", false, true,
       [](Save&, World& w) {
         while (w.meat.size() < 2048) addMeat(w, 900, 24);
       }},
      {"2049 pieces of meat", false, false,
       [](Save&, World& w) {
         while (w.meat.size() < 2049) addMeat(w, 900, 24);
       }},
      {"4096 sparks", false, true, [](Save&, World& w) { w.sparks.resize(4096, w.sparks[0]); }},
      {"4097 sparks", false, false, [](Save&, World& w) { w.sparks.resize(4097, w.sparks[0]); }},
      {"two heroes", false, false, [](Save&, World& w) { w.animals[1]->hero = true; }},
      {"no hero and no legacy", false, false, [](Save&, World& w) { w.animals[0]->hero = false; }},
      {"a hero and a legacy", true, false, [](Save&, World& w) { w.animals[0]->hero = true; }},
      {"a legacy while the brood holds an egg", true, false,
       [](Save&, World& w) { w.brood->egg = std::make_shared<Egg>(); }},
      {"a legacy without a brood", true, true, [](Save&, World& w) { w.brood.reset(); }},
      {"a pending gift", false, false,
       [](Save&, World& w) {
         // The sent gifts stay as they were, so the outgoing gift still has its match and the
         // pending entry is the only change.
         w.gifts->pending = GiftLedger::Pending{fixtureOutgoing(), Url{"file:///C:/"},
                                                fixtureOutgoing(), {}, 1, {}, {}};
       }},
      {"no outgoing gift", false, true, [](Save& s, World&) { s.outgoing.reset(); }},
      {"outgoing not among the sent", false, false,
       [](Save&, World& w) { w.gifts->sent.clear(); }},
      {"outgoing without a ledger", false, false, [](Save&, World& w) { w.gifts.reset(); }},
      {"no ledger and no outgoing", false, true,
       [](Save& s, World& w) {
         // Dropping the ledger alone is refused one row earlier, because the outgoing gift then
         // has no sent entry to match. With both gone there is nothing left to match, and the save
         // passes.
         w.gifts.reset();
         s.outgoing.reset();
       }},
      {"ground at y 24.009", false, true, [](Save&, World& w) { w.ground().y = 24.009; }},
      {"ground at y 24.01", false, false, [](Save&, World& w) { w.ground().y = 24.01; }},
      {"ground from x 0.001", false, false, [](Save&, World& w) { w.ground().x = 0.001; }},
      {"ground of rock", false, false, [](Save&, World& w) { w.ground().rock = true; }},
      {"ground ending 0.005 short", false, true,
       [](Save&, World& w) { w.ground().end = w.width - 0.005; }},
      {"ground ending 0.02 long", false, false,
       [](Save&, World& w) { w.ground().end = w.width + 0.02; }},
      {"a ledge and an animal with one id", false, false,
       [](Save&, World& w) { w.animals[1]->id = 2; }},
      {"a stone and a piece of meat with one id", false, false,
       [](Save&, World& w) { w.meat[0]->id = w.stones[0]->id; }},
      {"an id above count", false, false, [](Save&, World& w) { w.stones[0]->id = 10; }},
      {"an id equal to count", false, true, [](Save&, World& w) { w.stones[0]->id = 9; }},
      {"a negative id", false, false, [](Save&, World& w) { w.meat[0]->id = -1; }},
      {"a ledge of 4096 cells", false, true,
       [](Save&, World& w) {
         // Growth and health need the same number of cells, as the row with health one cell short
         // shows, so both are resized together. The fill values 0.5 and 1 lie within 0 to 1, which
         // leaves the cell count as the only thing tested.
         w.ledges[2]->growth.assign(4096, 0.5);
         w.ledges[2]->health.assign(4096, 1);
       }},
      {"a ledge of 4097 cells", false, false,
       [](Save&, World& w) {
         // One cell more in both lists keeps their lengths equal, so the refusal comes from the
         // limit of 4096 and not from a mismatch.
         w.ledges[2]->growth.assign(4097, 0.5);
         w.ledges[2]->health.assign(4097, 1);
       }},
      {"a ledge without cells", false, false,
       [](Save&, World& w) {
         // Two empty lists have equal lengths and no cell out of range, so this needs a lower
         // limit of its own on the number of cells.
         w.ledges[2]->growth.clear();
         w.ledges[2]->health.clear();
       }},
      {"growth 1.0001", false, false, [](Save&, World& w) { w.ledges[2]->growth[0] = 1.0001; }},
      {"health -0.0001", false, false, [](Save&, World& w) { w.ledges[1]->health[0] = -0.0001; }},
      {"health one cell short", false, false,
       [](Save&, World& w) { w.ledges[2]->health.pop_back(); }},
      {"a ledge of no length", false, false, [](Save&, World& w) { w.ledges[1]->end = 400; }},
      {"a ledge as long as the world and 0.01", false, true,
       [](Save&, World& w) {
         // The length comes to the width plus 0.01, which is the tolerance used up in full and
         // still accepted.
         w.ledges[2]->x = 0;
         w.ledges[2]->end = w.width + 0.01;
       }},
      {"a ledge longer than the world", false, false,
       [](Save&, World& w) {
         // Moving the left end out by 0.01 as well makes the length the width plus 0.02, which is
         // past the tolerance.
         w.ledges[2]->x = -0.01;
         w.ledges[2]->end = w.width + 0.01;
       }},
      {"a ledge at y 100000", false, false, [](Save&, World& w) { w.ledges[1]->y = 100'000; }},
      {"an animal facing 0.5", false, false, [](Save&, World& w) { w.animals[0]->face = 0.5; }},
      {"an animal facing -1", false, true, [](Save&, World& w) { w.animals[0]->face = -1; }},
      {"food 100", false, false, [](Save&, World& w) { w.animals[0]->food = 100; }},
      {"stamina -99.9", false, true, [](Save&, World& w) { w.animals[0]->stamina = -99.9; }},
      {"phase 1e9", false, false, [](Save&, World& w) { w.animals[1]->phase = 1e9; }},
      {"vx -1000000", false, false, [](Save&, World& w) { w.animals[1]->vx = -1e6; }},
      {"vy 999999", false, true, [](Save&, World& w) { w.animals[1]->vy = 999'999; }},
      {"an animal at x NaN", false, false, [](Save&, World& w) { w.animals[0]->x = nan; }},
      {"an animal at y -100000", false, false, [](Save&, World& w) { w.animals[0]->y = -1e5; }},
      {"a stone of r 0.9", false, false, [](Save&, World& w) { w.stones[0]->r = 0.9; }},
      {"a stone of r 1", false, true, [](Save&, World& w) { w.stones[0]->r = 1; }},
      {"a stone of r 76", false, true, [](Save&, World& w) { w.stones[0]->r = 76; }},
      {"a stone of r 76.1", false, false, [](Save&, World& w) { w.stones[0]->r = 76.1; }},
      {"a stone falling at 1000000", false, false, [](Save&, World& w) { w.stones[0]->vy = -1e6; }},
      {"meat at x 100000", false, false, [](Save&, World& w) { w.meat[0]->x = 1e5; }},
      {"a spark of total 0", false, false, [](Save&, World& w) { w.sparks[0].total = 0; }},
      {"a spark of total +inf", false, false, [](Save&, World& w) { w.sparks[0].total = inf; }},
      {"a spark at y 100000", false, false, [](Save&, World& w) { w.sparks[1].y = 1e5; }},
      {"a nest of 4 pieces and 12 wool", false, true,
       [](Save&, World& w) {
         // Both maxima share one row because a pass proves the two at once. The refusals of 5
         // pieces and 13 wool need a row each, or one could hide the other's absence.
         w.brood->nest->pieces = 4;
         w.brood->nest->wool = 12;
       }},
      {"a nest of 5 pieces", false, false, [](Save&, World& w) { w.brood->nest->pieces = 5; }},
      {"a nest of 13 wool", false, false, [](Save&, World& w) { w.brood->nest->wool = 13; }},
      {"a nest of -1 wool", false, false, [](Save&, World& w) { w.brood->nest->wool = -1; }},
      {"a falling nest of 5 pieces", false, false,
       [](Save&, World& w) { w.brood->fallingNest->nest.pieces = 5; }},
      {"a falling nest of 13 wool", false, false,
       [](Save&, World& w) { w.brood->fallingNest->nest.wool = 13; }},
      {"a falling nest at x 100000", false, false,
       [](Save&, World& w) { w.brood->fallingNest->nest.x = 1e5; }},
      {"a falling nest at 1000000", false, false,
       [](Save&, World& w) { w.brood->fallingNest->vy = -1e6; }},
      {"a brood of elapsed -0.1", false, false, [](Save&, World& w) { w.brood->elapsed = -0.1; }},
      {"a brood of elapsed 1e8", false, true, [](Save&, World& w) { w.brood->elapsed = 1e8; }},
      {"digX 1000000", false, false, [](Save&, World& w) { w.brood->digX = 1e6; }},
      {"brokenY -100000", false, false, [](Save&, World& w) { w.brood->brokenY = -1e5; }},
      {"an egg at vy 1000000", false, true, [](Save&, World& w) { w.brood->egg->vy = 1e6; }},
      {"an egg at vy -1000001", false, false,
       [](Save&, World& w) { w.brood->egg->vy = -1'000'001; }},
      {"an egg at vy NaN", false, false, [](Save&, World& w) { w.brood->egg->vy = nan; }},
      {"an egg at vy -inf", false, false, [](Save&, World& w) { w.brood->egg->vy = -inf; }},
      {"fleece +inf", false, false, [](Save&, World& w) { w.talents->fleece = inf; }},
      {"a ground ending at NaN", false, false, [](Save&, World& w) { w.ground().end = nan; }},
      {"an animal facing NaN", false, false, [](Save&, World& w) { w.animals[0]->face = nan; }},
      {"an egg at x 100000", false, false, [](Save&, World& w) { w.brood->egg->x = 1e5; }},
      {"a held egg", false, true, [](Save&, World& w) { w.brood->egg->place = Egg::Place::held; }},
      {"a legacy of elapsed 0", true, true, [](Save&, World& w) { w.legacy->elapsed = 0; }},
      {"a legacy of elapsed -0.001", true, false,
       [](Save&, World& w) { w.legacy->elapsed = -0.001; }},
      {"a legacy of elapsed +inf", true, false, [](Save&, World& w) { w.legacy->elapsed = inf; }},
      {"a legacy of elapsed NaN", true, false, [](Save&, World& w) { w.legacy->elapsed = nan; }},
      {"a legacy at x 100000", true, false, [](Save&, World& w) { w.legacy->x = 1e5; }},
      {"a work of duration 0", false, false,
       [](Save&, World& w) { w.talents->work->duration = 0; }},
      {"a work of duration +inf", false, false,
       [](Save&, World& w) { w.talents->work->duration = inf; }},
      {"a work of duration NaN", false, false,
       [](Save&, World& w) { w.talents->work->duration = nan; }},
      {"a work of duration 0.001", false, true,
       [](Save&, World& w) { w.talents->work->duration = 0.001; }},
      {"fleece 100", false, true, [](Save&, World& w) { w.talents->fleece = 100; }},
      {"fleece -100.5", false, false, [](Save&, World& w) { w.talents->fleece = -100.5; }},
      {"fleece NaN", false, false, [](Save&, World& w) { w.talents->fleece = nan; }},
      {"a flower of tint -1", false, false,
       [](Save&, World& w) { w.talents->flowers[0].tint = -1; }},
      {"an echo of tint -1", false, true, [](Save&, World& w) { w.talents->echoes[0].tint = -1; }},
      {"4096 burrows", false, true,
       [](Save&, World& w) { w.talents->burrows.resize(4096, w.talents->burrows[0]); }},
      {"4097 caches", false, false,
       [](Save&, World& w) { w.talents->caches.resize(4097, w.talents->caches[0]); }},
      {"4097 tufts", false, false,
       [](Save&, World& w) { w.talents->tufts.resize(4097, w.talents->tufts[0]); }},
      {"an echo at x 100000", false, false, [](Save&, World& w) { w.talents->echoes[0].x = 1e5; }},
      {"a burrow at y NaN", false, false, [](Save&, World& w) { w.talents->burrows[0].y = nan; }},
      {"a tuft at y -100000", false, false, [](Save&, World& w) { w.talents->tufts[1].y = -1e5; }},
      {"dangling ids", false, true,
       [](Save&, World& w) {
         // The fixture's count is 9 and no object may have an id above it, so 999 matches nothing.
         // The save passes all the same: validateSave checks the ids that objects carry, not these
         // references to them. Code that follows such a reference in an accepted save can find no
         // object behind it.
         w.animals[0]->landed = 999;
         w.animals[1]->target = 999;
         w.brood->nest->support = 999;
         w.brood->witnesses = {999};
         w.talents->owner = 999;
         w.talents->pack = {999};
       }},
  };
  for (const auto& row : rows) {
    // All rows share one expectation, so a failure would not tell which row it came from without
    // this name in its message.
    SCOPED_TRACE(row.name);
    // Building the save anew inside the loop keeps one row's edit from reaching the next, so rows
    // can be added or reordered freely.
    Save save = validSave(row.legacy);
    row.change(save, *save.world);
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports all the rows that
    // disagree.
    EXPECT_EQ(validateSave(save), row.passes);
  }
}

}  // namespace
}  // namespace brisvale
