#include "core/world/stone.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "core/support/checked.h"
#include "core/support/portable_math.h"
#include "core/world/gravity.h"
#include "core/world/world.h"

namespace brisvale {

namespace {

constexpr double spin = 2.4;
constexpr double fadeTime = 0.32;
constexpr double referenceRadius = 31;
constexpr double referenceSpeed = 575;

// How much of a blow the animal shrugs off; the hero most of all.
double resistance(const Animal& animal) {
  if (animal.hero) return 2.25;
  switch (animal.species) {
    case Species::dragon:
      return 2.0;
    case Species::rabbit:
      return 0.65;
    case Species::deer:
    case Species::sheep:
      return 1.05;
    case Species::fox:
      return 0.95;
    case Species::wolf:
      return 1.18;
  }
  return 1;
}

// The body a stone must touch is a little narrower than the drawn one.
double strikeHalfWidth(const Animal& animal) { return 0.82 * animal.bodyHalfWidth(); }

// The horizontal gap between the stone's centre and the animal's nearest edge.
double gapTo(const Animal& animal, double stoneX) {
  return std::max(0.0, std::abs(animal.x - stoneX) - strikeHalfWidth(animal));
}

// How far the stone's underside reaches below its centre at that gap.
double depthAt(double r, double gap) { return std::sqrt(std::max(0.0, r * r - gap * gap)); }

bool contains(const std::vector<int32_t>& ids, int32_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

StoneRest World::stoneRest(double x, double y, double r) {
  Ledge* choice = &ground();
  double height = choice->y + r;
  for (auto& ledge : ledges) {
    if (ledge->id == 0 || ledge->y > y + 0.01) continue;
    const double gap = std::max({0.0, x - ledge->end, ledge->x - x});
    if (gap > r) continue;
    // Beside an end within the radius, the stone sits on the corner.
    const double contact = ledge->y + depthAt(r, gap);
    if (contact > height) {
      choice = ledge.get();
      height = contact;
    }
  }
  return {*choice, height};
}

int32_t Animal::hitSeverity(double r, double speed) const {
  const double hunger = food < 0.2 ? 0.78 : 1;
  const double e = powSevenQuarters(r / referenceRadius) * std::max(speed / referenceSpeed, 0.12) /
                   ((stamina * 0.38 + 0.62) * resistance(*this) * hunger);
  if (e >= 1.18) return 2;
  if (e >= 0.4) return 1;
  return 0;
}

void Stone::step(double dt, World& world) {
  if (fade > 0) {
    fade -= dt;
    // A fade landing exactly on 0 would read as falling again.
    if (fade == 0) fade = -1;
    return;
  }

  vy -= bodyGravity * dt;
  const double y0 = y;
  y = y0 + vy * dt;
  angle += (id % 2 == 0 ? spin : -spin) * dt;

  const StoneRest rest = world.stoneRest(x, y0, r);
  Ledge& below = rest.ledge;
  const bool landed = y <= rest.y;
  if (landed) y = rest.y;

  std::vector<Animal*> struck;
  std::set<int32_t> struckLedges;
  for (auto& entry : world.animals) {
    Animal& animal = *entry;
    if (!animal.isLiving() || contains(hits, animal.id)) continue;
    const double gap = gapTo(animal, x);
    if (gap > r) continue;
    const double top = animal.y + animal.traits().bodyHeight;
    if (animal.y >= y0 + r || top < below.y - 0.5) continue;
    const double reach = top + depthAt(r, gap);
    if (rest.y > reach || reach < y) continue;
    struck.push_back(&animal);
    if (animal.landed) struckLedges.insert(*animal.landed);
  }
  // Whoever stands beside a struck animal on the ledge the stone comes down
  // on is hit in the same blow, before the stone reaches it.
  if (!struckLedges.empty()) {
    for (auto& entry : world.animals) {
      Animal& animal = *entry;
      if (!animal.isLiving() || contains(hits, animal.id)) continue;
      if (std::find(struck.begin(), struck.end(), &animal) != struck.end()) continue;
      if (!animal.landed || !struckLedges.contains(*animal.landed)) continue;
      const double gap = gapTo(animal, x);
      if (gap > r) continue;
      if (rest.y > animal.y + animal.traits().bodyHeight + depthAt(r, gap)) continue;
      struck.push_back(&animal);
    }
  }
  for (Animal* animal : struck) {
    hits.push_back(animal->id);
    strike(*animal, world);
  }

  if (!landed) return;
  fade = fadeTime;
  const double impact =
      std::max(std::abs(vy) / referenceSpeed, 0.12) * powSevenQuarters(r / referenceRadius);
  below.hit(x, 1.65 * r, std::min(0.29 * impact, 0.76), world.now);
  const int32_t k = toInt32(5 * impact);
  world.emitSparks(below.rock ? Spark::Style::chip : Spark::Style::dust, x, below.y + 2,
                   std::min(k + 4, 22), std::max(std::min(std::sqrt(impact), 1.75), 0.55));
  if (impact <= 0.48) return;
  world.emitMarker(Spark::Style::shock, x, below.y);
  // The shock travels along a ledge more readily than across ledges.
  const double radius = std::min(88 * impact + 115, 505.0);
  const double strength = std::min(1.6 + impact, 4.0);
  for (auto& entry : world.animals) {
    Animal& animal = *entry;
    if (hypotOf(animal.x - x, (animal.y - below.y) * 1.6) < radius)
      animal.startle(world, x, strength);
  }
}

void Stone::strike(Animal& animal, World& world) {
  if (world.isHeir(animal.id)) return;
  if (!animal.isLiving()) return;
  if (animal.hero && world.dragging) return;

  const int32_t severity = animal.hitSeverity(r, std::abs(vy));
  animal.target.reset();
  animal.flight.reset();
  animal.flash = 0.28;
  animal.wait = 0;
  const double away = x > animal.x ? -1 : 1;
  const double height = animal.traits().bodyHeight;
  switch (severity) {
    case 0:
      animal.vy = 56;
      animal.stun = 0.55;
      animal.vx = 64 * away;
      world.emitSparks(Spark::Style::shine, animal.x, animal.y + height, 4, 0.6);
      break;
    case 1:
      animal.stun = 1.1;
      animal.vy = 118;
      animal.stamina -= 0.49;
      animal.vx = 160 * away;
      world.emitSparks(Spark::Style::feather, animal.x, animal.y + height / 2, 9, 1.0);
      break;
    default:
      animal.stamina = 0;
      world.emitSparks(Spark::Style::glint, animal.x, animal.y + 20, 13, 1.2);
      break;
  }
  // Knocked into the air; the fall takes over from here.
  animal.landed.reset();
  animal.pose = Pose::stun;
  animal.startle(world, x, 2.7);
}

}  // namespace brisvale
