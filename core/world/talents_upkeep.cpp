#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>

#include "core/support/portable_math.h"
#include "core/world/world.h"

namespace brisvale {

namespace {

constexpr double flowerLifetime = 68;
constexpr double tuftLifetime = 150;
constexpr double cacheLifetime = 165;
constexpr double spoiledMeatLife = 16;
constexpr double fleeceRegrowth = 18;  // seconds from bare to full
constexpr int32_t nestWoolLimit = 12;
// Narrower than any world: a stored width below it cannot be a real earlier
// size, and scaling from it would throw every mark far off the world.
constexpr double smallestWidth = 200;

double readyDelay(Species species) {
  switch (species) {
    case Species::rabbit:
      return 2.1;
    case Species::wolf:
      return 0;
    default:
      return 0.35;
  }
}

// Whether a mark still sits on the surface of the ledge below its point,
// and that ledge carries grass; the ledge in question, or null.
Ledge* grassUnder(World& world, double x, double y) {
  Ledge& ledge = world.support(x, y);
  if (ledge.rock || std::abs(ledge.y - y) >= 0.02) return nullptr;
  return &ledge;
}

size_t cellAt(const Ledge& ledge, double x) { return static_cast<size_t>(ledge.cellIndex(x)); }

// Work and hunts go on only while the hero stands on a ledge of its own accord.
bool isUndisturbed(const World& world, const Animal& hero) {
  return !world.dragging && !hero.flight && hero.landed && hero.stun <= 0;
}

}  // namespace

void World::stepTalents(double dt) {
  // Ownership: only the living hero of the recorded species keeps the talents.
  if (talents && talents->owner) {
    const Animal* h = hero();
    if (!(h && h->id == *talents->owner && h->species == talents->species && h->isLiving()))
      releaseTalents();
  }
  if (Animal* h = hero(); h && h->isLiving() && h->species != Species::dragon &&
                          !(talents && talents->owner == h->id)) {
    Talents& t = talents ? *talents : talents.emplace();
    t.owner = h->id;
    t.species = h->species;
    t.ready = now + readyDelay(h->species);
    if (h->species == Species::sheep) t.fleece = 0.43;
  }
  if (!talents) return;
  Talents& t = *talents;

  if (t.lastWidth >= smallestWidth && (width != t.lastWidth || height != t.lastHeight)) {
    const double sx = width / t.lastWidth;
    const double sy = (height - 120) / std::max(t.lastHeight - 120, 1.0);
    Talents::rescaleSites(t.burrows, sx, sy, height);
    Talents::rescaleSites(t.flowers, sx, sy, height);
    Talents::rescaleSites(t.caches, sx, sy, height);
    for (Talents::Tuft& tuft : t.tufts) Talents::rescalePoint(tuft.x, tuft.y, sx, sy, height);
    if (t.work) Talents::rescalePoint(t.work->x, t.work->y, sx, sy, height);
    t.lastFlower.reset();
  }
  t.lastWidth = width;
  t.lastHeight = height;

  std::erase_if(t.burrows, [&](const Talents::Site& burrow) {
    const Ledge* ledge = grassUnder(*this, burrow.x, burrow.y);
    return !(ledge && ledge->health[cellAt(*ledge, burrow.x)] >= 0.2);
  });
  std::erase_if(t.flowers, [&](const Talents::Site& flower) {
    const Ledge* ledge = grassUnder(*this, flower.x, flower.y);
    return !(ledge && now - flower.born <= flowerLifetime &&
             ledge->growth[cellAt(*ledge, flower.x)] >= 0.16);
  });

  // From the last to the first, so the spoiled caches take their ids in that order.
  for (size_t i = t.caches.size(); i-- > 0;) {
    const Talents::Site cache = t.caches[i];
    const Ledge* ledge = grassUnder(*this, cache.x, cache.y);
    if (now - cache.born < cacheLifetime && ledge && ledge->health[cellAt(*ledge, cache.x)] > 0.18)
      continue;
    auto piece = std::make_unique<Food>();
    piece->id = nextId();
    piece->x = cache.x;
    piece->y = cache.y;
    piece->life = spoiledMeatLife;
    meat.push_back(std::move(piece));
    t.caches.erase(t.caches.begin() + static_cast<std::ptrdiff_t>(i));
  }

  Nest* nest = brood && brood->nest ? &*brood->nest : nullptr;
  for (size_t i = t.tufts.size(); i-- > 0;) {
    Talents::Tuft& tuft = t.tufts[i];
    const double age = now - tuft.born;
    if (age > tuftLifetime) {
      t.tufts.erase(t.tufts.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (nest && age > 1.45 && nest->pieces >= 1 && nest->wool < nestWoolLimit) {
      const double goalY = nest->y + 11;
      const double d = hypotOf(nest->x - tuft.x, goalY - tuft.y);
      if (d < 6) {
        ++nest->wool;
        t.tufts.erase(t.tufts.begin() + static_cast<std::ptrdiff_t>(i));
        emitSparks(Spark::Style::shine, nest->x, nest->y + 14, 4, 0.55);
        continue;
      }
      // Drawn in at no less than 105 points a second, bobbing while far off.
      const double k0 = std::min(std::max(0.78 * d, 105.0) * dt / d, 1.0);
      const double k1 = std::min(d / 80, 1.0);
      tuft.x += (nest->x - tuft.x) * k0;
      tuft.y += (goalY - tuft.y) * k0 + (16 * sinOf(3 * age) + 24) * k1 * dt;
      tuft.tucked = false;
      continue;
    }
    const double rest = support(tuft.x, tuft.y).y + 5.5;
    if (tuft.y > rest) {
      tuft.x += (13 * sinOf(4 * age) + tuft.drift) * dt;
      tuft.x = std::max(10.0, std::min(tuft.x, width - 10));
      // A shed tuft first rises, then sways down.
      const double v = age < 0.32 ? 30 : 4 * sinOf(5 * age) - 23;
      tuft.y = std::max(rest, tuft.y + v * dt);
    }
    tuft.tucked = tuft.y <= rest + 0.01;
  }

  Animal* h = hero();
  if (!(h && t.owner == h->id)) {
    if (!t.hasMarks()) talents.reset();
    return;
  }
  t.sprouting = std::max(t.sprouting - dt, 0.0);
  if (t.species == Species::sheep && !t.work)
    t.fleece = std::min(t.fleece + dt / fleeceRegrowth, 1.0);
  if (!isUndisturbed(*this, *h)) {
    if (t.work) {
      t.work.reset();
      t.ready = now + 1.5;
      if (h->pose == Pose::eat || h->pose == Pose::sleep) {
        h->pose = Pose::idle;
        h->wait = 0;
      }
    }
    t.endHunt(*this);
  }
  t.keepPack(*this, *h);
}

void World::releaseTalents() {
  if (!talents) return;
  Talents& t = *talents;
  t.endHunt(*this);
  // A released sheep's wool vanishes with it.
  if (t.species == Species::sheep) t.tufts.clear();
  t.work.reset();
  t.owner.reset();
  t.lastFlower.reset();
  t.species = Species::dragon;
  t.ready = 0;
  t.fleece = 0;
  t.sprouting = 0;
  if (!t.hasMarks()) talents.reset();
}

}  // namespace brisvale
