/*
 * Decides whether a save is acceptable by holding its numbers, list sizes and cross references to
 * fixed limits. validateSave joins the checks with &&, so the first failure ends the work and
 * gives false. The order counts: the world's counters come first, so ids are later compared with a
 * count known to be in range, and its shape comes before its entities, so the limits on list sizes
 * hold before those lists are walked.
 */
#include "core/controller/save_validation.h"

#include <cmath>
#include <cstddef>
#include <unordered_set>
#include <vector>

namespace brisvale {

namespace {

// Every bound fails for a number that is not finite, also those stated as a
// rejection: the simulation has no use for one anywhere.
bool within(double value, double low, double high) { return value >= low && value <= high; }
// With an overload for each type, bounds for a double are written 0.0 and not 0, since a mix of
// both types would be ambiguous.
bool within(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }
bool below(double value, double limit) { return std::abs(value) < limit; }
bool atMost(double value, double limit) { return std::abs(value) <= limit; }

constexpr double farthest = 100'000;   // coordinates
constexpr double fastest = 1'000'000;  // speeds
constexpr int32_t mostCounted = 100'000'000;

bool placeFits(double x, double y) { return below(x, farthest) && below(y, farthest); }

template <class T>
bool allOf(const std::vector<T>& items, auto&& test) {
  for (const T& item : items)
    if (!test(item)) return false;
  return true;
}

bool cellsFit(const std::vector<double>& cells) {
  return allOf(cells, [](double v) { return within(v, 0.0, 1.0); });
}

bool worldCountersFit(const Save& save, const World& w) {
  // An absent growthMeals counts as 0 and an absent lineage passes, but a lineage that is present
  // must hold 1 to 120 bytes.
  return within(save.version, 1, 3) && within(w.width, 200.0, 65536.0) &&
         within(w.height, 160.0, 65536.0) && within(w.generation, 1, 99'999'999) &&
         within(w.count, 0, mostCounted) && within(w.meals, 0, mostCounted) &&
         within(w.kills, 0, mostCounted) && within(w.migrations, 0, mostCounted) &&
         within(w.departed, 0, mostCounted) && within(w.growthMeals.value_or(0), 0, mostCounted) &&
         (!w.lineage || (!w.lineage->empty() && w.lineage->size() <= 120)) &&
         within(w.now, 0.0, 1e8);
}

bool worldShapeFits(const Save& save, const World& w) {
  // The first ledge is the ground and has id 0; the check at the end reads it, so the list must
  // not be empty.
  if (w.ledges.empty() || w.ledges.front()->id != 0) return false;
  if (w.ledges.size() > 49 || w.animals.size() > 64 || w.stones.size() > 36 ||
      w.meat.size() > 2048 || w.sparks.size() > 4096)
    return false;
  // A succession takes the hero's place: there is either one hero animal or a legacy, never both
  // and never neither.
  size_t heroes = w.legacy ? 1 : 0;
  for (const auto& animal : w.animals) heroes += animal->hero ? 1 : 0;
  if (heroes != 1) return false;
  if (w.legacy && w.brood && w.brood->egg) return false;
  if (w.gifts && w.gifts->pending) return false;
  if (save.outgoing && !(w.gifts && w.gifts->sent.contains(*save.outgoing))) return false;
  // For a width of 1000 the ground must run from 0 to within 0.01 of 1000.
  const Ledge& ground = *w.ledges.front();
  return !ground.rock && ground.x == 0 && below(ground.end - w.width, 0.01) &&
         below(ground.y - groundY, 0.01);
}

bool entitiesFit(const World& w) {
  // One set serves ledges, animals, stones and meat, so an id may not repeat across the kinds
  // either. insert reports a duplicate through second.
  std::unordered_set<int32_t> ids;
  const auto fresh = [&](int32_t id) { return within(id, 0, w.count) && ids.insert(id).second; };
  for (const auto& ledge : w.ledges) {
    const double span = ledge->end - ledge->x;
    if (!fresh(ledge->id) || !(span > 0 && span <= w.width + 0.01) ||
        !placeFits(ledge->x, ledge->y) || ledge->growth.empty() || ledge->growth.size() > 4096 ||
        ledge->health.size() != ledge->growth.size() || !cellsFit(ledge->growth) ||
        !cellsFit(ledge->health))
      return false;
  }
  for (const auto& a : w.animals) {
    if (!fresh(a->id) || !placeFits(a->x, a->y) || !below(a->phase, 1e9) ||
        std::abs(a->face) != 1 || !below(a->vx, fastest) || !below(a->vy, fastest) ||
        !below(a->food, 100) || !below(a->stamina, 100))
      return false;
  }
  for (const auto& stone : w.stones) {
    if (!fresh(stone->id) || !within(stone->r, 1.0, 76.0) || !placeFits(stone->x, stone->y) ||
        !below(stone->vy, fastest))
      return false;
  }
  for (const auto& piece : w.meat)
    if (!fresh(piece->id) || !placeFits(piece->x, piece->y)) return false;
  return allOf(w.sparks, [](const Spark& s) {
    return std::isfinite(s.total) && s.total > 0 && placeFits(s.x, s.y);
  });
}

bool nestFits(const Nest& nest) {
  return within(nest.pieces, 0, 4) && within(nest.wool, 0, 12) && placeFits(nest.x, nest.y);
}

bool broodFits(const Brood& b) {
  if (b.nest && !nestFits(*b.nest)) return false;
  if (b.fallingNest && !(nestFits(b.fallingNest->nest) && below(b.fallingNest->vy, fastest)))
    return false;
  // The egg's speed may equal the limit, unlike the other speeds.
  if (b.egg && !(placeFits(b.egg->x, b.egg->y) && atMost(b.egg->vy, fastest))) return false;
  return within(b.elapsed, 0.0, 1e8) && below(b.digX, fastest) && placeFits(b.brokenX, b.brokenY);
}

bool legacyFits(const Legacy& legacy) {
  // Infinity would pass the lower bound, hence isfinite.
  return placeFits(legacy.x, legacy.y) && std::isfinite(legacy.elapsed) && legacy.elapsed >= 0;
}

bool talentsFit(const Talents& t) {
  const auto sitesFit = [](const std::vector<Talents::Site>& sites) {
    return sites.size() <= 4096 &&
           allOf(sites, [](const Talents::Site& s) { return placeFits(s.x, s.y); });
  };
  // No work in progress passes; work that is present needs a finite duration above 0.
  const bool workFits = !t.work || (std::isfinite(t.work->duration) && t.work->duration > 0);
  return workFits && atMost(t.fleece, 100) && sitesFit(t.flowers) && sitesFit(t.burrows) &&
         sitesFit(t.caches) && sitesFit(t.echoes) &&
         allOf(t.flowers, [](const Talents::Site& s) { return s.tint >= 0; }) &&
         t.tufts.size() <= 4096 &&
         allOf(t.tufts, [](const Talents::Tuft& s) { return placeFits(s.x, s.y); });
}

}  // namespace

bool validateSave(const Save& save) {
  // Tested first because everything after it reads through the pointer.
  if (!save.world) return false;
  const World& w = *save.world;
  // Brood, legacy and talents are optional, and an absent one passes.
  return worldCountersFit(save, w) && worldShapeFits(save, w) && entitiesFit(w) &&
         (!w.brood || broodFits(*w.brood)) && (!w.legacy || legacyFits(*w.legacy)) &&
         (!w.talents || talentsFit(*w.talents));
}

}  // namespace brisvale
