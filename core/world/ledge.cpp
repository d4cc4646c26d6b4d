/*
 * Divides a ledge into equal cells that each carry growth and health, and lets hits wear both down
 * around a point. Bare rock starts without growth and ignores hits.
 */
#include "core/world/ledge.h"

#include <algorithm>
#include <cmath>

#include "core/support/checked.h"

namespace brisvale {

Ledge Ledge::init(int32_t id, double x, double end, double y, bool rock) {
  // Cells are about 40 wide and there is at least one: a width of 100 gives 3.
  const int32_t cells = std::max(1, toInt32((end - x) / 40 + 0.5));
  Ledge ledge;
  ledge.id = id;
  ledge.x = x;
  ledge.end = end;
  ledge.y = y;
  ledge.rock = rock;
  ledge.growth.assign(static_cast<size_t>(cells), rock ? 0.0 : 1.0);
  ledge.health.assign(static_cast<size_t>(cells), 1.0);
  return ledge;
}

int32_t Ledge::cellIndex(double at) const {
  const int32_t index = toInt32((at - x) / std::max(1.0, end - x) * cells());
  // Brings positions beyond either end, and the end itself, into the nearest cell.
  return std::clamp(index, 0, cells() - 1);
}

double Ledge::cellCentre(int32_t i) const { return (end - x) * (i + 0.5) / cells() + x; }

bool Ledge::touchesScreenEdge(Side side, double worldWidth) const {
  if (rock) return false;
  if (side == Side::left ? x != 0 : end != worldWidth) return false;
  // Ledges with fewer than three cells are judged by what they have.
  const size_t outer = std::min<size_t>(3, health.size());
  const auto healthy = [](double h) { return h >= 0.32; };
  return side == Side::left ? std::all_of(health.begin(), health.begin() + outer, healthy)
                            : std::all_of(health.end() - outer, health.end(), healthy);
}

void Ledge::hit(double at, double radius, double strength, double now) {
  if (rock) return;
  lastHit = now;
  const double halfCell = (end - x) / (2.0 * cells());
  for (int32_t i = 0; i < cells(); ++i) {
    const double gap = std::max(0.0, std::abs(cellCentre(i) - at) - halfCell);
    if (gap > radius) continue;
    // At the rim 22 percent remains: strength 0.5 and radius 50 take 0.11 health and 0.198 growth.
    const double weight = (1 - 0.78 * gap / std::max(1.0, radius)) * strength;
    auto& g = growth[static_cast<size_t>(i)];
    auto& h = health[static_cast<size_t>(i)];
    g = std::max(0.0, g - 1.8 * weight);
    h = std::max(0.0, h - weight);
  }
}

}  // namespace brisvale
