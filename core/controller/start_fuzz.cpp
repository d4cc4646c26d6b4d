// libFuzzer target for start. Any INPUT handed to start on a running game
// must start or be refused without a crash; a refusal leaves the running
// game's save text as it was. After an accepted start a few seconds of ticks
// and events with extreme arguments must run, and after a final cancel the
// game must save.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "core/controller/core_instance.h"
#include "core/controller/gorsel.h"
#include "core/support/split_mix.h"
#include "core/testing/recording_host.h"

namespace brisvale {
namespace {

void failWith(const char* what) {
  std::fprintf(stderr, "start fuzz: %s\n", what);
  std::abort();
}

std::string saveText(CoreInstance& core, RecordingHost& host) {
  host.OUTPUT.clear();
  if (core.save() != 1) failWith("a running game refused to save");
  return host.outputText();
}

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Arguments from the ordinary to the absurd; the hero's and the egg's places
// are added at each event.
constexpr std::array<double, 16> extremes = {
    0, 1, -1, 0.5, 2.9, 7, 24, 200, 160, 65536, 1e300, -1e300, nan, inf, -inf, 2147483648.0};

// INPUT texts for the renaming and gift codes.
constexpr std::array<std::string_view, 6> texts = {"",
                                                   "焰心",
                                                   "\xFF",
                                                   "6BA7B810-9DAD-41D1-80B4-00C04FD430C8",
                                                   "0F1E2D3C-4B5A-4978-8796-A5B4C3D2E1F0",
                                                   "6ba7b810-9dad-41d1-80b4-00c04fd430c8"};

void play(CoreInstance& core, RecordingHost& host, uint64_t seed) {
  uint64_t state = seed;
  const auto draw = [&state](uint64_t n) { return splitMix64(state++) % n; };
  for (int tick = 0; tick < 4 * 60; ++tick) {
    for (int i = 0; i < 2; ++i) {
      const Gorsel& g = *core.controller();
      const int32_t code = static_cast<int32_t>(draw(24)) - 1;
      const auto argument = [&]() {
        const uint64_t pick = draw(extremes.size() + 4);
        if (pick < extremes.size()) return extremes[pick];
        const Animal* hero = g.w.hero();
        const Egg* egg = g.w.brood ? g.w.brood->egg.get() : nullptr;
        if (pick == extremes.size() && hero) return static_cast<double>(hero->id);
        if (pick == extremes.size() + 1 && hero) return hero->x;
        if (pick == extremes.size() + 2 && egg) return egg->x;
        return static_cast<double>(draw(2000));
      };
      const double a = argument();
      const double b = argument();
      host.setInput(texts[draw(texts.size())]);
      const int32_t status = core.event(code, a, b);
      if (status < 0 || status > 6) failWith("an event answered outside 0 to 6");
      // A prepared give hands its identifier back through OUTPUT; give it.
      if (code == 18 && status == 1 && draw(2) == 0) {
        host.INPUT = host.OUTPUT;
        core.event(19, 0, 0);
      }
      for (int32_t q = -1; q <= 26; ++q) core.query(q);
    }
    core.tick(draw(4) == 0 ? extremes[draw(extremes.size())] : 1.0 / 60);
  }
  core.event(1, 0, 0);
  saveText(core, host);
}

}  // namespace
}  // namespace brisvale

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace brisvale;
  RecordingHost host;
  CoreInstance core(host);
  core.initialize();
  if (core.start(1920, 1040, 5) != 1) failWith("a new game did not start");
  const std::string before = saveText(core, host);

  host.INPUT.assign(data, data + size);
  if (core.start(1600, 900, 0) != 1) {
    if (saveText(core, host) != before) failWith("a refused start changed the running game");
    return 0;
  }
  uint64_t seed = 0x9E3779B97F4A7C15ull;
  for (size_t i = 0; i < size; ++i) seed = splitMix64(seed ^ data[i]);
  play(core, host, seed);
  return 0;
}
