// Runs the game core headless: starts a world (new, or from a save file),
// advances it, and prints a readable summary.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/controller/gorsel.h"
#include "core/support/checked.h"
#include "core/world/world.h"
#include "core/world/world_fixture.h"
#include "host/canvas/core_bridge.h"
#include "tools/layer_png.h"

namespace {

// A stone dropped at a point at a given game time, as the editor's drop brush does.
struct Drop {
  // Centre, radius, and the time in seconds after the run starts.
  double x = 0, y = 0, r = 0, at = 0;
};

// A ledge added before the run: a new world has none, so no nest site either.
struct LedgeOption {
  // The span runs from x on the left to end on the right at height y; ledgeArgument refuses a span
  // that is empty or reversed.
  double x = 0, end = 0, y = 0;
  bool rock = false;
};

// The defaults describe a run of ten seconds in a new world. An empty savePath means a new world,
// and an empty hero leaves that world's own hero in place.
struct Options {
  uint64_t seed = 1;
  double width = 1920;
  double height = 1040;
  double seconds = 10;
  std::string savePath;
  double scale = 1;
  std::vector<std::pair<int32_t, std::string>> pngs;  // layer, file
  std::vector<Drop> drops;                            // in the order given
  std::vector<LedgeOption> ledges;                    // in the order given
  std::optional<brisvale::Species> hero;              // a new world's hero species
};

[[noreturn]] void usage() {
  std::fprintf(stderr,
               "usage: brisvale-world [--seed N] [--width W] [--height H] [--seconds S] "
               "[--save FILE] [--png scene|profile|guide=FILE]... [--scale S] [--drop X,Y,R@T]... "
               "[--ledge X,END,Y,rock|grass]... [--hero rabbit|deer|sheep|fox|wolf]\n");
  std::exit(2);
}

// LAYER=FILE
std::pair<int32_t, std::string> pngArgument(const std::string& value) {
  // The first equals sign splits the argument, so a file name may contain others: scene=a=b.png
  // writes layer scene to a=b.png. A missing sign or an empty file name is refused.
  const size_t equals = value.find('=');
  if (equals == std::string::npos || equals + 1 == value.size()) usage();
  const auto layer = brisvale::layerNamed(std::string_view(value).substr(0, equals));
  if (!layer) usage();
  return {*layer, value.substr(equals + 1)};
}

// X,Y,R@T: centre, radius (the drop brush's 8 to 76) and seconds after the run starts.
Drop dropArgument(const std::string& value) {
  Drop d;
  char end = 0;
  // The closing %c catches leftover text. "400,300,20@2" fills four fields and passes, while
  // "400,300,20@2x" fills five and is refused, as is anything that fills fewer than four.
  if (std::sscanf(value.c_str(), "%lf,%lf,%lf@%lf%c", &d.x, &d.y, &d.r, &d.at, &end) != 4) usage();
  // The ranges are written as negated "inside" tests because a NaN fails every comparison; written
  // as "r < 8 || r > 76" the check would let one through.
  if (!std::isfinite(d.x) || !std::isfinite(d.y) || !(d.r >= 8 && d.r <= 76) ||
      !(d.at >= 0 && d.at <= 1e6))
    usage();
  return d;
}

// X,END,Y,rock|grass: a span above the ground line.
LedgeOption ledgeArgument(const std::string& value) {
  LedgeOption l;
  // Seven letters and the closing zero fill this buffer exactly, so the 7 in the format must stay
  // one below its size. A longer word leaves a letter for %c, which makes the count five and
  // refuses it.
  char kind[8] = {};
  char end = 0;
  if (std::sscanf(value.c_str(), "%lf,%lf,%lf,%7[a-z]%c", &l.x, &l.end, &l.y, kind, &end) != 4)
    usage();
  const std::string k = kind;
  if (k != "rock" && k != "grass") usage();
  l.rock = k == "rock";
  // The height must lie strictly above the ground line. The limits set by the world's width and
  // height wait until parse has read every option, since --width may come after --ledge.
  if (!std::isfinite(l.x) || !std::isfinite(l.end) || !std::isfinite(l.y) || !(l.x < l.end) ||
      !(l.y > brisvale::groundY))
    usage();
  return l;
}

// A species that can take the dragon's place as hero.
brisvale::Species heroArgument(const std::string& value) {
  // Names are matched exactly against caseName. The dragon is skipped, so asking for it ends in
  // usage() like an unknown name; usage() does not return, so the function needs no value after
  // the loop.
  for (const brisvale::Species species : brisvale::allSpecies)
    if (species != brisvale::Species::dragon && brisvale::caseName(species) == value)
      return species;
  usage();
}

// The new world's hero becomes an animal of the species, and the talents go
// to it at once.
void makeHero(brisvale::World& world, brisvale::Species species) {
  // The order matters: the hero is changed first, then the talents held so far are dropped, so
  // that the zero-length step starts with none and already finds the new hero.
  brisvale::makeAnimalHero(world, species);
  world.talents.reset();
  world.stepTalents(0);
}

// Each option takes the argument after it. A repeated --png, --drop or --ledge adds to its list,
// while for the other options the last one given wins. Checks that compare two options come after
// the loop, so the options can be given in any order.
Options parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) usage();
    const char* value = argv[++i];
    // stoull and stod throw when the text holds no number or one out of range; the catch turns
    // that into the usage message. usage() itself ends the process and so never passes through the
    // catch.
    try {
      if (arg == "--seed")
        o.seed = std::stoull(value);
      else if (arg == "--width")
        o.width = std::stod(value);
      else if (arg == "--height")
        o.height = std::stod(value);
      else if (arg == "--seconds")
        o.seconds = std::stod(value);
      else if (arg == "--save")
        o.savePath = value;
      else if (arg == "--scale")
        o.scale = std::stod(value);
      else if (arg == "--png")
        o.pngs.push_back(pngArgument(value));
      else if (arg == "--drop")
        o.drops.push_back(dropArgument(value));
      else if (arg == "--ledge")
        o.ledges.push_back(ledgeArgument(value));
      else if (arg == "--hero")
        o.hero = heroArgument(value);
      else
        usage();
    } catch (const std::exception&) {
      usage();
    }
  }
  // Sizes and times outside these bounds make no sense for a desktop strip.
  if (!(o.seconds >= 0 && o.seconds <= 1e6) || !(o.width >= 600 && o.width <= 100000) ||
      !(o.height >= 340 && o.height <= 100000))
    usage();
  // Only a new world is given another hero.
  if (o.hero && !o.savePath.empty()) usage();
  // A drop after the run's end would silently never happen.
  for (const Drop& d : o.drops)
    if (d.at >= o.seconds) usage();
  // A ledge has to fit the final world size. With the default width of 1920, a span from 1800 to
  // 2000 is refused unless --width is at least 2000.
  for (const LedgeOption& l : o.ledges)
    if (l.x < 0 || l.end > o.width || l.y > o.height) usage();
  return o;
}

