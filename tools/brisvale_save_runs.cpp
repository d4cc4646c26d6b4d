// Writes the save texts of a few seeded runs, after 2 minutes and at the end
// of the run, one file each, so that two builds of the core (native and
// Windows) can be compared byte for byte; with them a full world that start
// accepts and the results of the math functions that the world calls. The
// save texts and the dictionary also seed the fuzzing of start.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "core/controller/gorsel.h"
#include "core/save/save_record.h"
#include "core/support/portable_math.h"
#include "core/testing/fixture_worlds.h"
#include "core/world/stream.h"
#include "host/canvas/core_bridge.h"

namespace {

// Seeds whose runs cover hunting, stones on ledges and falls.
constexpr uint64_t seeds[] = {1, 2, 77, 20261231};

[[noreturn]] void usage() {
  std::fprintf(stderr, "usage: brisvale-save-runs [--minutes M] [--dictionary FILE] FOLDER\n");
  std::exit(2);
}

template <class Names>
void addWords(std::set<std::string_view>& words, const Names& names) {
  words.insert(names.begin(), names.end());
}

// Every key name and enumeration text of the save text, for fuzzing start.
bool writeDictionary(const std::string& path) {
  using namespace brisvale;
  std::set<std::string_view> words;
  addWords(words, Coding<Save>::keyNames);
  addWords(words, Coding<World>::keyNames);
  addWords(words, Coding<Stream>::keyNames);
  addWords(words, Coding<GiftLedger>::keyNames);
  addWords(words, Coding<GiftLedger::Pending>::keyNames);
  addWords(words, Coding<Ledge>::keyNames);
  addWords(words, Coding<Animal>::keyNames);
  addWords(words, Coding<Food>::keyNames);
  addWords(words, Coding<Stone>::keyNames);
  addWords(words, Coding<Spark>::keyNames);
  addWords(words, Coding<Legacy>::keyNames);
  addWords(words, Coding<Brood>::keyNames);
  addWords(words, Coding<Brood::NestFall>::keyNames);
  addWords(words, Coding<Nest>::keyNames);
  addWords(words, Coding<Egg>::keyNames);
  addWords(words, Coding<Talents>::keyNames);
  addWords(words, Coding<Talents::Site>::keyNames);
  addWords(words, Coding<Talents::Tuft>::keyNames);
  addWords(words, Coding<Talents::Work>::keyNames);
  addWords(words, speciesCaseNames);
  addWords(words, poseCaseNames);
  addWords(words, sparkStyleCaseNames);
  addWords(words, broodActCaseNames);
  addWords(words, eggPlaceCaseNames);
  addWords(words, activityCaseNames);
  // Each a libFuzzer dictionary entry: the JSON string with its quotes.
  std::ofstream out(path, std::ios::binary);
  for (const std::string_view word : words) out << "\"\\\"" << word << "\\\"\"\n";
  return static_cast<bool>(out.flush());
}

bool writeFile(const std::string& path, std::string_view text) {
  std::ofstream out(path, std::ios::binary);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  return static_cast<bool>(out.flush());
}

// The bit patterns of the world's floating-point functions over inputs like
// the world's own, one line per call, so that a difference between two builds
// names the function and the input.
bool writeMathProbe(const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  brisvale::Stream draws{12345};
  const auto bits = [](double value) {
    char text[24];
    std::snprintf(text, sizeof text, "%016llx",
                  static_cast<unsigned long long>(std::bit_cast<uint64_t>(value)));
    return std::string(text);
  };
  for (int i = 0; i < 100000; ++i) {
    const double dx = (draws.nextUniform() - 0.5) * 4000;
    const double dy = (draws.nextUniform() - 0.5) * 2000;
    const double ratio = draws.nextUniform() * 5;
    const double square = draws.nextUniform() * 6000;
    const double age = draws.nextUniform() * 150;  // a tuft's
    out << "hypot " << bits(dx) << ' ' << bits(dy) << ' ' << bits(brisvale::hypotOf(dx, dy)) << '\n'
        << "pow " << bits(ratio) << ' ' << bits(brisvale::powSevenQuarters(ratio)) << '\n'
        << "sqrt " << bits(square) << ' ' << bits(std::sqrt(square)) << '\n';
    for (const double k : {3, 4, 5})
      out << "sin " << bits(k * age) << ' ' << bits(brisvale::sinOf(k * age)) << '\n';
  }
  return static_cast<bool>(out.flush());
}

// Saves the bridge's world into the file; says why on failure.
bool writeSave(brisvale::CoreBridge& bridge, const std::string& path) {
  const brisvale::Bytes text = brisvale::callSave(bridge);
  if (text.empty()) {
    std::fprintf(stderr, "brisvale-save-runs: %s: the core did not save\n", path.c_str());
    return false;
  }
  if (!writeFile(path, std::string_view(reinterpret_cast<const char*>(text.data()), text.size()))) {
    std::fprintf(stderr, "brisvale-save-runs: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

// A sheep hero beside a nest (the valid full world): the tufts it sheds drift
// into the nest on paths bent by sines. Fails when no tuft reaches the nest,
// since the run would then not cover that path.
bool writeTuftRun(const std::string& path) {
  using namespace brisvale;
  const std::string text = writeSaveText({validFixtureWorld(), 2, true, fixtureOutgoing()}).value();
  CoreBridge bridge;
  if (!callStart(bridge, 1920, 1040, {reinterpret_cast<const uint8_t*>(text.data()), text.size()},
                 1)) {
    std::fprintf(stderr, "brisvale-save-runs: start refused the full world\n");
    return false;
  }
  World& world = bridge.core().controller()->w;
  int32_t tucked = 0;
  for (int i = 0; i < 60 * 120 && world.brood && world.brood->nest; ++i) {
    const int32_t before = world.brood->nest->wool;
    world.step(1.0 / 60);
    if (world.brood && world.brood->nest && world.brood->nest->wool > before) ++tucked;
  }
  if (tucked == 0) {
    std::fprintf(stderr, "brisvale-save-runs: no tuft reached the nest\n");
    return false;
  }
  return writeSave(bridge, path);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace brisvale;
  double minutes = 30;
  std::string folder;
  std::string dictionary;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--minutes" && i + 1 < argc) {
      char* end = nullptr;
      minutes = std::strtod(argv[++i], &end);
      if (*end != '\0' || !(minutes >= 0 && minutes <= 600)) usage();
    } else if (arg == "--dictionary" && i + 1 < argc) {
      dictionary = argv[++i];
    } else if (folder.empty() && !arg.starts_with("-")) {
      folder = arg;
    } else {
      usage();
    }
  }
  if (folder.empty()) usage();

  if (!dictionary.empty() && !writeDictionary(dictionary)) {
    std::fprintf(stderr, "brisvale-save-runs: cannot write %s\n", dictionary.c_str());
    return 1;
  }
  if (!writeMathProbe(folder + "/math-probe.txt")) {
    std::fprintf(stderr, "brisvale-save-runs: cannot write the math probe\n");
    return 1;
  }
  // A world with every optional record that start accepts.
  const World full = validFixtureWorld();
  const std::optional<Uuid> outgoing = fixtureOutgoing();
  if (!writeFile(folder + "/valid-full.json", writeSaveText({full, 2, true, outgoing}).value())) {
    std::fprintf(stderr, "brisvale-save-runs: cannot write the full world\n");
    return 1;
  }
  for (const uint64_t seed : seeds) {
    CoreBridge bridge;
    if (!callStart(bridge, 1920, 1040, {}, seed)) return 1;
    World& world = bridge.core().controller()->w;
    addRaisedLedges(world);
    // Early in the run most animals still live; later the stones and the
    // ledges have had their effect.
    double ran = 0;
    for (const double checkpoint : {std::min(2.0, minutes), minutes}) {
      runWorld(world, (checkpoint - ran) * 60);
      ran = checkpoint;
      char name[64];
      std::snprintf(name, sizeof name, "/seed-%llu-%gmin.json",
                    static_cast<unsigned long long>(seed), checkpoint);
      if (!writeSave(bridge, folder + name)) return 1;
    }
  }
  if (!writeTuftRun(folder + "/tufts-into-nest.json")) return 1;
  return 0;
}
