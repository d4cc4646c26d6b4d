#pragma once

#include <cstdint>
#include <vector>

namespace brisvale {

enum class Side { left, right };

// The height of the ground's top surface, the world's lowest line; heights
// above it stretch when the world is resized.
inline constexpr double groundY = 24;

// A horizontal platform with grass cells of about 40 points. The world shares
// its ledges with the editor's history, so they live behind shared pointers.
struct Ledge {
  int32_t id = 0;  // 0 for the ground
  double x = 0;    // left end
  double end = 0;  // right end, greater than x
  double y = 0;    // top surface
  bool rock = false;
  std::vector<double> growth;  // per cell, 0 to 1
  std::vector<double> health;  // per cell, 0 to 1
  double lastHit = -100;       // world time
  double leftWait = 0;         // gate countdowns
  double rightWait = 0;

  // A new ledge: max(1, round(span / 40)) cells, full grass (none on rock), full health.
  static Ledge init(int32_t id, double x, double end, double y, bool rock);

  int32_t cells() const { return static_cast<int32_t>(growth.size()); }
  // The cell under x; points beyond either end map to the outermost cell.
  int32_t cellIndex(double x) const;
  // The x of the middle of cell i.
  double cellCentre(int32_t i) const;
  // True when animals may migrate through this end: a grass ledge reaching
  // exactly to that screen edge, its three outermost cells healthy enough.
  bool touchesScreenEdge(Side side, double worldWidth) const;
  // Damages the grass around x; rock is untouched, and lastHit is set even
  // when no cell lies within the radius.
  void hit(double x, double radius, double strength, double now);
};

}  // namespace brisvale