void printSummary(const brisvale::World& w) {
  using namespace brisvale;
  std::printf("world %g x %g, clock %.3f s, generation %d, seed state %llu\n", w.width, w.height,
              w.now, w.generation, static_cast<unsigned long long>(w.rng.seed));
  std::printf("counters: last id %d, meals %d, kills %d, migrations %d, departed %d\n", w.count,
              w.meals, w.kills, w.migrations, w.departed);
  std::printf("timers: newborn %.2f, next trip %.2f, next exit %.2f; migration %s\n", w.newborn,
              w.nextTrip, w.nextExit, w.spawns ? "on" : "off");

  std::printf("ledges (%zu):\n", w.ledges.size());
  for (const auto& ledge : w.ledges)
    std::printf("  #%d %s x %.1f..%.1f y %.1f, %d cells\n", ledge->id,
                ledge->rock ? "rock" : "grass", ledge->x, ledge->end, ledge->y, ledge->cells());

  std::printf("animals (%zu):\n", w.animals.size());
  // The outer loop over species groups the list: animals come out in the order of allSpecies, and
  // within a species in the order the world holds them.
  for (const Species species : allSpecies) {
    for (const auto& animal : w.animals) {
      if (animal->species != species) continue;
      std::printf("  #%d %-6s %-5s at (%.1f, %.1f) food %.2f%s%s\n", animal->id,
                  std::string(caseName(species)).c_str(),
                  std::string(caseName(animal->pose)).c_str(), animal->x, animal->y, animal->food,
                  animal->isLiving() ? "" : " dead", animal->hero ? "  [hero]" : "");
    }
  }

  // hero() can give null, in which case a plain "no hero" line is printed instead.
  if (const Animal* hero = w.hero())
    std::printf("hero #%d %s at (%.1f, %.1f), growth stage %d\n", hero->id,
                std::string(caseName(hero->species)).c_str(), hero->x, hero->y, w.growthStage());
  else
    std::printf("no hero\n");
  std::printf("stones (%zu):\n", w.stones.size());
  for (const auto& stone : w.stones)
    std::printf("  #%d r %.1f at (%.1f, %.1f) vy %.1f %s\n", stone->id, stone->r, stone->x,
                stone->y, stone->vy, stone->fade > 0 ? "landed" : "falling");
  std::printf("meat (%zu):\n", w.meat.size());
  for (const auto& food : w.meat)
    std::printf("  #%d at (%.1f, %.1f) %.1f s left, %s\n", food->id, food->x, food->y, food->life,
                food->vy == 0 ? "resting" : "falling");
  std::printf("sparks %zu, brood %s, talents %s, legacy %s\n", w.sparks.size(),
              w.brood ? "yes" : "no", w.talents ? "yes" : "no", w.legacy ? "yes" : "no");
  // The reference is bound and tested in one step, so the whole block is left out when the world
  // has no talents.
  if (const auto& t = w.talents) {
    std::printf("talents: owner %s, species %s, ",
                t->owner ? std::to_string(*t->owner).c_str() : "none",
                std::string(caseName(t->species)).c_str());
    // The time left is worked out from the world clock: work started at 12 s and lasting 3 s shows
    // 1.50 s left when the clock stands at 13.5.
    if (t->work)
      std::printf("work %s %.2f s left, ", std::string(caseName(t->work->kind)).c_str(),
                  t->work->start + t->work->duration - w.now);
    else
      std::printf("no work, ");
    std::printf("ready %.2f, fleece %.2f\n", t->ready, t->fleece);
    std::printf("  burrows %zu, flowers %zu, caches %zu, tufts %zu, echoes %zu; pack [",
                t->burrows.size(), t->flowers.size(), t->caches.size(), t->tufts.size(),
                t->echoes.size());
    // A space goes before each id except the first, so a pack of 4, 7 and 9 prints as [4 7 9].
    for (size_t i = 0; i < t->pack.size(); ++i) std::printf("%s%d", i ? " " : "", t->pack[i]);
    std::printf("], prey %s\n", t->prey ? std::to_string(*t->prey).c_str() : "none");
  }
}

