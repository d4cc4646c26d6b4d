#include <algorithm>
#include <cmath>

#include "core/support/portable_math.h"
#include "core/world/animal.h"
#include "core/world/world.h"

namespace brisvale {

namespace {

// Moves value toward wanted by the fraction, at most all the way.
double ease(double value, double wanted, double fraction) {
  return value + (wanted - value) * std::min(fraction, 1.0);
}

}  // namespace

void Animal::liftOff() {
  target.reset();
  flight.reset();
  landed.reset();
  wait = 0;
  vx = vy = 0;
  pose = Pose::fly;
}

void Animal::takeOff(const Ledge& ledge, double x, const World& world) {
  flight = ledge.id;
  target.reset();
  landed.reset();
  vy = 100;  // a small hop upward
  vx = 0;
  wait = 0;
  pose = Pose::fly;
  aim = std::clamp(x, 32.0, world.width - 32);
}

void Animal::flyStep(const Ledge& ledge, double dt, World& world) {
  const double margin = std::min(0.42 * (ledge.end - ledge.x), 32.0);
  aim = std::clamp(aim, ledge.x + margin, ledge.end - margin);

  const double dx = aim - x;
  vx = ease(vx, std::clamp(3 * dx, -181.0, 181.0), 5.8 * dt);
  // An arc over the gap, flattening out as the ledge comes near.
  const double ceiling = world.height - 86;
  const double wantedY = std::min(ledge.y + std::min(0.46 * std::abs(dx), 104.0), ceiling);
  vy = ease(vy, std::clamp(3 * (wantedY - y), -166.0, 166.0), 6.7 * dt);
  if (std::abs(dx) > 9) face = dx > 0 ? 1 : -1;
  pose = Pose::fly;

  x += vx * dt;
  y = std::clamp(y + vy * dt, groundY, world.height - 78);

  // The steering never holds a height above the ceiling or below the floor,
  // so a ledge out there is landed on from the nearest height it can hold;
  // otherwise the hero would circle under it for ever.
  double approach = ledge.y;
  if (ledge.y >= world.height - 82.5)
    approach = ceiling;
  else if (ledge.y <= groundY - 3.5)
    approach = groundY;
  if (std::abs(dx) < 3 && std::abs(y - approach) < 3.5) {
    flight.reset();
    y = ledge.y;
    x = aim;
    vx = vy = 0;
    landed = ledge.id;
    pose = Pose::idle;
    wait = 0.65;
    world.emitSparks(Spark::Style::dust, aim, ledge.y, 4, 0.57);
  }
}

bool Animal::flyToward(double tx, double ty, double dt, double speed, const World& world) {
  const double dx = std::clamp(tx, 28.0, world.width - 28) - x;
  if (std::abs(dx) > 1) face = dx > 0 ? 1 : -1;
  target.reset();
  flight.reset();
  landed.reset();
  pose = Pose::fly;
  phase += 8 * dt;
  const double dy = std::clamp(ty, groundY, world.height - 74) - y;
  const double fraction = std::min(speed * dt / std::max(hypotOf(dx, dy), 0.001), 1.0);
  x += fraction * dx;
  y += fraction * dy;
  return fraction == 1;
}

}  // namespace brisvale
