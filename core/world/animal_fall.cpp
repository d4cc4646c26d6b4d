#include <algorithm>

#include "core/world/animal.h"
#include "core/world/gravity.h"
#include "core/world/world.h"

namespace brisvale {

namespace {

constexpr double deadlyImpact = -655;
constexpr double hardImpact = -235;
// A hero that is not stunned spreads its wings once it falls this fast.
constexpr double recoverySpeed = -115;

}  // namespace

void Animal::fallStep(double dt, World& world) {
  landed.reset();
  if (hero && stun <= 0 && vy < recoverySpeed) {
    // The flight steering takes over from the next step, with this speed.
    flight = world.support(x, y).id;
    pose = Pose::fly;
    aim = std::clamp(x, 36.0, world.width - 36);
    return;
  }

  pose = stun > 0 ? Pose::stun : Pose::fall;
  vy -= bodyGravity * dt;
  x += vx * dt;
  if (hero) x = std::clamp(x, 32.0, world.width - 32);
  const Ledge& below = world.support(x, y);
  y += vy * dt;
  if (y > below.y) return;

  y = below.y;
  landed = below.id;
  target.reset();
  wait = 0;
  const double impact = vy;
  if (impact < deadlyImpact && !hero) {
    stamina = 0;
    world.emitSparks(Spark::Style::dust, x, below.y, 10, 1);
  } else if (impact < hardImpact) {
    pose = Pose::stun;
    stun = 0.3;
    // Startled from just behind, so it bolts the way it faces.
    startle(world, x - face, 1.6);
    world.emitSparks(Spark::Style::dust, x, below.y, 4, 0.65);
  }
  vx = vy = 0;
}

}  // namespace brisvale
