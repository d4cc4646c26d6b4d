/*
 * Builds a world, hands out ids, adds animals and sparks, looks things up and stretches the world
 * to a new size. The first ledge is the ground, and the search for support falls back on it.
 * Ledges and animals are held by pointer, so references to them survive when the lists grow.
 * Random draws share one generator, so adding or reordering a draw changes what follows from the
 * same seed.
 */
#include "core/world/world.h"

#include <algorithm>

#include "core/support/checked.h"
#include "core/support/fatal.h"

namespace brisvale {

namespace {

constexpr size_t sparkLimit = 200;

}  // namespace

World World::init(double width, double height, uint64_t seed) {
  World world;
  world.width = width;
  world.height = height;
  world.rng.seed = seed;
  world.ledges.push_back(std::make_shared<Ledge>(Ledge::init(0, 0, width, groundY, false)));
  const Ledge& ground = world.ground();

  // One animal per 175 of width, held between 5 and 10: a width of 700 gives 4, raised to 5.
  // startingSpecies needs an entry for each index.
  const int32_t n = std::clamp(toInt32(width / 175), 5, 10);
  for (int32_t i = 0; i < n; ++i) {
    const double u = world.rng.nextUniform();
    const Species species = startingSpecies[static_cast<size_t>(i)];
    // Each animal stands 0.4 to 0.7 into its own slot of width / n, so neighbours keep apart. At
    // width 1400, n is 8, and u = 0.5 puts the first at 96.25.
    const double x = (0.3 * u - 0.15 + (i + 0.55)) * width / n;
    Animal& animal = world.spawn(species, x, ground, false);
    animal.food = isHerbivore(species) ? 0.42 + 0.34 * world.rng.nextUniform() : 0.94;
    if (i % 3 == 1) {
      animal.pose = Pose::eat;
      animal.wait = 2.3;
    }
  }

  // Spawned on the ground like the others, then lifted off below: landed is cleared and flight
  // names the ledge it heads for.
  Animal& hero = world.spawn(Species::dragon, 0.57 * width, ground, true);
  world.newborn = 26;
  world.growthMeals = 0;
  world.nextGrowthMeal.reset();
  // The first dragon arrives flying, right of the middle, toward the ground left of it.
  hero.aim = 0.43 * width;
  hero.flight = ground.id;
  hero.landed.reset();
  hero.y = std::min(228.0, height - 85);
  hero.pose = Pose::fly;
  hero.food = 0.66;
  hero.wait = 0;
  hero.face = -1;
  return world;
}

int32_t World::nextId() {
  count = incremented(count);
  return count;
}

Animal& World::spawn(Species species, double x, const Ledge& ledge, bool isHero) {
  auto animal = std::make_unique<Animal>(Animal::init(nextId(), species, x, ledge));
  animal->hero = isHero;
  animal->face = rng.nextUniform() >= 0.5 ? 1 : -1;
  animal->phase = 6.28 * rng.nextUniform();
  animal->rest = 1 + 2 * rng.nextUniform();
  animals.push_back(std::move(animal));
  return *animals.back();
}

// Places are mapped from the old size, so width and height are set only at the end. The marks of
// the talents are not moved here; stepTalents maps them from the size it last saw.
void World::resize(double newWidth, double newHeight) {
  if (newWidth == width && newHeight == height) return;
  const double sx = newWidth / width;
  const double sy = (newHeight - 120) / std::max(height - 120, 1.0);
  // The ground line stays put; heights above it stretch with the height less
  // 120. Growing a low world stretches its top band far above the new top
  // (1635 times from 160 to 65536 high), beyond what a save may hold: no
  // height leaves the new world.
  const auto mapY = [sy, newHeight](double y) {
    return std::clamp((y - groundY) * sy + groundY, 0.0, newHeight);
  };

  for (auto& ledge : ledges) {
    ledge->x *= sx;
    // An end on the screen edge stays exactly on it, so gates keep working.
    ledge->end = ledge->end == width ? newWidth : ledge->end * sx;
    ledge->y = mapY(ledge->y);
  }
  for (auto& animal : animals) {
    animal->x *= sx;
    animal->aim *= sx;
    animal->y = mapY(animal->y);
  }
  for (auto& piece : meat) {
    piece->x *= sx;
    piece->y = mapY(piece->y);
  }
  for (auto& stone : stones) {
    stone->x *= sx;
    stone->y = mapY(stone->y);
  }
  if (legacy) {
    legacy->x *= sx;
    legacy->y = mapY(legacy->y);
  }
  if (brood) {
    if (brood->nest) {
      brood->nest->x *= sx;
      brood->nest->y = mapY(brood->nest->y);
    }
    if (brood->fallingNest) {
      brood->fallingNest->nest.x *= sx;
      brood->fallingNest->nest.y = mapY(brood->fallingNest->nest.y);
    }
    if (brood->egg) {
      Egg& egg = *brood->egg;
      egg.x *= sx;
      egg.y = mapY(egg.y);
      // The egg has to sit on its nest, so its height comes from the nest, already moved above,
      // instead of being stretched.
      if (egg.place == Egg::Place::nest && brood->nest) egg.y = brood->nest->seatY();
    }
    brood->brokenX *= sx;
    brood->brokenY = mapY(brood->brokenY);
    brood->digX *= sx;
  }
  width = newWidth;
  height = newHeight;
  sparks.clear();
}

void World::emitSparks(Spark::Style style, double x, double y, int32_t count, double power) {
  require(count >= 0, "negative spark count");
  for (int32_t i = 0; i < count; ++i) {
    const double u1 = rng.nextUniform();
    const double u2 = rng.nextUniform();
    const double u3 = rng.nextUniform();
    Spark spark;
    spark.x = x;
    spark.y = y;
    spark.ttl = spark.total = (0.32 + (0.67 - 0.32) * u1) * power;
    spark.vx = (170 * u2 - 85) * power;
    spark.vy = (104 * u3 + 38) * power;
    spark.style = style;
    sparks.push_back(spark);
  }
  // The oldest sparks go first: 195 and 10 new ones make 205, so the first five are dropped.
  if (sparks.size() > sparkLimit)
    sparks.erase(sparks.begin(), sparks.end() - static_cast<std::ptrdiff_t>(sparkLimit));
}

// Takes no random draw, so a marker leaves the random sequence untouched. It does not trim the
// list either.
void World::emitMarker(Spark::Style style, double x, double y) {
  sparks.push_back(Spark{x, y, 0, 23, 0.88, 0.88, style});
}

// The first flagged animal counts, living or not; null if there is none.
Animal* World::hero() {
  for (auto& animal : animals)
    if (animal->hero) return animal.get();
  return nullptr;
}

const Animal* World::hero() const { return const_cast<World*>(this)->hero(); }

Ledge& World::ground() {
  require(!ledges.empty(), "world without ground");
  return *ledges.front();
}

const Ledge& World::ground() const { return const_cast<World*>(this)->ground(); }

// An empty id or that of an erased ledge gives null, so callers have to check.
Ledge* World::ledge(std::optional<int32_t> id) {
  if (!id) return nullptr;
  for (auto& ledge : ledges)
    if (ledge->id == *id) return ledge.get();
  return nullptr;
}

Animal* World::animal(std::optional<int32_t> id) {
  if (!id) return nullptr;
  for (auto& animal : animals)
    if (animal->id == *id) return animal.get();
  return nullptr;
}

// Finds the highest ledge at or under the point, with 0.01 of slack. The search starts from the
// ground, so there is a result for any x. With ledges at 124 and 224, y = 200 gives 124 and y =
// 223.995 gives 224.
Ledge& World::support(double x, double y) {
  Ledge* choice = &ground();
  for (auto& ledge : ledges) {
    if (ledge->x <= x && x <= ledge->end && ledge->y <= y + 0.01 && ledge->y > choice->y)
      choice = ledge.get();
  }
  return *choice;
}

const Ledge& World::support(double x, double y) const {
  return const_cast<World*>(this)->support(x, y);
}

// No count means fully grown. Otherwise two meals make a stage: 0 and 1 give 0, 2 and 3 give 1,
// and from 4 on it stays 2.
int32_t World::growthStage() const {
  if (!growthMeals) return 2;
  if (*growthMeals < 0) return 0;
  return std::min(*growthMeals / 2, 2);
}

bool World::isHeir(int32_t id) const { return legacy && legacy->heir == id; }

// Leaves out the hero and the dead; both screen edges count as inside. The pointers are good only
// while the animals stay in the world.
std::vector<Animal*> World::onScreenAnimals() {
  std::vector<Animal*> result;
  for (auto& animal : animals) {
    if (animal->isLiving() && !animal->hero && animal->x >= 0 && animal->x <= width)
      result.push_back(animal.get());
  }
  return result;
}

}  // namespace brisvale
