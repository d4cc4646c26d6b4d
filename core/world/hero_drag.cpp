#include <algorithm>
#include <cmath>

#include "core/world/world.h"

namespace brisvale {

namespace {

// How far above the hero's feet a ledge may be and still catch a dropped hero.
constexpr double catchAbove = 12;
// How far from a support's surface a dropped hero lands on it instead of flying.
constexpr double landingReach = 15;

}  // namespace

void World::grabHero(double x, double y) {
  Animal* h = hero();
  if (!h) return;
  if (brood && h->species == Species::dragon) {
    if (brood->egg && brood->egg->place == Egg::Place::carried) {
      // The brood physics drops a falling egg from where the dragon let it go.
      brood->egg->setPlace(Egg::Place::falling);
      brood->egg->vy = 0;
      brood->returning = false;
    }
    // Grief outlasts being picked up; everything else is interrupted.
    if (!isEmotional(brood->act)) brood->setAct(BroodAct::idle);
  }
  dragging = true;
  h->flight.reset();
  h->landed.reset();
  h->stun = 0;
  h->vx = h->vy = 0;
  h->pose = Pose::drag;
  dragHero(x, y);
}

void World::dragHero(double x, double y) {
  Animal* h = hero();
  // A point that is not finite would poison the hero's position for good.
  if (!dragging || !h || !std::isfinite(x) || !std::isfinite(y)) return;
  if (std::abs(x - h->x) > 2) h->face = x > h->x ? 1 : -1;
  h->x = std::clamp(x, 32.0, std::max(32.0, width - 32));
  h->y = std::clamp(y, groundY, std::max(groundY, height - 83));
}

void World::dropHero() {
  dragging = false;
  Animal* h = hero();
  if (!h) return;
  Ledge& s = support(h->x, h->y + catchAbove);
  if (std::abs(h->y - s.y) < landingReach) {
    h->y = s.y;
    h->landed = s.id;
    h->pose = Pose::idle;
    h->wait = 1.6;
  } else {
    h->takeOff(s, h->x, *this);
    h->vy = 0;  // no hop: the hero was let go in the air
  }
  nextTrip = now + 12;
}

}  // namespace brisvale
