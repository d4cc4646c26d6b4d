// Writing and reading the save text of a world with every list at the most a
// save may hold (ledges as wide as the world, a full brood, talents and
// ledger), and of a typical world after a long run. The autosave runs on the
// UI thread every 15 s. The text size is reported as a counter.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/save/save_record.h"
#include "core/testing/fixture_worlds.h"
#include "core/world/world_fixture.h"

namespace brisvale {
namespace {

// Each loop tops a list up from whatever the fixture already holds, so the final count is the
// limit, not the limit plus the fixture's own. The fixture must come with talents and gifts, which
// are dereferenced below without a check.
World cappedWorld() {
  World world = fullFixtureWorld();
  while (world.ledges.size() < 49) addLedge(world, 0, 1920, 24 + 20.0 * world.ledges.size());
  // Species and ledges are handed out in turn by the current count: the animal at index 49 goes
  // back to ledge 0. The last one, index 63, stands at x = 1890, still inside the 1920 width.
  while (world.animals.size() < 64) {
    Animal& a =
        world.spawn(startingSpecies[world.animals.size() % startingSpecies.size()],
                    30.0 * world.animals.size(), *world.ledges[world.animals.size() % 49], false);
    a.target = 3;
    a.landed = 0;
  }
  while (world.meat.size() < 2048) addMeat(world, 0.9 * world.meat.size(), 24);
  while (world.stones.size() < 36)
    addStone(world, 50.0 * world.stones.size(), 600, 40).hits = {3, 4};
  while (world.sparks.size() < 4096) {
    const double k = static_cast<double>(world.sparks.size());
    world.sparks.push_back({k * 0.47, 24 + k * 0.01, -3.3, 41.7, 0.61, 0.9, Spark::Style::dust});
  }
  Talents& t = *world.talents;
  // These four lists take the same kind of entry, so one body fills them all. Dividing by 7 gives
  // mostly endless fractions, which keeps the numbers from being conveniently short.
  for (auto* sites : {&t.burrows, &t.flowers, &t.caches, &t.echoes})
    while (sites->size() < 4096) {
      const double k = static_cast<double>(sites->size());
      sites->push_back({k * 0.469, 24, 1000 + k / 7, 1});
    }
  while (t.tufts.size() < 4096) {
    const double k = static_cast<double>(t.tufts.size());
    t.tufts.push_back({k * 0.469, 24.5, 900 + k / 3, -18, true});
  }
  // Each id needs its own bytes, as a repeated one would not add to a set. The first byte 0xFF
  // separates received from sent, where it is at most 63.
  for (uint8_t i = 0; i < 64; ++i) {
    std::array<uint8_t, 16> bytes{};
    bytes.fill(i);
    world.gifts->sent.insert(Uuid::version4(bytes));
    bytes[0] = 0xFF;
    world.gifts->received.insert(Uuid::version4(bytes));
  }
  return world;
}

enum class Kind { capped, typical };

// Both worlds are built on the first call, whichever kind is asked for, and live until the program
// ends, so the returned reference stays valid. The benchmarks call this before their loops, which
// keeps the building out of the timing.
const World& worldFor(Kind kind) {
  static const World capped = cappedWorld();
  static const World typical = longRunWorld(2, 30 * 60);
  return kind == Kind::capped ? capped : typical;
}

// value() throws if no text was written, so decoding never starts from an empty result.
std::string textOf(const World& world) {
  const std::optional<Uuid> outgoing;
  return writeSaveText({world, 0, false, outgoing}).value();
}

void BM_SaveEncode(benchmark::State& state, Kind kind) {
  const World& world = worldFor(kind);
  const std::optional<Uuid> outgoing;
  size_t size = 0;
  for (auto _ : state) {
    std::optional<std::string> text = writeSaveText({world, 0, false, outgoing});
    size = text->size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK_CAPTURE(BM_SaveEncode, capped, Kind::capped)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SaveEncode, typical, Kind::typical)->Unit(benchmark::kMicrosecond);

// The text is made once before the loop, so only reading is timed. Each pass also destroys the
// save it read, and that counts in the time.
void BM_SaveDecode(benchmark::State& state, Kind kind) {
  const std::string text = textOf(worldFor(kind));
  for (auto _ : state) {
    std::optional<Save> save = readSaveText(text);
    benchmark::DoNotOptimize(save);
  }
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK_CAPTURE(BM_SaveDecode, capped, Kind::capped)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SaveDecode, typical, Kind::typical)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brisvale

BENCHMARK_MAIN();
