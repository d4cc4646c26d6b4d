#pragma once

#include <cairo.h>

#include <vector>

#include "host/canvas/affine.h"

namespace brisvale {

// The current path of a canvas, kept in user coordinates so that it is mapped
// through the transform in force when it is filled, stroked or clipped.
// Quadratic curves, ellipses and rounded rectangles are stored as cubics.
class UserPath {
 public:
  void clear();
  bool empty() const { return elements_.empty(); }

  // lineTo and the curves without a current point start a subpath at their
  // first point.
  void moveTo(float x, float y);
  void lineTo(float x, float y);
  void quadTo(float cx, float cy, float x, float y);
  void cubicTo(float x1, float y1, float x2, float y2, float x3, float y3);
  void close();

  void addRect(float x, float y, float w, float h);
  // The ellipse centred at (cx, cy) with radii rx and ry.
  void addEllipse(float cx, float cy, float rx, float ry);
  // Corner radii are limited to half the width and height; both 0 give a rectangle.
  void addRoundRect(float x, float y, float w, float h, float rx, float ry);

  // Replaces Cairo's path with this one mapped through `toDevice` (Cairo's own
  // transform is left at identity). Returns false, with Cairo's path empty,
  // when a mapped point is not finite.
  bool emit(cairo_t* cr, const Affine& toDevice) const;

 private:
  enum class Kind { move, line, cubic, close };
  struct Element {
    Kind kind;
    Point p[3];
  };

  std::vector<Element> elements_;
  bool hasCurrent_ = false;
  Point start_;
  Point current_;
};

}  // namespace brisvale
