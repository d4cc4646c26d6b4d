#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/draw/geometry.h"
#include "core/testing/recording_host.h"

namespace brisvale {

// A 2-D affine transform in double precision: x' = a x + c y + e, y' = b x + d y + f.
struct TrackedMatrix {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  CGPoint map(CGPoint p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
  // The turn of the x axis, radians.
  double angle() const;
  // The lengths of the mapped x and y unit vectors.
  double scaleX() const;
  double scaleY() const;
};

// Replays the draw calls of a RecordingHost with the transform operations
// (save, restore, translate, rotate, scale) and maps every path point into the
// caller's frame. Curves contribute their control points, rectangles,
// ellipses and rounded rectangles their four corners, so each shape lies
// inside the hull of its mapped points.
class MatrixTracker {
 public:
  // A painted or clipped path: the fill, stroke or clip call and what built it.
  struct Shape {
    size_t call = 0;              // index of the fill, stroke or clip call
    int32_t code = 0;             // 19 fill, 20 stroke, 21 fill keeping the path, 22 clip
    uint32_t colour = 0;          // 0xRRGGBB of a fill or stroke
    double lineWidth = 1;         // the line width in force
    TrackedMatrix matrix;         // the transform in force at the paint
    std::vector<int32_t> ops;     // the path operation codes in order
    std::vector<CGPoint> points;  // the path's points in the caller's frame
  };

  explicit MatrixTracker(const std::vector<RecordingHost::Call>& calls);

  // The transform in force when calls[index] ran.
  const TrackedMatrix& matrixAt(size_t index) const { return matrices_[index]; }
  // Every path point, in call order.
  const std::vector<CGPoint>& points() const { return points_; }
  const std::vector<Shape>& shapes() const { return shapes_; }
  // False when a restore found nothing saved.
  bool balanced() const { return balanced_; }
  // Saves not yet restored at the end.
  size_t depth() const { return depth_; }

 private:
  std::vector<TrackedMatrix> matrices_;
  std::vector<CGPoint> points_;
  std::vector<Shape> shapes_;
  bool balanced_ = true;
  size_t depth_ = 0;
};

// The 0xRRGGBB colour of components in 0 to 1.
uint32_t hexColour(double red, double green, double blue);

}  // namespace brisvale
