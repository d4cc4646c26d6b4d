/*
 * Computes the motion values of a figure as pure functions of its record, so they can be called in
 * any order and repeat exactly. Walk and run bobs follow the phase, the other motions the clock.
 * The rate tables are indexed without a check, so figureStage has to return 0 to 2.
 */
#include "core/art/oscillators.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace brisvale::FaunaArt {
namespace {

double squared(double v) { return v * v; }

}  // namespace

double bob(const Figure& figure) {
  const double t = figure.clock;
  const double p = figure.phase;
  const int32_t stage = figureStage(figure);
  switch (figure.pose) {
    case Pose::walk:
      if (stage == 0) return 2.9 * squared(std::cos(p));
      if (stage == 1) return 3.2 * squared(std::sin(p));
      return 1.9 * squared(std::cos(p));
    case Pose::run:
      if (stage == 0) return 2.9 * squared(std::cos(p));
      if (stage == 1) return 6.2 * squared(std::sin(p));
      return 3.8 * squared(std::sin(p));
    case Pose::fly: {
      const double size = stage == 2 ? 1.6 : 2.1;
      // Runs at the wing beat's rate but 1.1 radians later, so an adult's body peaks 1.1 / 14 =
      // 0.08 s after flapWave does.
      return size * std::sin(flightBeatRate(figure) * t - 1.1);
    }
    default:
      return 0;
  }
}

double blink(const Figure& figure) {
  if (figure.pose != Pose::idle || figure.tired || figure.upset || figure.mood != 0) return 0;
  // Clamping comes first because an odd power would keep the sine's negative half.
  return std::pow(std::max(std::sin(1.12 * figure.clock - 1.8), 0.0), 7);
}

double breath(const Figure& figure) {
  constexpr std::array<double, 3> kRate = {4.46, 3.91, 3.35};
  const double rate =
      figure.pose == Pose::sleep ? 2.2 : kRate[static_cast<size_t>(figureStage(figure))];
  return std::sin(rate * figure.clock);
}

double chew(const Figure& figure) {
  return figure.pose == Pose::eat ? (std::cos(12 * figure.clock) + 1) / 2 : 0;
}

double flightBeatRate(const Figure& figure) {
  return std::array{20.5, 17.0, 14.0}[static_cast<size_t>(figureStage(figure))];
}

double flapWave(const Figure& figure) {
  // Spread outranks dangling: a dragged figure with open wings beats at its flight rate, not at
  // 10.
  double rate = 3.35;
  if (figure.pose == Pose::fly || figure.spread > 0)
    rate = flightBeatRate(figure);
  else if (isDangling(figure))
    rate = 10;
  return std::sin(rate * figure.clock);
}

}  // namespace brisvale::FaunaArt