void printBrood(const brisvale::World& w) {
  using namespace brisvale;
  // A world without a brood prints nothing here; the summary has already said "brood no".
  if (!w.brood) return;
  const Brood& b = *w.brood;
  std::printf("brood: act %s, elapsed %.2f s, first meal %s, laying ready %s\n",
              std::string(caseName(b.act)).c_str(), b.elapsed, b.firstMeal ? "yes" : "no",
              b.layingReady ? "yes" : "no");
  // Nest, falling nest and egg are tested one by one, since each can be absent on its own. An
  // absent falling nest leaves no line, while the other two say so.
  if (b.nest)
    std::printf("  nest at (%.1f, %.1f) on #%d, pieces %d, wool %d\n", b.nest->x, b.nest->y,
                b.nest->support, b.nest->pieces, b.nest->wool);
  else
    std::printf("  no nest\n");
  if (b.fallingNest)
    std::printf("  falling nest at (%.1f, %.1f), vy %.1f\n", b.fallingNest->nest.x,
                b.fallingNest->nest.y, b.fallingNest->vy);
  if (b.egg)
    std::printf("  egg %s at (%.1f, %.1f), vy %.1f%s\n",
                std::string(caseName(b.egg->place)).c_str(), b.egg->x, b.egg->y, b.egg->vy,
                b.egg->guarded == true ? ", guarded" : "");
  else
    std::printf("  no egg\n");
  std::printf("  fragments %.2f s at (%.1f, %.1f), witnesses", b.fragments, b.brokenX, b.brokenY);
  for (const int32_t id : b.witnesses) std::printf(" #%d", id);
  std::printf("%s\n", b.witnesses.empty() ? " none" : "");
  // An empty value prints as "none", which keeps it apart from generation 0.
  const auto generationText = [](const std::optional<int32_t>& g) {
    return g ? std::to_string(*g) : std::string("none");
  };
  std::printf("  laid in generation %s, broken in generation %s\n",
              generationText(b.laidGeneration).c_str(), generationText(b.brokenGeneration).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  using namespace brisvale;
  const Options options = parse(argc, argv);

  // Stays empty for a new world. callStart gets it in either case, and the message for a refused
  // start is picked by whether it is empty.
  Bytes saveText;
  if (!options.savePath.empty()) {
    // Binary mode hands the save to the core byte for byte, with no line-ending conversion on
    // platforms that do one.
    std::ifstream in(options.savePath, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "brisvale-world: cannot read %s\n", options.savePath.c_str());
      return 1;
    }
    // The empty braces stand for the end-of-stream iterator, so the whole file is read.
    saveText.assign(std::istreambuf_iterator<char>(in), {});
  }

  CoreBridge bridge;
  if (!callStart(bridge, options.width, options.height, saveText, options.seed)) {
    std::printf("start refused: %s\n", saveText.empty() ? "no game could start" : "save rejected");
    return 1;
  }
  // Taken only after callStart has succeeded; the ticks and the direct changes to the world below
  // go through this core.
  CoreInstance& core = bridge.core();
  // The host's frame timer at 60 ticks a second.
  const int64_t ticks = toInt64(options.seconds * 60.0);
  // A reference, not a copy: ledges, hero and stones are put into the same world that the ticks
  // advance and the summary prints.
  World& world = core.controller()->w;
  // Ledges go in before the hero change and the first tick, so the whole run has them. Their ids
  // come from the world's own counter in the order given, so reordering --ledge options changes
  // the ids.
  for (const LedgeOption& l : options.ledges)
    world.ledges.push_back(
        std::make_shared<Ledge>(Ledge::init(world.nextId(), l.x, l.end, l.y, l.rock)));
  // parse has already refused --hero together with --save, so a loaded world never gets here with
  // a hero to change.
  if (options.hero) makeHero(world, *options.hero);
  for (int64_t i = 0; i < ticks; ++i) {
    // A drop lands in the tick that reaches its time, before that tick's steps.
    const double tickEnd = static_cast<double>(i + 1) / 60.0;
    // The window includes its start but not its end. A drop at 0.02 s falls in tick 1, which
    // covers about 0.0167 to 0.0333. Neighbouring ticks compute their shared border the same way,
    // so a drop on it cannot land twice.
    for (const Drop& d : options.drops) {
      const double start = static_cast<double>(i) / 60.0;
      if (d.at >= start && d.at < tickEnd) {
        // Only id, radius and centre are set; the other fields keep the defaults of Stone. The
        // move hands ownership to the world, so the local pointer is empty afterwards.
        auto stone = std::make_unique<Stone>();
        stone->id = world.nextId();
        stone->r = d.r;
        stone->x = d.x;
        stone->y = d.y;
        world.stones.push_back(std::move(stone));
      }
    }
    // The step is a fixed 1/60 s however long the tick takes to compute, so a run is not tied to
    // real time. The stones are added first so that this tick already moves them.
    core.tick(1.0 / 60.0);
  }

  printSummary(world);
  printBrood(world);

  // No tick runs between the files, so they all follow the state at the end of the run. The first
  // failure stops the loop with exit code 1; the summary is already printed and files written
  // earlier stay.
  for (const auto& [layer, path] : options.pngs) {
    const std::string error =
        writeLayerPng(bridge, layer, options.scale, options.width, options.height, path);
    // An empty string means the layer was written; otherwise it holds the message to print.
    if (!error.empty()) {
      std::fprintf(stderr, "brisvale-world: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
