#include <algorithm>
#include <cmath>
#include <memory>

#include "core/support/portable_math.h"
#include "core/world/world.h"

namespace brisvale {

namespace {

// The egg's outline: a wide half-ellipse below its middle line and a
// narrower, taller one above it, 55 points high in all.
constexpr double eggHalfWidth = 22.5;
constexpr double eggMiddle = 23;
constexpr double eggTop = 55;

// How close to the nest's seat a released egg must be to go into the nest.
constexpr double nestCatchX = 37;
constexpr double nestCatchY = 26;
// How far above the egg a ledge may be and still take it, and how far from
// the ledge's surface the egg may be.
constexpr double ledgeCatchAbove = 13;
constexpr double ledgeCatchReach = 14;

// How far from the hero a gift egg lies when the nest cannot take it, and
// how far from the sides it stays.
constexpr double giftOffset = 75;
constexpr double giftMargin = 60;

bool isResting(Egg::Place place) {
  return place == Egg::Place::nest || place == Egg::Place::ground || place == Egg::Place::perch;
}

}  // namespace

bool World::canTakeEgg() const {
  const Animal* h = hero();
  return !legacy && h && h->isLiving() && brood && brood->egg && isResting(brood->egg->place);
}

bool World::broodIsCalm() const {
  const Animal* h = hero();
  if (!h || !h->isLiving() || legacy) return false;
  if (!brood) return true;
  return !brood->egg && !isEmotional(brood->act);
}

bool World::takeEgg() {
  if (!canTakeEgg()) return false;
  Brood& b = *brood;
  b.egg.reset();
  b.giftID.reset();
  // A foreign egg given away leaves the dragon still owing this generation's
  // egg, so it eats and gets ready again before laying.
  if (b.laidGeneration != generation && b.nest && b.nest->pieces == 4) {
    b.afterBuild.reset();
    b.firstMeal = false;
    b.layingReady = false;
  }
  if (b.act == BroodAct::seek || b.act == BroodAct::guardEgg) b.setAct(BroodAct::idle);
  return true;
}

bool World::placeEgg() {
  if (!broodIsCalm()) return false;
  const Animal& h = *hero();
  Brood& b = broodOrNew();
  b.setAct(BroodAct::idle);
  b.afterBuild.reset();
  b.layingReady = false;
  auto egg = std::make_shared<Egg>();
  if (b.nest && b.nest->pieces == 4 && b.nest->ledge(*this)) {
    egg->x = b.nest->x;
    egg->y = b.nest->seatY();
    egg->place = Egg::Place::nest;
  } else {
    egg->x = std::max(std::min(h.x + giftOffset, width - giftMargin), giftMargin);
    egg->y = groundY;
    egg->place = Egg::Place::ground;
  }
  b.egg = std::move(egg);
  return true;
}

bool World::eggIsHeld() const {
  return brood && brood->egg && brood->egg->place == Egg::Place::held;
}

bool World::hitEgg(double x, double y) const {
  if (!canTakeEgg()) return false;
  const Egg& egg = *brood->egg;
  const double dx = x - egg.x;
  const double dy = y - egg.y;
  if (!(std::abs(dx) < 24 && dy >= 0 && dy <= eggTop)) return false;
  const double w = dy < 21 ? eggHalfWidth : eggHalfWidth - 0.11 * (dy - 21);
  const double h = dy < eggMiddle ? eggMiddle : eggTop - eggMiddle;
  return hypotOf(dx / w, (dy - eggMiddle) / h) <= 1;
}

bool World::grabEgg() {
  if (!canTakeEgg() || dragging) return false;
  Brood& b = *brood;
  b.egg->setPlace(Egg::Place::held);
  b.egg->vy = 0;
  if (b.act != BroodAct::idle) {
    Animal& h = *hero();
    if (h.species == Species::dragon) h.wait = 0;
    if (h.landed && h.stun <= 0) h.pose = Pose::idle;
  }
  b.returning = false;
  b.setAct(BroodAct::idle);
  return true;
}

void World::dragEgg(double x, double y) {
  if (!eggIsHeld() || !std::isfinite(x) || !std::isfinite(y)) return;
  Egg& egg = *brood->egg;
  egg.x = std::max(std::min(x, width - 24), 24.0);
  egg.y = std::max(std::min(y, height - 58), 24.0);
}

EggLanding World::eggLanding(const Egg& egg) const {
  if (brood && brood->nest && brood->nest->pieces >= 1 && brood->nest->ledge(*this) &&
      std::abs(egg.x - brood->nest->x) <= nestCatchX &&
      std::abs(egg.y - brood->nest->seatY()) <= nestCatchY)
    return {EggLanding::Kind::nest, &*brood->nest, nullptr};
  const Ledge& ledge = support(egg.x, egg.y + ledgeCatchAbove);
  if (std::abs(egg.y - ledge.y) <= ledgeCatchReach)
    return {EggLanding::Kind::ledge, nullptr, &ledge};
  return {};
}

void World::releaseEgg() {
  if (!eggIsHeld()) return;
  Brood& b = *brood;
  Egg& egg = *b.egg;
  egg.vy = 0;
  b.returning = false;
  b.setAct(BroodAct::idle);
  const EggLanding landing = eggLanding(egg);
  switch (landing.kind) {
    case EggLanding::Kind::nest:
      egg.x = landing.nest->x;
      egg.y = landing.nest->seatY();
      egg.setPlace(Egg::Place::nest);
      break;
    case EggLanding::Kind::ledge:
      egg.y = landing.ledge->y;
      egg.setPlace(landing.ledge->id == 0 ? Egg::Place::ground : Egg::Place::perch);
      break;
    case EggLanding::Kind::none:
      // Not held any more, so the drop takes it and sends the dragon after it.
      egg.setPlace(Egg::Place::falling);
      dropEgg(b, egg);
      return;
  }
  emitSparks(Spark::Style::dust, egg.x, egg.y + 2, 3, 0.39);
}

std::string World::heroName() const {
  const Animal* h = hero();
  if (!h) return "龙蛋";
  if (h->species == Species::dragon) return lineageName();
  return std::string(displayName(h->species));
}

}  // namespace brisvale
