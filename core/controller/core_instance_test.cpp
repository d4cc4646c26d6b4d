#include "core/controller/core_instance.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "core/controller/gorsel.h"
#include "core/testing/recording_host.h"
#include "core/world/world.h"

namespace brisvale {
namespace {

TEST(CoreInstance, EveryEntryPointIsNeutralBeforeStart) {
  RecordingHost host;
  CoreInstance core(host);
  core.initialize();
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
  EXPECT_DEATH(core.initialize(), "initialize called twice");
}

// The calls with this name, in order, as their first numeric argument.
std::vector<double> argsOf(const RecordingHost& host, std::string_view name) {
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
  EXPECT_EQ(host.count("randomBytes"), 0u);
  EXPECT_EQ(g->w.width, 1920);
  EXPECT_EQ(g->w.height, 1040);
  EXPECT_EQ(g->w.animals.size(), 11u);
  EXPECT_EQ(g->scene.welcome, 8);
  EXPECT_EQ(g->editor.tool, Brush::grass);
  EXPECT_EQ(&g->editor.w, &g->w);
  EXPECT_EQ(&g->scene.w, &g->w);
  EXPECT_FALSE(g->editing);
  EXPECT_EQ(g->debt, 0);

  // The same seed builds the same world.
  const World expected = World::init(1920, 1040, 42);
  EXPECT_EQ(g->w.rng, expected.rng);
  for (size_t i = 0; i < expected.animals.size(); ++i) {
    EXPECT_EQ(g->w.animals[i]->x, expected.animals[i]->x);
    EXPECT_EQ(g->w.animals[i]->face, expected.animals[i]->face);
    EXPECT_EQ(g->w.animals[i]->food, expected.animals[i]->food);
  }

  // A second successful start replaces the game.
  ASSERT_EQ(core.start(600, 340, 7), 1);
  EXPECT_EQ(core.controller()->w.width, 600);
}

TEST(CoreInstanceStart, SeedZeroDrawsOneFromTheSystemSource) {
  RecordingHost host;
  RecordingHost twin;  // answers the same random bytes
  std::array<uint8_t, 8> bytes{};
  ASSERT_TRUE(twin.randomBytes(bytes));
  uint64_t seed = 0;
  std::memcpy(&seed, bytes.data(), sizeof seed);

  CoreInstance core(host);
  core.initialize();
  ASSERT_EQ(core.start(1000, 600, 0), 1);
  EXPECT_EQ(host.count("randomBytes"), 1u);
  EXPECT_EQ(core.controller()->w.rng, World::init(1000, 600, seed).rng);
}

TEST(CoreInstanceStart, AFailingRandomSourceStillStartsAGame) {
  RecordingHost host;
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
  host.setInput("{\"version\":3}");
  EXPECT_EQ(core.start(1000, 600, 5), 0);
  EXPECT_EQ(core.controller(), nullptr);
  EXPECT_EQ(core.query(19), 0);
  // The length first, then the bytes into a buffer of exactly that length.
  EXPECT_EQ(argsOf(host, "readInput"), (std::vector<double>{0, 13}));

  host.INPUT.clear();
  ASSERT_EQ(core.start(1000, 600, 5), 1);
  Gorsel* running = core.controller();
  core.tick(0.1);
  const double clock = core.query(18);
  host.setInput("x");
  EXPECT_EQ(core.start(2000, 900, 6), 0);
  EXPECT_EQ(core.controller(), running);
  EXPECT_EQ(running->w.width, 1000);
  EXPECT_EQ(core.query(18), clock);
}

TEST(CoreInstance, RunningGameAnswersWithoutDrawingOrSaving) {
  RecordingHost host;
  CoreInstance core(host);
  core.initialize();
  ASSERT_EQ(core.start(1000, 600, 5), 1);
  host.calls.clear();
  host.OUTPUT = {1, 2, 3};
  EXPECT_EQ(core.save(), 0);
  EXPECT_EQ(host.OUTPUT, (std::vector<uint8_t>{1, 2, 3}));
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
  EXPECT_NEAR(core.query(18), 7.0 / 60, 1e-12);
  EXPECT_EQ(core.query(26), 0);
  EXPECT_EQ(core.query(-1), 0);
}

}  // namespace
}  // namespace brisvale
