// One fixed step of a 1920 x 1040 world with three raised ledges and 10, 30 or
// 64 animals (the most a save may hold), the hero dragon among them. Every
// game minute the world starts afresh, outside the timing, so that the
// hunters do not leave an empty world behind.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/world/world.h"
#include "core/world/world_fixture.h"

namespace brisvale {
namespace {

constexpr double dt = 1.0 / 60;
constexpr int stepsPerWorld = 60 * 60;

World makeWorld(int32_t animals, uint64_t seed) {
  World world = World::init(1920, 1040, seed);
  world.animals.clear();
  addLedge(world, 200, 700, 260);
  addLedge(world, 1100, 1500, 420, true);
  addLedge(world, 1400, 1920, 150);
  for (int32_t i = 0; i + 1 < animals; ++i) {
    // Most on the ground, every fourth on the grass ledges.
    const Ledge& ledge = *world.ledges[i % 4 == 3 ? 1 + 2 * (i / 4 % 2) : 0];
    const double x = ledge.x + (ledge.end - ledge.x) * (0.1 + 0.8 * ((i * 37) % 100) / 100.0);
    // The starting species over and over.
    Animal& animal = world.spawn(startingSpecies[static_cast<size_t>(i) % startingSpecies.size()],
                                 x, ledge, false);
    animal.food = 0.5 + 0.4 * ((i * 53) % 100) / 100.0;
  }
  world.spawn(Species::dragon, 960, world.ground(), true).food = 0.9;
  return world;
}

void BM_WorldStep(benchmark::State& state) {
  const auto animals = static_cast<int32_t>(state.range(0));
  uint64_t seed = 1;
  World world = makeWorld(animals, seed);
  int steps = 0;
  for (auto _ : state) {
    if (steps == stepsPerWorld) {
      state.PauseTiming();
      world = makeWorld(animals, ++seed);
      steps = 0;
      state.ResumeTiming();
    }
    world.step(dt);
    ++steps;
  }
  benchmark::DoNotOptimize(world.rng.seed);
}
BENCHMARK(BM_WorldStep)->Arg(10)->Arg(30)->Arg(64)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace brisvale

BENCHMARK_MAIN();
