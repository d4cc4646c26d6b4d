/*
 * Drives CoreInstance through its entry points against a RecordingHost: INPUT holds the text that
 * start reads, OUTPUT receives what save writes, and calls lists the callbacks made. The tests
 * initialize once, then start, tick and save, and look into the controller for state the entry
 * points do not return. Save texts are short literals, the output of an earlier save, or
 * writeSaveText applied to a fixture world, which can hold states that save itself refuses. A
 * successful start destroys the previous controller, so pointers taken before it must not be
 * followed after it.
 */
#include "core/controller/core_instance.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "core/controller/game_fixture.h"
#include "core/controller/gorsel.h"
#include "core/save/save_record.h"
#include "core/testing/fixture_worlds.h"
#include "core/testing/recording_host.h"
#include "core/world/world.h"

namespace brisvale {
namespace {

TEST(CoreInstance, EveryEntryPointIsNeutralBeforeStart) {
  RecordingHost host;
  CoreInstance core(host);
  core.initialize();
  // The range runs past both ends of the accepted codes, 0 to 21 for event and 0 to 25 for query,
  // so known and unknown codes alike must answer 0 while the slot is empty.
  for (int32_t code = -2; code <= 30; ++code) {
    EXPECT_EQ(core.event(code, 1.0, 2.0), 0) << code;
    EXPECT_EQ(core.query(code), 0.0) << code;
  }
  EXPECT_EQ(core.save(), 0);
  core.tick(0.05);
  for (int32_t layer = 0; layer <= 2; ++layer) core.render(layer, 600, 340, 0);
  EXPECT_EQ(core.hitTest(1, 10, 10), 0);
  EXPECT_EQ(core.hitTest(2, 10, 10), 0);
  EXPECT_TRUE(host.calls.empty());
  EXPECT_TRUE(host.OUTPUT.empty());
}

TEST(CoreInstanceDeathTest, SecondInitializeIsFatal) {
  RecordingHost host;
  CoreInstance core(host);
  core.initialize();
  // The death test runs the statement in a child process, so the abort does not end the test run;
  // the text must match the message passed to require.
  EXPECT_DEATH(core.initialize(), "initialize called twice");
}

// The calls with this name, in order, as their first numeric argument.
std::vector<double> argsOf(const RecordingHost& host, std::string_view name) {
  // A call without arguments counts as 0, so the result keeps one entry per matching call and its
  // length can be compared too.
  std::vector<double> result;
  for (const auto& call : host.calls)
    if (call.name == name) result.push_back(call.args.empty() ? 0 : call.args[0]);
  return result;
}

TEST(CoreInstanceStart, EmptyInputBuildsANewWorld) {
  RecordingHost host;
  CoreInstance core(host);
  core.initialize();
  ASSERT_EQ(core.start(1920, 1040, 42), 1);
  Gorsel* g = core.controller();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(argsOf(host, "readInput"), std::vector<double>{0});  // only the length
  // A seed other than 0 is used as given, so the random source must not be asked.
  EXPECT_EQ(host.count("randomBytes"), 0u);
  EXPECT_EQ(g->w.width, 1920);
  EXPECT_EQ(g->w.height, 1040);
  EXPECT_EQ(g->w.animals.size(), 11u);
  EXPECT_EQ(g->scene.welcome, 8);
  EXPECT_EQ(g->editor.tool, Brush::grass);
  // The world is moved into the controller during start, so the editor and the scene must refer to
  // the controller's own member, not to the local it was moved from.
  EXPECT_EQ(&g->editor.w, &g->w);
  EXPECT_EQ(&g->scene.w, &g->w);
  EXPECT_FALSE(g->editing);
  EXPECT_EQ(g->debt, 0);

  // The same seed builds the same world.
  const World expected = World::init(1920, 1040, 42);
  // An equal generator state shows that fitting the world to its own size and building the
  // controller used up no random numbers.
  EXPECT_EQ(g->w.rng, expected.rng);
  for (size_t i = 0; i < expected.animals.size(); ++i) {
    EXPECT_EQ(g->w.animals[i]->x, expected.animals[i]->x);
    EXPECT_EQ(g->w.animals[i]->face, expected.animals[i]->face);
    EXPECT_EQ(g->w.animals[i]->food, expected.animals[i]->food);
  }

  // A second successful start replaces the game.
  ASSERT_EQ(core.start(600, 340, 7), 1);
  // The controller is fetched again because g points to the one that this start destroyed.
  EXPECT_EQ(core.controller()->w.width, 600);
}

TEST(CoreInstanceStart, SeedZeroDrawsOneFromTheSystemSource) {
  RecordingHost host;
  RecordingHost twin;  // answers the same random bytes
  std::array<uint8_t, 8> bytes{};
  ASSERT_TRUE(twin.randomBytes(bytes));
  uint64_t seed = 0;
  // The bytes are copied into the integer just as randomSeed does it, so both sides agree whatever
  // the machine's byte order.
  std::memcpy(&seed, bytes.data(), sizeof seed);

  CoreInstance core(host);
  core.initialize();
  ASSERT_EQ(core.start(1000, 600, 0), 1);
  // One draw is enough only because the value is not zero; randomSeed would draw again on a zero,
  // up to eight times.
  EXPECT_EQ(host.count("randomBytes"), 1u);
  EXPECT_EQ(core.controller()->w.rng, World::init(1000, 600, seed).rng);
}

TEST(CoreInstanceStart, AFailingRandomSourceStillStartsAGame) {
  RecordingHost host;
  // With the source failing, randomSeed leaves its loop at the first attempt and mixes the two
  // clocks into a seed, using 1 should the mix be zero.
  host.randomFails = true;
  CoreInstance core(host);
  core.initialize();
  ASSERT_EQ(core.start(1000, 600, 0), 1);
  EXPECT_EQ(core.query(19), 1);
}

TEST(CoreInstanceStart, SaveTextIsRefusedAndTheRunningGameStays) {
  RecordingHost host;
  CoreInstance core(host);
  core.initialize();
  // The version is the accepted one, but the rest of the save is absent, so the text is refused
  // for what it lacks.
  host.setInput("{\"version\":3}");
  EXPECT_EQ(core.start(1000, 600, 5), 0);
  EXPECT_EQ(core.controller(), nullptr);
  EXPECT_EQ(core.query(19), 0);
  // The length first, then the bytes into a buffer of exactly that length.
  EXPECT_EQ(argsOf(host, "readInput"), (std::vector<double>{0, 13}));

  host.INPUT.clear();
  ASSERT_EQ(core.start(1000, 600, 5), 1);
  Gorsel* running = core.controller();
  // Moving the clock off its starting value makes a replaced or restarted world show up in
  // query(18) below.
  core.tick(0.1);
  const double clock = core.query(18);
  host.setInput("x");
  // The size differs from the running game's, so a refusal that came only after resizing would
  // show in the width.
  EXPECT_EQ(core.start(2000, 900, 6), 0);
  EXPECT_EQ(core.controller(), running);
  EXPECT_EQ(running->w.width, 1000);
  EXPECT_EQ(core.query(18), clock);
}

TEST(CoreInstanceSave, WritesTheGameAsSaveText) {
  RecordingHost host;
  CoreInstance core(host);
  core.initialize();
  ASSERT_EQ(core.start(1000, 600, 5), 1);
  core.tick(0.1);
  host.calls.clear();
  ASSERT_EQ(core.save(), 1);
  EXPECT_EQ(host.count("writeOutput"), 1u);
  const std::optional<Save> save = readSaveText(host.outputText());
  ASSERT_TRUE(save.has_value());
  EXPECT_EQ(save->version, 3);
  EXPECT_EQ(save->brush, 0);
  EXPECT_FALSE(save->economical);
  EXPECT_FALSE(save->outgoing.has_value());
  // The clock and the generator state must come back exactly, since a restarted game continues
  // from both.
  EXPECT_EQ(save->world->now, core.controller()->w.now);
  EXPECT_EQ(save->world->rng, core.controller()->w.rng);
  // Saving changes nothing: the same text again.
  const std::string first = host.outputText();
  ASSERT_EQ(core.save(), 1);
  EXPECT_EQ(host.outputText(), first);
}

// Each row spoils a running game in one way. The drag and the held egg are turned down by save
// before any text is built; the NaN is turned down by writeSaveText, which then returns no text.
TEST(CoreInstanceSave, RefusedWhileDraggingHoldingTheEggOrWithANonFiniteNumber) {
  const struct {
    const char* name;
    void (*spoil)(World&);
  } rows[] = {
      {"dragging", [](World& w) { w.dragging = true; }},
      {"egg held",
       [](World& w) {
         w.broodOrNew().egg =
             std::make_shared<Egg>(Egg{300, 80, 0, std::nullopt, Egg::Place::held});
       }},
      {"NaN spark",
       [](World& w) {
         w.emitMarker(Spark::Style::heart, 10, 10);
         w.sparks.back().vx = std::nan("");
       }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    RecordingHost host;
    CoreInstance core(host);
    core.initialize();
    ASSERT_EQ(core.start(1000, 600, 5), 1);
    row.spoil(core.controller()->w);
    // Marker bytes stand in OUTPUT beforehand, so a refused save that still wrote or cleared it
    // would be noticed.
    host.OUTPUT = {1, 2, 3};
    EXPECT_EQ(core.save(), 0);
    EXPECT_EQ(host.OUTPUT, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(host.count("writeOutput"), 0u);
  }
}

TEST(CoreInstanceStart, ARefusedStartLeavesTheRunningGamesSaveTextAsItWas) {
  RecordingHost host;
  CoreInstance core(host);
  core.initialize();
  ASSERT_EQ(core.start(1000, 600, 5), 1);
  core.tick(0.1);
  ASSERT_EQ(core.save(), 1);
  const std::string before = host.outputText();
  // Broken text, and a whole save that a bound refuses.
  std::string version4 = before;
  // The first 12 characters are the opening brace, the quoted key, the colon and the digit 3, so
  // this changes the version alone. It relies on the version being written first.
  version4.replace(0, 12, "{\"version\":4");
  // The second input lacks its opening brace and is broken as text, while the third is whole apart
  // from its version.
  for (const std::string& input : {std::string("{\"version\":3}"), before.substr(1), version4}) {
    host.setInput(input);
    EXPECT_EQ(core.start(2000, 900, 6), 0);
    host.INPUT.clear();
    ASSERT_EQ(core.save(), 1);
    // Comparing the full save text covers the whole saved state at once, not just a few chosen
    // fields.
    EXPECT_EQ(host.outputText(), before);
  }
}

// The save text of the valid fixture with a drag under way, the egg held, an
// unknown brush and a ground that ends a little short of the width.
std::string awkwardSaveText() {
  // The text comes from writeSaveText directly, because CoreInstance::save refuses a world with a
  // drag or a held egg.
  World world = validFixtureWorld();
  world.dragging = true;
  world.brood->egg->place = Egg::Place::held;
  world.ground().end = world.width - 0.005;
  const std::optional<Uuid> outgoing = fixtureOutgoing();
  // Brush 7 lies outside 0 to 4, so start must fall back to grass, and the ground's gap of 0.005
  // is within the 0.01 that a save may have.
  return writeSaveText({world, 7, true, outgoing}).value();
}

TEST(CoreInstanceStart, ASavedGameStartsAsItWasSaved) {
  RecordingHost host;
  CoreInstance core(host);
  core.initialize();
  host.setInput(awkwardSaveText());
  // Seed 99 must have no effect, because the generator state comes from the save; the second core
  // below passes 7 and must end up with the same state.
  ASSERT_EQ(core.start(1920, 1040, 99), 1);
  const Gorsel& g = *core.controller();
  EXPECT_EQ(host.count("randomBytes"), 0u);
  // The seed argument is not used.
  {
    RecordingHost other;
    CoreInstance again(other);
    again.initialize();
    other.setInput(awkwardSaveText());
    ASSERT_EQ(again.start(1920, 1040, 7), 1);
    EXPECT_EQ(again.controller()->w.rng, g.w.rng);
  }
  EXPECT_EQ(g.w.now, 0.1);
  EXPECT_EQ(g.w.ground().end, 1920);  // exact, for the gates
  // The welcome value of 8 is given to new games only.
  EXPECT_EQ(g.scene.welcome, 0);
  EXPECT_EQ(g.editor.tool, Brush::grass);
  EXPECT_TRUE(g.savedEconomical);
  EXPECT_EQ(g.outgoing, fixtureOutgoing());
  EXPECT_FALSE(g.w.dragging);
  EXPECT_FALSE(g.w.eggIsHeld());
  EXPECT_NE(g.w.brood->egg->place, Egg::Place::held);
  EXPECT_EQ(g.w.brood->egg->vy, 0);
  // The fixture answers 3 here and a new world answers 1, which tells the two games apart.
  EXPECT_EQ(core.query(8), 3);
  // economical and outgoing are written back; now the game can save.
  ASSERT_EQ(core.save(), 1);
  const std::optional<Save> again = readSaveText(host.outputText());
  ASSERT_TRUE(again.has_value());
  EXPECT_TRUE(again->economical);
  EXPECT_EQ(again->outgoing, fixtureOutgoing());
  // The unknown brush 7 became grass in the editor, and save writes the editor's tool, so 0 comes
  // back.
  EXPECT_EQ(again->brush, 0);

  // Another size: the saved world is fitted to it; a known brush is kept.
  World world = validFixtureWorld();
  host.setInput(writeSaveText({world, 2, false, fixtureOutgoing()}).value());
  // This start destroys the controller that g refers to, so the checks below ask core for the new
  // one.
  ASSERT_EQ(core.start(2400, 1200, 0), 1);
  EXPECT_EQ(core.controller()->w.width, 2400);
  EXPECT_EQ(core.controller()->w.ground().end, 2400);
  EXPECT_EQ(core.controller()->editor.tool, Brush::drop);
  EXPECT_FALSE(core.controller()->savedEconomical);
}

TEST(CoreInstanceStart, ARefusedSaveLeavesThePreviousGameAnswering) {
  RecordingHost host;
  CoreInstance core(host);
  core.initialize();
  host.setInput(awkwardSaveText());
  ASSERT_EQ(core.start(1920, 1040, 0), 1);
  Gorsel* running = core.controller();
  World broken = validFixtureWorld();
  broken.generation = 0;
  // Writing generation 0 succeeds, as value() would throw otherwise, so the refusal has to come
  // from start.
  host.setInput(writeSaveText({broken, 0, false, std::nullopt}).value());
  EXPECT_EQ(core.start(1920, 1040, 0), 0);
  EXPECT_EQ(core.controller(), running);
  EXPECT_EQ(core.query(8), 3);
}

// A game saved after a minute and started again runs on as if never stopped.
TEST(CoreInstanceStart, SavedRestartedAndRunOnEqualsOneUnbrokenRun) {
  // Both minutes use ticks of the same length, 3600 of them each, because the unbroken run must
  // take its 7200 ticks in the same steps to be comparable. The save text does not include the
  // controller's debt, so whatever that holds at the save is not carried over.
  const auto run = [](CoreInstance& core, int ticks) {
    for (int i = 0; i < ticks; ++i) core.tick(1.0 / 60);
  };
  for (const uint64_t seed : {3ull, 11ull}) {
    SCOPED_TRACE(seed);
    RecordingHost host;
    CoreInstance first(host);
    first.initialize();
    ASSERT_EQ(first.start(1920, 1040, seed), 1);
    run(first, 60 * 60);
    ASSERT_EQ(first.save(), 1);

    RecordingHost restartHost;
    restartHost.INPUT = host.OUTPUT;
    CoreInstance restarted(restartHost);
    restarted.initialize();
    // Seed 0 draws nothing here, since INPUT holds a save.
    ASSERT_EQ(restarted.start(1920, 1040, 0), 1);
    run(restarted, 60 * 60);
    ASSERT_EQ(restarted.save(), 1);

    RecordingHost wholeHost;
    CoreInstance whole(wholeHost);
    whole.initialize();
    ASSERT_EQ(whole.start(1920, 1040, seed), 1);
    run(whole, 120 * 60);
    ASSERT_EQ(whole.save(), 1);
    EXPECT_EQ(restartHost.outputText(), wholeHost.outputText());
    // The second minute must have changed the game; otherwise the equality above could hold
    // without the restarted game having run at all.
    EXPECT_NE(restartHost.outputText(), host.outputText());
  }
}

// Ids that name nothing read as absent: a save holding each of them starts,
// runs a minute and saves again.
TEST(CoreInstanceStart, DanglingIdsStartAndRun) {
  // The ids count down from 999, a different one for each field, and the witnesses mix a missing
  // id with 3.
  World withHero = validFixtureWorld();
  withHero.animals[0]->landed = 999;
  withHero.animals[0]->target = 998;
  withHero.animals[1]->flight = 997;
  withHero.animals[1]->landed = 996;
  withHero.brood->nest->support = 995;
  withHero.brood->fallingNest->nest.support = 994;
  withHero.brood->witnesses = {993, 3};
  withHero.talents->owner = 992;
  withHero.talents->pack = {991};
  withHero.talents->prey = 990;
  // The second world has no hero and no egg and carries a Legacy instead, so dangling ids are also
  // met in a game without a hero.
  World withLegacy = validFixtureWorld();
  withLegacy.animals[0]->hero = false;
  withLegacy.brood->egg = nullptr;
  withLegacy.legacy = Legacy{320, 40, 989, 1.5};
  for (const World* world : {&withHero, &withLegacy}) {
    RecordingHost host;
    CoreInstance core(host);
    core.initialize();
    host.setInput(writeSaveText({*world, 0, false, fixtureOutgoing()}).value());
    ASSERT_EQ(core.start(1920, 1040, 0), 1);
    for (int i = 0; i < 60 * 60; ++i) core.tick(1.0 / 60);
    // The fixture's clock stands at 0.1 and 3600 ticks of 1/60 add 60 seconds; the tolerance
    // allows for rounding over that many additions.
    EXPECT_NEAR(core.query(18), 60.1, 1e-6);
    EXPECT_EQ(core.save(), 1);
  }
}

TEST(CoreInstanceSave, RefusedWhileTheEggIsHeldAndWrittenAfterTheRelease) {
  RecordingHost host;
  CoreInstance core(host);
  core.initialize();
  host.setInput(writeSaveText({familyGame(), 0, false, std::nullopt}).value());
  ASSERT_EQ(core.start(1000, 600, 0), 1);
  // Event 3 at this point picks up the egg and event 5 releases it, so the same game is refused by
  // the first save and written by the second.
  ASSERT_EQ(core.event(3, 600, 40), 1);
  host.OUTPUT.clear();
  EXPECT_EQ(core.save(), 0);
  EXPECT_TRUE(host.OUTPUT.empty());
  ASSERT_EQ(core.event(5, 600, 40), 1);
  ASSERT_EQ(core.save(), 1);
  const std::optional<Save> saved = readSaveText(host.outputText());
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->version, 3);
  EXPECT_NE(saved->world->brood->egg->place, Egg::Place::held);
}

TEST(CoreInstance, RunningGameAnswersWithoutDrawing) {
  RecordingHost host;
  CoreInstance core(host);
  core.initialize();
  ASSERT_EQ(core.start(1000, 600, 5), 1);
  host.calls.clear();
  for (int32_t layer = 1; layer <= 3; ++layer) core.render(layer, 1000, 600, 0);
  EXPECT_EQ(core.hitTest(1, 10, 10), 0);
  EXPECT_TRUE(host.calls.empty());

  const Animal& hero = *core.controller()->w.hero();
  EXPECT_EQ(core.query(19), 1);
  EXPECT_EQ(core.query(22), hero.id);
  EXPECT_EQ(core.query(11), hero.x);
  EXPECT_EQ(core.query(12), hero.y);
  EXPECT_EQ(core.query(8), 1);
  EXPECT_EQ(core.query(9), 0);
  EXPECT_EQ(core.query(10), 1);
  core.tick(0.5);
  // Half a second would be 30 steps of 1/60, yet the clock moves by only 7, so a long tick is not
  // played out in full.
  EXPECT_NEAR(core.query(18), 7.0 / 60, 1e-12);
  // Codes 26 and 22 are the first ones past the accepted ranges of query and event.
  EXPECT_EQ(core.query(26), 0);
  EXPECT_EQ(core.query(-1), 0);
  EXPECT_EQ(core.event(22, 1, 1), 0);
  EXPECT_EQ(core.event(-1, 1, 1), 0);
  EXPECT_EQ(core.event(13, 2, 0), 1);
  // The 2 passed with event 13 is read back through query 21.
  EXPECT_EQ(core.query(21), 2);
  EXPECT_TRUE(host.calls.empty());
}

}  // namespace
}  // namespace brisvale
