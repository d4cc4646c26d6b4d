/*
 * Gives the hero its special activities and lets other rabbits and pack wolves share in them.
 * Talents::step is the way in: it carries on a running work first, then a hunt, and otherwise lets
 * the species' own function look for something to do. Such a function walks the animal closer,
 * acts at once, or calls startWork, which stores the work and runs its first workStep in the same
 * step. Later steps go to workStep until the work completes or no longer fits. The time in ready
 * holds back new activities; a false return lets ordinary behaviour go on.
 */
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/world/animal.h"
#include "core/world/talents.h"
#include "core/world/world.h"

namespace brisvale {

namespace {

using Activity = Talents::Activity;
using Site = Talents::Site;

constexpr double sameHeight = 0.02;
constexpr size_t burrowLimit = 4;
constexpr size_t flowerLimit = 14;
constexpr size_t tuftLimit = 7;
// The other limits drop the oldest entry; this one makes foxHides refuse to start instead, so a
// cache is not pushed out by a newer one.
constexpr size_t cacheLimit = 3;

bool atHeight(double y, double surface) { return std::abs(y - surface) < sameHeight; }
bool onSpan(const Ledge& ledge, double x) { return ledge.x <= x && x <= ledge.end; }
bool onLedge(const Ledge& ledge, double x, double y) {
  return atHeight(y, ledge.y) && onSpan(ledge, x);
}
double& cell(std::vector<double>& cells, const Ledge& ledge, double x) {
  return cells[static_cast<size_t>(ledge.cellIndex(x))];
}
double faceToward(double from, double to) { return to > from ? 1 : -1; }
bool isResting(const Animal& animal) {
  return animal.pose == Pose::eat || animal.pose == Pose::sleep;
}

// The site at the work's place: within 1 in x and at its height.
template <typename Sites>
auto siteAt(Sites& sites, const Talents::Work& work) {
  return std::find_if(sites.begin(), sites.end(), [&](const Site& site) {
    return std::abs(site.x - work.x) < 1 && atHeight(site.y, work.y);
  });
}

// Null when there is no id, no such piece, or the piece is used up (life 0 or less). Of several
// live pieces with one id the first counts.
Food* meatWithId(World& world, std::optional<int32_t> id) {
  if (!id) return nullptr;
  for (const auto& piece : world.meat)
    if (piece->id == *id && piece->life > 0) return piece.get();
  return nullptr;
}

// Appends to a list that keeps at most limit entries, dropping the oldest.
template <typename T>
void appendCapped(std::vector<T>& list, const T& item, size_t limit) {
  // item must not refer into list, since the erase shifts the entries beneath it.
  if (list.size() >= limit) list.erase(list.begin());
  list.push_back(item);
}

// Dozes in the first suitable burrow in list order, not the nearest, and digs a new one when none
// on this ledge is within 220.
bool rabbitStep(Talents& t, World& world, Animal& rabbit, Ledge& ledge, double dt) {
  if (ledge.rock || rabbit.food <= 0.52 || isResting(rabbit)) return false;
  for (const Site& burrow : t.burrows) {
    if (!onLedge(ledge, burrow.x, burrow.y) || std::abs(burrow.x - rabbit.x) >= 220) continue;
    if (std::abs(burrow.x - rabbit.x) > 6) return rabbit.walkTo(ledge, burrow.x, 53, dt);
    return t.startWork(world, rabbit, ledge, Activity::dozing, burrow.x, 4.5, std::nullopt, dt);
  }
  if (ledge.end - ledge.x <= 92) return false;
  double f = rabbit.face;
  // Turns round when there is no footing 66 ahead. At x 1870 on ground ending at 1920, 1936 is
  // off, so the hole goes to 1870 - 38 = 1832.
  if (!onSpan(ledge, rabbit.x + 66 * f)) f = -f;
  const double hole = rabbit.x + 38 * f;
  if (!onSpan(ledge, hole + 27 * f) || !(cell(ledge.health, ledge, hole) > 0.4)) return false;
  // Set after the checks, so a refused dig leaves the rabbit facing as before.
  rabbit.face = f;
  return t.startWork(world, rabbit, ledge, Activity::digging, hole, 2.3, std::nullopt, dt);
}

// The deer acts at once and always lets its ordinary behaviour go on.
void deerStep(Talents& t, World& world, const Animal& deer, Ledge& ledge) {
  if (ledge.rock || deer.pose == Pose::sleep) return;
  t.ready = world.now + 0.42;

  const int32_t c = ledge.cellIndex(deer.x);
  bool neededHelp = false;
  for (int32_t i = std::max(c - 2, 0); i <= std::min(c + 2, ledge.cells() - 1); ++i) {
    const auto at = static_cast<size_t>(i);
    // The effect fades from the middle cell outward: 1, then 0.68, then 0.36.
    const double k = 1 - 0.32 * std::abs(i - c);
    double& health = ledge.health[at];
    double& growth = ledge.growth[at];
    // Judged on the values before the blessing; afterwards the raise could hide the need.
    if (health < 0.98 || growth < 0.53) neededHelp = true;
    health = std::min(health + 0.15 * k, 1.0);
    // Growth is capped by the health just raised, so health must come first: from 0.5 each, the
    // middle cell reaches 0.65 and 0.65, not 0.69.
    growth = std::min(growth + 0.19 * k, health);
  }
  if (neededHelp) {
    t.sprouting = 0.78;
    const double u = world.rng.nextUniform();
    world.emitSparks(Spark::Style::leaf, deer.x + 64 * u - 32, deer.y + 3, 2, 0.68);
  }

  if (t.lastFlower && atHeight(t.lastFlower->y, ledge.y) && std::abs(t.lastFlower->x - deer.x) < 72)
    return;
  // Not std::clamp: on a ledge shorter than 20 the lower bound wins.
  const double p = std::max(ledge.x + 10, std::min(deer.x - 22 * deer.face, ledge.end - 10));
  if (!(cell(ledge.growth, ledge, p) > 0.24)) return;
  for (const Site& flower : t.flowers)
    if (atHeight(flower.y, ledge.y) && std::abs(flower.x - p) < 50) return;
  const Site flower{p, ledge.y, world.now, world.rng.next(3)};
  // Remembered even if the chance below fails, so the chance is not rolled again until the deer is
  // 72 away or at another height.
  t.lastFlower = flower;
  // Lush grass leaves a flower only now and then, once there are some.
  if (!neededHelp && !t.flowers.empty() && world.rng.nextUniform() > 0.54) return;
  appendCapped(t.flowers, flower, flowerLimit);
  t.sprouting = 0.78;
}

bool sheepStep(Talents& t, World& world, Animal& sheep, Ledge& ledge, double dt) {
  if (!(t.fleece >= 1) || isResting(sheep) || sheep.food <= 0.28) return false;
  return t.startWork(world, sheep, ledge, Activity::shedding, sheep.x, 1.3, std::nullopt, dt);
}

// t.caches must not be empty, which foxStep checks: nearest is dereferenced without a test.
bool foxUncovers(Talents& t, World& world, Animal& fox, Ledge& ledge, double dt) {
  const Site* nearest = nullptr;
  double best = 0;
  for (const Site& cache : t.caches) {
    // Height counts too: a cache 20 across and 200 up is about 201 away and loses to one 199 along
    // the ground.
    const double d = std::hypot(cache.x - fox.x, cache.y - fox.y);
    if (!nearest || d < best) {
      nearest = &cache;
      best = d;
    }
  }
  const Site cache = *nearest;
  if (Ledge& there = world.support(cache.x, cache.y); &there != &ledge) {
    fox.takeOff(there, cache.x, world);
    return true;
  }
  if (std::abs(cache.x - fox.x) > 34) return fox.walkTo(ledge, cache.x, 79, dt);
  fox.face = faceToward(fox.x, cache.x);
  return t.startWork(world, fox, ledge, Activity::uncovering, cache.x, 1.1, std::nullopt, dt);
}

bool foxHides(Talents& t, World& world, Animal& fox, Ledge& ledge, double dt) {
  if (ledge.rock || !(fox.food > 0.6) || t.caches.size() >= cacheLimit) return false;
  const Food* nearest = nullptr;
  for (const auto& piece : world.meat) {
    // onLedge comes before the grass lookup, so cell gets an x on this ledge; it also leaves out
    // meat still falling.
    if (!(piece->life > 17) || !onLedge(ledge, piece->x, piece->y) ||
        std::abs(piece->x - fox.x) >= 330 || !(cell(ledge.health, ledge, piece->x) > 0.32))
      continue;
    const bool cached = std::any_of(t.caches.begin(), t.caches.end(), [&](const Site& cache) {
      return atHeight(cache.y, ledge.y) && std::abs(cache.x - piece->x) < 48;
    });
    if (cached) continue;
    if (!nearest || std::abs(piece->x - fox.x) < std::abs(nearest->x - fox.x))
      nearest = piece.get();
  }
  if (!nearest) return false;
  if (std::abs(nearest->x - fox.x) > 34) return fox.walkTo(ledge, nearest->x, 65, dt);
  fox.face = faceToward(fox.x, nearest->x);
  return t.startWork(world, fox, ledge, Activity::hiding, nearest->x, 1.6, nearest->id, dt);
}

bool foxStep(Talents& t, World& world, Animal& fox, Ledge& ledge, double dt) {
  if (isResting(fox)) return false;
  if (fox.food < 0.56 && !t.caches.empty()) return foxUncovers(t, world, fox, ledge, dt);
  return foxHides(t, world, fox, ledge, dt);
}

}  // namespace

bool Talents::step(World& world, Animal& animal, double dt) {
  Ledge* ledge = world.ledge(animal.landed);
  if (!ledge || !animal.isLiving()) return false;

  if (!animal.hero) {
    if (animal.species == Species::rabbit &&
        (animal.pose == Pose::idle || animal.pose == Pose::sleep)) {
      // any_of makes several burrows in reach count once.
      const bool nearBurrow = std::any_of(burrows.begin(), burrows.end(), [&](const Site& b) {
        return std::abs(b.x - animal.x) < 24 && atHeight(b.y, animal.y);
      });
      if (nearBurrow) animal.stamina = std::min(animal.stamina + 0.055 * dt, 1.0);
      return false;
    }
    if (animal.species == Species::wolf &&
        std::find(pack.begin(), pack.end(), animal.id) != pack.end()) {
      if (const Animal* leader = world.animal(owner))
        return huntStep(world, animal, *leader, *ledge, dt);
    }
    return false;
  }

  if (owner != animal.id || animal.species != species) return false;
  // These two come before the ready check, so ready delays a new activity but not one under way.
  if (work) return workStep(world, *work, animal, *ledge, dt);
  if (!pack.empty() && prey) return huntStep(world, animal, animal, *ledge, dt);
  if (world.now < ready) return false;
  switch (species) {
    case Species::rabbit:
      return rabbitStep(*this, world, animal, *ledge, dt);
    case Species::deer:
      deerStep(*this, world, animal, *ledge);
      return false;
    case Species::sheep:
      return sheepStep(*this, world, animal, *ledge, dt);
    case Species::fox:
      return foxStep(*this, world, animal, *ledge, dt);
    case Species::wolf:
      return howl(world, animal, *ledge, dt);
    case Species::dragon:
      return false;
  }
  return false;
}

// x must be within 62 of the animal, or the workStep below calls the work off at once; the
// functions above start at most 38 away.
bool Talents::startWork(World& world, Animal& animal, Ledge& ledge, Activity kind, double x,
                        double duration, std::optional<int32_t> item, double dt) {
  work = Work{kind, x, ledge.y, world.now, duration, item};
  return workStep(world, *work, animal, ledge, dt);
}

// w is a copy because work.reset() destroys the stored work while w is still read. Returns true on
// the completing step too, and false when the work is called off.
bool Talents::workStep(World& world, Work w, Animal& animal, Ledge& ledge, double dt) {
  bool fits = onLedge(ledge, w.x, w.y) && std::abs(w.x - animal.x) < 62;
  if (fits && w.kind == Activity::hiding) fits = meatWithId(world, w.item) != nullptr;
  if (fits && w.kind == Activity::dozing) fits = siteAt(burrows, w) != burrows.end();
  if (fits && w.kind == Activity::howling) fits = !pack.empty();
  if (!fits) {
    work.reset();
    ready = world.now + 0.8;
    animal.pose = Pose::idle;
    animal.wait = 0;
    return false;
  }

  animal.target.reset();
  animal.wait = 0;
  switch (w.kind) {
    case Activity::howling:
    case Activity::shedding:
      animal.pose = Pose::idle;
      break;
    case Activity::dozing:
      animal.pose = Pose::sleep;
      animal.stamina = std::min(animal.stamina + 0.095 * dt, 1.0);
      break;
    case Activity::digging:
    case Activity::hiding:
    case Activity::uncovering:
      animal.pose = Pose::eat;
      // The draw is taken on every working step, sparks or not.
      if (world.rng.nextUniform() < 4 * dt)
        world.emitSparks(Spark::Style::dust, w.x, ledge.y + 5, 2, 0.48);
      break;
  }
  if ((world.now - w.start) / w.duration < 1) return true;

  work.reset();
  // Defaults first: the uncovering case below replaces wait and pose after a meal.
  animal.wait = 0.65;
  animal.pose = Pose::idle;
  const double now = world.now;
  switch (w.kind) {
    case Activity::digging:
      // The grass is checked again at the end, with 0.2 in place of the 0.4 asked at the start;
      // too weak and no burrow appears, yet the pause applies.
      if (!ledge.rock && cell(ledge.health, ledge, w.x) > 0.2) {
        appendCapped(burrows, Site{w.x, w.y, now, 0}, burrowLimit);
        world.emitSparks(Spark::Style::leaf, w.x, w.y + 10, 6, 0.72);
      }
      ready = now + 3.1;
      break;
    case Activity::dozing:
      // Between 24 and 36 from now.
      ready = now + 24 + 12 * world.rng.nextUniform();
      break;
    case Activity::shedding: {
      const double f = animal.face;
      appendCapped(tufts, Tuft{animal.x - 22 * f, animal.y + 32, now, -18 * f, false}, tuftLimit);
      // The empty fleece delays the next shedding, so ready is left alone.
      fleece = 0;
      break;
    }
    case Activity::hiding:
      if (Food* piece = meatWithId(world, w.item)) piece->life = 0;
      caches.push_back(Site{w.x, w.y, now, 0});
      world.emitSparks(Spark::Style::leaf, w.x, w.y + 3, 4, 0.48);
      ready = now + 2.4;
      break;
    case Activity::uncovering:
      // Only a cache still there makes a meal: it may have spoiled or gone meanwhile.
      if (const auto cache = siteAt(caches, w); cache != caches.end()) {
        caches.erase(cache);
        animal.eat(world, 0.62);
        animal.wait = 1.55;
        animal.pose = Pose::eat;
      }
      ready = now + 2.5;
      break;
    case Activity::howling:
      ready = now + 17;
      break;
  }
  return true;
}

}  // namespace brisvale
