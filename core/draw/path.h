#pragma once

#include <span>
#include <vector>

#include "core/draw/draw_op.h"
#include "core/draw/geometry.h"

namespace brisvale {

// A recorded path: canvas operations with their operands, replayed onto the
// host by CGContext::addPath. Curve helpers take their points in the host's
// order, control points first and the end point last.
class CGMutablePath {
 public:
  // One recorded operation in the operand order of Host::drawOp; unused
  // operands are 0.
  struct Part {
    DrawOp op = DrawOp::moveTo;
    double a = 0;
    double b = 0;
    double c = 0;
    double d = 0;
    double e = 0;
    double f = 0;

    friend bool operator==(const Part&, const Part&) = default;
  };

  CGMutablePath() = default;

  // A path of exactly one part: the ellipse inscribed in `rect`.
  static CGMutablePath ellipse(CGRect rect);
  // A path of exactly one part: a rounded rectangle. The corner sizes are
  // recorded as given, not clamped to the rectangle.
  static CGMutablePath roundedRect(CGRect rect, double cornerWidth, double cornerHeight);

  void move(CGPoint point);
  void addLine(CGPoint point);
  void addQuadCurve(CGPoint control, CGPoint end);
  void addCurve(CGPoint control1, CGPoint control2, CGPoint end);
  void closeSubpath();
  // Moves to the first point and adds a line to each further one; nothing for
  // an empty list.
  void addLines(std::span<const CGPoint> points);

  // The rectangle enclosing the recorded geometry: curves by their true
  // extent, not by their control points. A path with nothing to enclose gives
  // x = y = +infinity and width = height = -infinity.
  CGRect boundingBox() const;

  const std::vector<Part>& parts() const { return parts_; }

 private:
  std::vector<Part> parts_;
};

}  // namespace brisvale
