/*
 * Records a path as moves, lines, cubics and closes in user coordinates, and replays it into Cairo
 * through the transform given to emit(). Shapes and quadratic curves are reduced to these kinds as
 * they are added, so emit() handles no others. The current point and the subpath's start are
 * tracked along the way, since a quadratic needs the point it starts from and a close returns to
 * the start. Coordinates are recorded unchecked; emit() tests them after mapping.
 */
#include "host/canvas/user_path.h"

#include <algorithm>
#include <cmath>

namespace brisvale {
namespace {

// Bezier handle length of a quarter ellipse.
constexpr float kKappa = 0.55228474983079339840f;
// Cairo keeps coordinates in 24.8 fixed point; far beyond any surface they
// would wrap, so they are held at this distance instead.
constexpr double kCoordinateLimit = 1'000'000.0;

// Expects a value already found finite, as the clamp does not remove a NaN. 5,000,000 becomes
// 1,000,000.
double held(float value) {
  return std::clamp(static_cast<double>(value), -kCoordinateLimit, kCoordinateLimit);
}

}  // namespace

void UserPath::clear() {
  elements_.clear();
  // start_ and current_ keep their old values; this flag keeps them from being read before the
  // next moveTo.
  hasCurrent_ = false;
}

void UserPath::moveTo(float x, float y) {
  elements_.push_back({Kind::move, {{x, y}, {}, {}}});
  hasCurrent_ = true;
  start_ = current_ = {x, y};
}

void UserPath::lineTo(float x, float y) {
  // The first point of a path only sets the start and adds no line.
  if (!hasCurrent_) return moveTo(x, y);
  elements_.push_back({Kind::line, {{x, y}, {}, {}}});
  current_ = {x, y};
}

void UserPath::quadTo(float cx, float cy, float x, float y) {
  if (!hasCurrent_) moveTo(cx, cy);
  const Point p0 = current_;
  // From (0, 0) with control (3, 3) to (6, 0), the cubic's controls are (2, 2) and (4, 2).
  cubicTo(p0.x + 2.f / 3.f * (cx - p0.x), p0.y + 2.f / 3.f * (cy - p0.y), x + 2.f / 3.f * (cx - x),
          y + 2.f / 3.f * (cy - y), x, y);
}

void UserPath::cubicTo(float x1, float y1, float x2, float y2, float x3, float y3) {
  if (!hasCurrent_) moveTo(x1, y1);
  elements_.push_back({Kind::cubic, {{x1, y1}, {x2, y2}, {x3, y3}}});
  current_ = {x3, y3};
}

void UserPath::close() {
  if (!hasCurrent_) return;
  elements_.push_back({Kind::close, {}});
  // hasCurrent_ stays true, so a segment added next continues from the subpath's start, as it does
  // in Cairo.
  current_ = start_;
}

void UserPath::addRect(float x, float y, float w, float h) {
  moveTo(x, y);
  lineTo(x + w, y);
  lineTo(x + w, y + h);
  lineTo(x, y + h);
  close();
}

void UserPath::addEllipse(float cx, float cy, float rx, float ry) {
  const float left = cx - rx, right = cx + rx, top = cy - ry, bottom = cy + ry;
  const float kx = rx * kKappa, ky = ry * kKappa;
  // One cubic per quarter, from the top through right, bottom and left back to the top.
  moveTo(cx, top);
  cubicTo(cx + kx, top, right, cy - ky, right, cy);
  cubicTo(right, cy + ky, cx + kx, bottom, cx, bottom);
  cubicTo(cx - kx, bottom, left, cy + ky, left, cy);
  cubicTo(left, cy - ky, cx - kx, top, cx, top);
  close();
}

void UserPath::addRoundRect(float x, float y, float w, float h, float rx, float ry) {
  // Negative radii become 0. A 10 by 4 box with both radii 5 gets rx 5 and ry 2; abs keeps the
  // limits positive for a negative width or height.
  rx = std::min(std::max(rx, 0.f), std::abs(w) * 0.5f);
  ry = std::min(std::max(ry, 0.f), std::abs(h) * 0.5f);
  if (!(rx > 0.f) && !(ry > 0.f)) return addRect(x, y, w, h);
  const float right = x + w, bottom = y + h;
  const float kx = rx * kKappa, ky = ry * kKappa;
  moveTo(x, y + ry);
  cubicTo(x, y + ry - ky, x + rx - kx, y, x + rx, y);
  lineTo(right - rx, y);
  cubicTo(right - rx + kx, y, right, y + ry - ky, right, y + ry);
  lineTo(right, bottom - ry);
  cubicTo(right, bottom - ry + ky, right - rx + kx, bottom, right - rx, bottom);
  lineTo(x + rx, bottom);
  cubicTo(x + rx - kx, bottom, x, bottom - ry + ky, x, bottom - ry);
  close();
}

bool UserPath::emit(cairo_t* cr, const Affine& toDevice) const {
  cairo_new_path(cr);
  for (const Element& element : elements_) {
    Point q[3];
    // Only the points this kind uses are mapped and tested; the others in p are left at their
    // defaults.
    const int count = element.kind == Kind::cubic ? 3 : element.kind == Kind::close ? 0 : 1;
    for (int i = 0; i < count; ++i) {
      q[i] = toDevice.map(element.p[i].x, element.p[i].y);
      // A non-finite point would leave Cairo's path undefined: drop the whole path.
      if (!std::isfinite(q[i].x) || !std::isfinite(q[i].y)) {
        cairo_new_path(cr);
        return false;
      }
    }
    switch (element.kind) {
      case Kind::move:
        cairo_move_to(cr, held(q[0].x), held(q[0].y));
        break;
      case Kind::line:
        cairo_line_to(cr, held(q[0].x), held(q[0].y));
        break;
      case Kind::cubic:
        cairo_curve_to(cr, held(q[0].x), held(q[0].y), held(q[1].x), held(q[1].y), held(q[2].x),
                       held(q[2].y));
        break;
      case Kind::close:
        cairo_close_path(cr);
        break;
    }
  }
  // An empty path also ends here, so true does not mean that there is anything to draw.
  return true;
}

}  // namespace brisvale
