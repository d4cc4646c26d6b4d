#include <algorithm>
#include <cmath>

#include "core/world/animal.h"
#include "core/world/world.h"

namespace brisvale {

namespace {

constexpr double runAbove = 86;

// Gait phase per point walked: the hero's longer stride turns it more slowly.
double gaitPerPoint(const Animal& animal) { return animal.hero ? 0.156 : 0.208; }

Pose gaitPose(double speed) { return speed > runAbove ? Pose::run : Pose::walk; }

}  // namespace

void Animal::walk(World& world, double dt, double speed) {
  const double edge = bodyHalfWidth();
  const bool atEdge = (face < 0 && x <= edge) || (face > 0 && x >= world.width - edge);
  // A witness of a broken egg is kept on screen; everyone else may walk off it.
  if (atEdge && world.brood) {
    const auto& witnesses = world.brood->witnesses;
    if (std::find(witnesses.begin(), witnesses.end(), id) != witnesses.end()) {
      exiting = false;
      face = -face;
    }
  }
  pose = gaitPose(speed);
  x += face * speed * dt;
  phase += dt * speed * gaitPerPoint(*this);
}

bool Animal::walkTo(const Ledge& ledge, double goal, double speed, double dt) {
  const double margin = std::min(0.38 * (ledge.end - ledge.x), hero ? 30.0 : 16.0);
  goal = std::clamp(goal, ledge.x + margin, ledge.end - margin);
  const double distance = std::abs(goal - x);
  if (distance < 0.8) return false;
  target.reset();
  aim = goal;
  wait = 0;
  face = goal > x ? 1 : -1;
  pose = gaitPose(speed);
  const double stride = std::min(speed * dt, distance);
  x += face * stride;
  phase += stride * gaitPerPoint(*this);
  return true;
}

}  // namespace brisvale
