#include <algorithm>
#include <cmath>

#include "core/controller/editor.h"
#include "core/support/portable_math.h"

namespace brisvale {

namespace {

constexpr double edgeSnap = 24;     // also the ground's surface
constexpr double repairBelow = 52;  // a grass press below this mends the ground
constexpr double lowestLedge = 76;  // also the largest stone radius
constexpr double topMargin = 100;
constexpr double smallestStone = 8;
constexpr size_t stoneLimit = 36;
constexpr double pickBelow = 38;
constexpr double pickAbove = 12;
constexpr double ledgeSnap = 22;
constexpr double shortestLedge = 42;
constexpr double shortestRepair = 4;
constexpr double clearance = 49;
constexpr size_t ledgeLimit = 48;

// A ledge height: rounded, kept below the top margin, never under the lowest
// ledge (which wins when the world is too low for both).
double ledgeHeight(double y, double height) {
  return std::max(std::min(std::round(y), height - topMargin), lowestLedge);
}

bool finite(double x, double y) { return std::isfinite(x) && std::isfinite(y); }

}  // namespace

void Editor::begin(double x, double y) {
  if (!finite(x, y)) return;
  start = CGPoint{x, y};
  move(x, y);
}

void Editor::move(double x, double y) {
  if (!start || !finite(x, y)) return;
  sketch = stroke(start->x, start->y, x, y, tool);
}

void Editor::end(double x, double y) {
  // A release at a point that is not finite ends the stroke where it last was.
  move(x, y);
  if (sketch && sketch->valid) commit(*sketch);
  cancel();
}

void Editor::cancel() {
  start.reset();
  sketch.reset();
}

std::optional<Stroke> Editor::stroke(double x0, double y0, double x1, double y1,
                                     Brush brush) const {
  const double width = w.width;
  const auto snap = [width](double v) {
    if (v <= edgeSnap) return 0.0;
    if (v >= width - edgeSnap) return width;
    return std::round(v);
  };

  Stroke s;
  s.brush = brush;
  s.x = snap(std::min(x0, x1));
  s.end = snap(std::max(x0, x1));
  s.y = ledgeHeight(y0, w.height);

  switch (brush) {
    case Brush::grass:
    case Brush::stone:
      s.rock = brush == Brush::stone;
      if (brush == Brush::grass && y0 < repairBelow) {
        s.repair = true;
        s.y = groundY;
        s.valid = s.end - s.x >= shortestRepair;
        return s;
      }
      break;
    case Brush::drop: {
      // The press is the stone's centre and the drag its radius.
      const double d = hypotOf(x1 - x0, y1 - y0);
      s.r = d >= lowestLedge ? lowestLedge : std::round(std::max(d, smallestStone));
      s.x = std::max(std::min(x0, width - s.r), s.r);
      s.y = std::max(std::min(y0, w.height - s.r), s.r + groundY);
      s.end = s.x;
      s.valid = w.stones.size() < stoneLimit;
      return s;
    }
    case Brush::erase:
      // The last stone added wins over older stones and over every ledge.
      for (auto it = w.stones.rbegin(); it != w.stones.rend(); ++it) {
        const Stone& stone = **it;
        if (hypotOf(stone.x - x0, stone.y - y0) < stone.r) {
          s.r = stone.r;
          s.x = stone.x;
          s.y = stone.y;
          s.selected = stone.id;
          return s;
        }
      }
      break;
    case Brush::move:
      break;
  }

  const Ledge* picked = nullptr;
  if (brush == Brush::erase || brush == Brush::move) {
    // The newest ledge under the press; the ground is never picked.
    for (auto it = w.ledges.rbegin(); it != w.ledges.rend(); ++it) {
      const Ledge& l = **it;
      if (l.id != 0 && l.x <= x0 && x0 <= l.end && l.y - pickBelow <= y0 && y0 <= l.y + pickAbove) {
        picked = &l;
        break;
      }
    }
    if (!picked) return std::nullopt;
    s.selected = picked->id;
    s.x = picked->x;
    s.end = picked->end;
    s.y = picked->y;
    s.rock = picked->rock;
    if (brush == Brush::erase) return s;

    // The ledge keeps its length and follows the pointer; near the right
    // edge it lies flush with it.
    const double length = picked->end - picked->x;
    s.x = std::max(std::min(snap(x1 + picked->x - x0), width - length), 0.0);
    if (width - s.x - length <= edgeSnap) s.x = width - length;
    s.end = s.x + length;
    s.y = ledgeHeight(y1 + picked->y - y0, w.height);
  }

  const bool moving = picked != nullptr;
  const auto considered = [&](const Ledge& l) {
    return l.id != 0 && !(moving && l.id == picked->id);
  };
  // Later ledges snap again, so the last one that qualifies sets the height.
  for (const auto& ledge : w.ledges) {
    const Ledge& l = *ledge;
    if (!considered(l)) continue;
    if (std::abs(s.y - l.y) < ledgeSnap && l.end >= s.x - ledgeSnap && l.x <= s.end + ledgeSnap) {
      s.y = l.y;
      if (!moving) {
        if (std::abs(l.end - s.x) <= ledgeSnap) s.x = l.end;
        if (std::abs(l.x - s.end) <= ledgeSnap) s.end = l.x;
      }
    }
  }
  // The length counts before merging: a short stroke beside a ledge stays short.
  s.valid = s.end - s.x >= shortestLedge;
  for (const auto& ledge : w.ledges) {
    const Ledge& l = *ledge;
    if (!considered(l) || !(s.x <= l.end && s.end >= l.x)) continue;
    if (l.y == s.y && l.rock == s.rock) {
      s.joins.push_back(l.id);
      s.x = std::min(s.x, l.x);
      s.end = std::max(s.end, l.end);
    } else if (std::abs(l.y - s.y) < clearance && s.x < l.end && s.end > l.x) {
      s.valid = false;
    }
  }
  if (w.ledges.size() > ledgeLimit && !moving && s.joins.empty()) s.valid = false;
  return s;
}

}  // namespace brisvale
