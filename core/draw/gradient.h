#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/draw/color.h"

namespace brisvale {

// The colour stops of a gradient, five doubles a stop in stop order:
// location, red, green, blue, alpha. Handed to the host in place. Neither
// constructor sorts, clamps or checks the host's 2-to-8 stop range.
struct CGGradient {
  std::vector<double> stops;

  // Whole stops held: entries / 5, rounded down.
  int32_t stopCount() const;

  // `count` stops from four components (red, green, blue, alpha) a colour.
  // Absent unless count > 1 and there are exactly 4 x count components.
  // Without locations the stops are spaced evenly from 0 to 1; a locations
  // list shorter than the count is fatal.
  static std::optional<CGGradient> init(const std::vector<double>& components,
                                        const std::optional<std::vector<double>>& locations,
                                        int32_t count);
  // One stop a colour, in order. Absent when the two lists differ in length;
  // two empty lists give an empty gradient (which the host refuses).
  static std::optional<CGGradient> fromColors(const std::vector<CGColor>& colors,
                                              const std::vector<double>& locations);
};

}  // namespace brisvale
