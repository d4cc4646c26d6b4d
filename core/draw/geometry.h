#pragma once

namespace brisvale {

// A point in the caller's user space (y up).
struct CGPoint {
  double x = 0;
  double y = 0;

  friend bool operator==(const CGPoint&, const CGPoint&) = default;
};

// A rectangle; (x, y) is the corner with the smallest coordinates.
struct CGRect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  friend bool operator==(const CGRect&, const CGRect&) = default;
};

}  // namespace brisvale
