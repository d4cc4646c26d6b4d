/*
 * Records drawing operations as flat parts and computes the box around them. The builders only
 * append, so parts stay in call order. boundingBox replays them with a current point, because a
 * curve's extent depends on where the part before it ended. Curves are folded through the
 * stationary points of each axis separately, plus their end point.
 */
#include "core/draw/path.h"

#include <cmath>
#include <limits>

namespace brisvale {

namespace {

// Coefficients smaller than this count as zero, which avoids dividing by almost nothing.
constexpr double kFlat = 1e-10;

// The running bounds of a walk over a path.
struct Bounds {
  // Starting from inverted infinities lets the first folded value replace both limits.
  double minX = std::numeric_limits<double>::infinity();
  double minY = std::numeric_limits<double>::infinity();
  double maxX = -std::numeric_limits<double>::infinity();
  double maxY = -std::numeric_limits<double>::infinity();

  void foldX(double x) {
    // fmin and fmax return the other argument when one is NaN, so a NaN coordinate doesn't spoil
    // the bounds.
    minX = std::fmin(minX, x);
    maxX = std::fmax(maxX, x);
  }
  void foldY(double y) {
    minY = std::fmin(minY, y);
    maxY = std::fmax(maxY, y);
  }
  void fold(CGPoint p) {
    foldX(p.x);
    foldY(p.y);
  }
};

double cubicAt(double p0, double p1, double p2, double p3, double t) {
  const double u = 1 - t;
  return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

// Calls fold with the cubic's value at each stationary point strictly inside
// (0, 1). The endpoints are the caller's business.
template <typename Fold>
void foldCubicExtrema(double p0, double p1, double p2, double p3, Fold fold) {
  // A third of the cubic's derivative, written as a*t^2 + b*t + c.
  const double a = -p0 + 3 * p1 - 3 * p2 + p3;
  const double b = 2 * (p0 - 2 * p1 + p2);
  const double c = p1 - p0;
  auto foldInside = [&](double t) {
    if (t > 0 && t < 1) fold(cubicAt(p0, p1, p2, p3, t));
  };
  // The derivative is linear here. Values 0, 10, 10, 0 give a = 0, b = -20, c = 10, so t = 0.5 and
  // the folded value is 7.5.
  if (std::fabs(a) < kFlat) {
    if (std::fabs(b) > kFlat) foldInside(-c / b);
    return;
  }
  const double discriminant = b * b - 4 * a * c;
  // With no real root the axis is monotonic, and its end points alone bound it.
  if (discriminant < 0) return;
  const double s = std::sqrt(discriminant);
  foldInside((s - b) / (2 * a));
  foldInside((-b - s) / (2 * a));
}

}  // namespace

CGMutablePath CGMutablePath::ellipse(CGRect rect) {
  CGMutablePath path;
  path.parts_.push_back({DrawOp::ellipse, rect.x, rect.y, rect.width, rect.height, 0, 0});
  return path;
}

CGMutablePath CGMutablePath::roundedRect(CGRect rect, double cornerWidth, double cornerHeight) {
  CGMutablePath path;
  path.parts_.push_back(
      {DrawOp::roundedRect, rect.x, rect.y, rect.width, rect.height, cornerWidth, cornerHeight});
  return path;
}

void CGMutablePath::move(CGPoint point) {
  parts_.push_back({DrawOp::moveTo, point.x, point.y, 0, 0, 0, 0});
}

void CGMutablePath::addLine(CGPoint point) {
  parts_.push_back({DrawOp::lineTo, point.x, point.y, 0, 0, 0, 0});
}

void CGMutablePath::addQuadCurve(CGPoint control, CGPoint end) {
  parts_.push_back({DrawOp::quadTo, control.x, control.y, end.x, end.y, 0, 0});
}

void CGMutablePath::addCurve(CGPoint control1, CGPoint control2, CGPoint end) {
  parts_.push_back({DrawOp::cubicTo, control1.x, control1.y, control2.x, control2.y, end.x, end.y});
}

void CGMutablePath::closeSubpath() { parts_.push_back({DrawOp::closePath, 0, 0, 0, 0, 0, 0}); }

void CGMutablePath::addLines(std::span<const CGPoint> points) {
  // front() and subspan(1) both need at least one point.
  if (points.empty()) return;
  move(points.front());
  for (const CGPoint& point : points.subspan(1)) addLine(point);
}

CGRect CGMutablePath::boundingBox() const {
  Bounds bounds;
  CGPoint current{0, 0};
  auto foldCubic = [&](CGPoint control1, CGPoint control2, CGPoint end) {
    // Both axes must be folded before current moves to the end, since current is the curve's
    // start. The start itself isn't folded here.
    foldCubicExtrema(current.x, control1.x, control2.x, end.x, [&](double x) { bounds.foldX(x); });
    foldCubicExtrema(current.y, control1.y, control2.y, end.y, [&](double y) { bounds.foldY(y); });
    bounds.fold(end);
    current = end;
  };
  for (const Part& part : parts_) {
    switch (part.op) {
      case DrawOp::moveTo:
      case DrawOp::lineTo:
        current = {part.a, part.b};
        bounds.fold(current);
        break;
      case DrawOp::quadTo: {
        // Raised to the equivalent cubic.
        const CGPoint control{part.a, part.b};
        const CGPoint end{part.c, part.d};
        // Each cubic control lies two thirds of the way from an end point to the quadratic
        // control. For y values 0, 20, 0 both become 40/3, and the peak is 10.
        foldCubic({(current.x + 2 * control.x) / 3, (current.y + 2 * control.y) / 3},
                  {(end.x + 2 * control.x) / 3, (end.y + 2 * control.y) / 3}, end);
        break;
      }
      case DrawOp::cubicTo:
        foldCubic({part.a, part.b}, {part.c, part.d}, {part.e, part.f});
        break;
      case DrawOp::ellipse:
      case DrawOp::roundedRect:
        // Two opposite corners suffice, and current stays unchanged after a shape.
        bounds.fold({part.a, part.b});
        bounds.fold({part.a + part.c, part.b + part.d});
        break;
      default:
        // A close leaves the current point where it was.
        break;
    }
  }
  return {bounds.minX, bounds.minY, bounds.maxX - bounds.minX, bounds.maxY - bounds.minY};
}

}  // namespace brisvale
