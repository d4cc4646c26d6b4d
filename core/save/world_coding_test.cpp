/*
 * Holds the save text of worlds to its exact form and shows that nothing is lost in it. The tests
 * look at key order, byte-for-byte round trips, extreme doubles and seeds, runs continued from a
 * save, and writes that must fail. Most go through textOf and read, which turn a world into text
 * and back. Worlds are compared by their text, so a property missing from the text is caught by
 * the key lists or the continued run, not by the round trip.
 */
#include "core/save/world_coding.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/save/json_coding.h"
#include "core/testing/fixture_worlds.h"
#include "core/testing/json_edit.h"

namespace brisvale {
namespace {

// value() presumes that the write succeeds, so the test of non-finite numbers calls encodeJson
// itself.
std::string textOf(const World& world) { return encodeJson(world).value(); }

// On failure this records an error with the first 200 characters of the text and returns a default
// World, so the calling test runs on instead of dereferencing an empty optional.
World read(const std::string& text) {
  std::optional<World> world = decodeJson<World>(text);
  EXPECT_TRUE(world.has_value()) << text.substr(0, 200);
  return world ? std::move(*world) : World{};
}

// Every record's keys as written, in the writer's order.
TEST(WorldCoding, EachRecordWritesItsKeysInDeclarationOrder) {
  const std::string full = textOf(fullFixtureWorld());
  const std::string bare = textOf(bareFixtureWorld());
  Talents::Work plainWork;
  GiftLedger::Pending plainPending;
  plainPending.directory = Url{"file:///C:/"};
  // A path leads from the outermost object to the record to list: names and array indices joined
  // by dots, so ledges.1 is the second ledge, and an empty path is the outermost object itself.
  // Rows built from a bare or default value show which keys vanish when there is nothing to write.
  const struct {
    std::string text;
    const char* path;
    const char* keys;
  } rows[] = {
      {full, "",
       "width height rng now count generation meals kills migrations departed ledges animals "
       "meat stones sparks legacy brood talents gifts lineage growthMeals nextGrowthMeal "
       "dragging newborn spawns nextTrip nextExit"},
      {bare, "",
       "width height rng now count generation meals kills migrations departed ledges animals "
       "meat stones sparks dragging newborn spawns nextTrip nextExit"},
      {full, "rng", "seed"},
      {full, "ledges.1", "id x end y rock growth health lastHit leftWait rightWait"},
      {full, "animals.1",
       "id species x y face vx vy phase stamina food wait panic stun flash pose landed flight "
       "target aim rest incoming exiting hero"},
      {bare, "animals.0",
       "id species x y face vx vy phase stamina food wait panic stun flash pose aim rest "
       "incoming exiting hero"},
      {full, "meat.0", "id x y vy life"},
      {full, "stones.0", "id r x y vy angle fade hits"},
      {full, "sparks.0", "x y vx vy ttl total style"},
      {full, "legacy", "x y heir elapsed"},
      {textOf([] {
         // Without an heir the key is left out altogether; it is not written as null.
         World w = fullFixtureWorld();
         w.legacy->heir.reset();
         return w;
       }()),
       "legacy", "x y elapsed"},
      {full, "brood",
       "nest fallingNest egg giftID act elapsed firstMeal layingReady afterBuild laidGeneration "
       "brokenGeneration brokenX brokenY fragments witnesses nextRageCheck recurringRage digX "
       "returning"},
      {encodeJson(Brood{}).value(), "",
       "act elapsed firstMeal layingReady brokenX brokenY fragments witnesses digX returning"},
      {full, "brood.nest", "x y pieces wool support"},
      {full, "brood.fallingNest", "nest vy"},
      {full, "brood.egg", "x y vy guarded place"},
      {encodeJson(Egg{}).value(), "", "x y vy place"},
      {full, "talents",
       "burrows flowers caches tufts owner species work ready fleece sprouting pack prey "
       "togetherUntil echoes lastFlower lastWidth lastHeight"},
      {encodeJson(Talents{}).value(), "",
       "burrows flowers caches tufts species ready fleece sprouting pack togetherUntil echoes "
       "lastWidth lastHeight"},
      {full, "talents.flowers.0", "x y born tint"},
      {full, "talents.tufts.0", "x y born drift tucked"},
      {full, "talents.work", "kind x y start duration item"},
      {encodeJson(plainWork).value(), "", "kind x y start duration"},
      {full, "gifts", "sent received pending"},
      {encodeJson(GiftLedger{}).value(), "", "sent received"},
      {full, "gifts.pending", "egg directory ticket priorBrood width height fingerprint"},
      {encodeJson(plainPending).value(), "", "egg directory ticket priorBrood width"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.path);
    // The names are compared as one string, so a key in the wrong place fails just as a missing or
    // extra one does.
    EXPECT_EQ(memberNames(row.text, row.path), row.keys);
  }
}

// Encode, decode, encode: the same bytes, for the fixtures and long runs.
TEST(WorldCoding, RoundTripsByteForByte) {
  std::vector<std::pair<std::string, World>> worlds;
  worlds.emplace_back("full", fullFixtureWorld());
  worlds.emplace_back("bare", bareFixtureWorld());
  // The second argument is world time in seconds: 30 * 60 gives 1800, half an hour.
  for (const uint64_t seed : {2ull, 77ull, 20261231ull})
    worlds.emplace_back("seed " + std::to_string(seed), longRunWorld(seed, 30 * 60));
  for (const auto& [name, world] : worlds) {
    SCOPED_TRACE(name);
    const std::string text = textOf(world);
    const World back = read(text);
    // Comparing text also notices a zero that lost its sign, which == on doubles would let pass.
    EXPECT_EQ(textOf(back), text);
  }
  // The long runs hold what a game holds after half an hour.
  const World& run = worlds[2].second;
  // run is the world of seed 2, as the two fixtures take places 0 and 1. The clock is checked
  // against 1799.9 and not 1800, which leaves room for rounding in a sum of many small steps.
  EXPECT_GT(run.ledges.size(), 1u);
  EXPECT_GT(run.now, 1799.9);
}

TEST(WorldCoding, DoublesReadBackBitForBit) {
  const World back = read(textOf(fullFixtureWorld()));
  // The sign needs its own check because -0.0 == 0.0 holds, so the next line alone would accept a
  // plain zero.
  EXPECT_TRUE(std::signbit(back.ground().lastHit));
  EXPECT_EQ(back.ground().lastHit, 0.0);
  EXPECT_EQ(std::bit_cast<uint64_t>(back.ledges[2]->growth[1]), 1u);  // the smallest subnormal
  EXPECT_EQ(std::bit_cast<uint64_t>(back.now), std::bit_cast<uint64_t>(0.1));
  EXPECT_TRUE(std::signbit(back.animals[1]->vx));
  EXPECT_EQ(back.brood->fallingNest->nest.y, 120.5);
  const std::string text = textOf(fullFixtureWorld());
  // The comma after each number pins its end: 0.1 followed by further digits would not match.
  // Whole values carry no fraction, so width is 1920 and not 1920.0, and negative zero keeps its
  // sign as -0.
  EXPECT_NE(text.find("\"now\":0.1,"), std::string::npos);
  EXPECT_NE(text.find("\"width\":1920,"), std::string::npos);
  EXPECT_NE(text.find("\"lastHit\":-0,"), std::string::npos);
  // The subnormal with bit pattern 1 is about 4.94e-324, and 5e-324 is its shortest text that
  // reads back to the same bits.
  EXPECT_NE(text.find("5e-324"), std::string::npos);
}

TEST(WorldCoding, LargestSeedReadsBackAndDrawsTheSame) {
  World world = bareFixtureWorld();
  // 2^64 - 1 needs 64 bits while a double has 53, so a seed passed through a double would round up
  // to 2^64 and no longer fit. It has to be written and read as an integer.
  world.rng.seed = std::numeric_limits<uint64_t>::max();
  const std::string text = textOf(world);
  EXPECT_NE(text.find("\"rng\":{\"seed\":18446744073709551615}"), std::string::npos);
  World back = read(text);
  EXPECT_EQ(back.rng.seed, world.rng.seed);
  // Each draw moves both streams on, so five equal pairs also show that they stay in step after
  // the first.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(back.rng.nextUniform(), world.rng.nextUniform());
}

// Half a run, saved and read back, then the rest: the same world as one run.
TEST(WorldCoding, ARunContinuedFromItsSaveTextEqualsAnUnbrokenRun) {
  for (const uint64_t seed : {5ull, 9ull}) {
    SCOPED_TRACE(seed);
    // The world is saved at 60 seconds, read back and run for 60 more, then compared with one run
    // of 120. State that steers the simulation but is missing from the text would make the two
    // drift apart.
    World resumed = read(textOf(longRunWorld(seed, 60)));
    runWorld(resumed, 60);
    EXPECT_EQ(textOf(resumed), textOf(longRunWorld(seed, 120)));
  }
}

TEST(WorldCoding, ANonFiniteNumberAnywhereFailsTheWrite) {
  const struct {
    const char* name;
    // Lambdas without captures convert to plain function pointers. Each one spoils a single number
    // at a different depth, to show that a failure deep inside reaches the outermost result.
    void (*spoil)(World&);
  } rows[] = {
      {"ledge cell", [](World& w) { w.ledges[1]->growth[0] = std::nan(""); }},
      {"animal", [](World& w) { w.animals[0]->x = INFINITY; }},
      {"spark", [](World& w) { w.sparks[0].vy = std::nan(""); }},
      {"egg", [](World& w) { w.brood->egg->vy = -INFINITY; }},
      {"tuft", [](World& w) { w.talents->tufts[1].drift = std::nan(""); }},
      {"pending", [](World& w) { w.gifts->pending->height = INFINITY; }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // A new fixture for each row, so that one row's bad number cannot make the next row pass.
    World world = fullFixtureWorld();
    row.spoil(world);
    // JSON has no notation for NaN or infinity, so the whole write fails and no partial text comes
    // back.
    EXPECT_FALSE(encodeJson(world).has_value());
  }
}

}  // namespace
}  // namespace brisvale
