/*
 * Finds ledges for the dragon's nest: the one still carrying an existing nest, and the best site
 * for a new one. Both searches accept only raised rock at least 144 points long.
 */
#include "core/world/nest.h"

#include <cmath>

#include "core/support/portable_math.h"
#include "core/world/world.h"

namespace brisvale {

namespace {

constexpr double nestLedgeLength = 144;
constexpr double nestHalfWidth = 46;

bool isNestLedge(const Ledge& ledge) {
  return ledge.id != 0 && ledge.rock && ledge.end - ledge.x >= nestLedgeLength;
}

}  // namespace

const Ledge* Nest::ledge(const World& world) const {
  for (const auto& ledge : world.ledges) {
    // Matched by position, not by the stored support id. A nest at x = 200 needs rock from 154 to
    // 246.
    if (isNestLedge(*ledge) && std::abs(ledge->y - y) < 0.01 && ledge->x <= x - nestHalfWidth &&
        ledge->end >= x + nestHalfWidth)
      return ledge.get();
  }
  return nullptr;
}

const Ledge* World::nestSite(double x, double y) const {
  const Ledge* best = nullptr;
  double bestDistance = 0;
  for (const auto& ledge : ledges) {
    if (!isNestLedge(*ledge)) continue;
    const double distance = hypotOf((ledge->x + ledge->end) / 2 - x, ledge->y - y);
    // On equal distances the earlier ledge wins.
    if (!best || distance < bestDistance) {
      best = ledge.get();
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace brisvale
