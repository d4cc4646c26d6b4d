/*
 * Moves the loose parts of the brood each step: an egg or nest that lost its support, the shell of
 * a broken egg and the clock of the current act. World::stepBroodPhysics settles first, so what
 * lost its ledge starts falling in the same step, then moves the falling nest and, last, the
 * falling egg. A living dragon hero dives for that egg, and the step ends in a catch, a break or a
 * longer fall. Hatching is a separate call that turns the egg into the next hero. Sparks and the
 * witness choice draw from the world's random stream, so reordering them changes later draws.
 */
#include <algorithm>
#include <cmath>

#include "core/support/checked.h"
#include "core/support/portable_math.h"
#include "core/world/gravity.h"
#include "core/world/world.h"

namespace brisvale {

namespace {

constexpr double diveSpeed = 217.2;
// Measured from a point 17 ahead of the hero and 12 above its y to the egg's centre, 25 above the
// egg's y.
constexpr double catchReach = 33;
constexpr double onlookerRange = 230;
constexpr double shellSeconds = 24;

bool isLivingDragon(const Animal* animal) {
  return animal && animal->species == Species::dragon && animal->isLiving();
}

// Free fall of y, vy over s seconds (up positive).
double fallenY(double y, double vy, double s) { return y + vy * s - bodyGravity / 2 * s * s; }

void breakEgg(World& w, Brood& b, double floorY) {
  // Copied first because the egg is released below while its x is still needed.
  const double eggX = b.egg->x;
  if (w.talents) w.talents->tufts.clear();
  b.brokenGeneration = w.generation;
  b.nextRageCheck.reset();
  b.egg.reset();
  b.giftID.reset();
  b.brokenX = eggX;
  b.brokenY = floorY;
  b.fragments = shellSeconds;
  w.emitSparks(Spark::Style::chip, eggX, floorY + 7, 17, 1.1);
  w.emitSparks(Spark::Style::feather, eggX, floorY + 22, 8, 0.9);

  // The same list feeds the witness choice, so an onlooker beyond onlookerRange is not startled
  // but can still be picked.
  const std::vector<Animal*> onlookers = w.onScreenAnimals();
  for (Animal* onlooker : onlookers) {
    if (hypotOf(onlooker->x - eggX, onlooker->y - floorY) > onlookerRange) continue;
    onlooker->incoming = false;
    onlooker->startle(w, eggX, 2.25);
  }
  b.witnesses.clear();
  if (Animal* h = w.hero(); isLivingDragon(h)) {
    b.witnesses = w.pickWitnesses(onlookers, 0.35);
    h->liftOff();
    b.act = BroodAct::shock;  // stored directly: the witnesses stay
    b.elapsed = 0;
  } else {
    b.setAct(BroodAct::idle);
  }
}

// Needs b.egg to be set. breakEgg releases the egg, so nothing may use the reference after that
// call.
void stepFallingEgg(World& w, Brood& b, double dt) {
  Egg& egg = *b.egg;
  const double floorY = w.support(egg.x, egg.y).y;
  const double startY = egg.y;
  const double startVy = egg.vy;
  // Time until the fall meets floorY; an egg at or below its floor counts as zero height. From
  // rest, 100 up with gravity 970, this is about 0.454 s, so at 60 steps a second the egg breaks
  // in step 28.
  const double landing =
      (startVy + std::sqrt(startVy * startVy + 2 * bodyGravity * std::max(startY - floorY, 0.0))) /
      bodyGravity;
  // Cut short at the landing; the hero's move below uses the same shortened time.
  const double s = std::min(std::max(landing, 0.0), dt);
  egg.vy = startVy - bodyGravity * s;
  egg.y = std::max(floorY, fallenY(startY, startVy, s));

  Animal* h = w.hero();
  if (isLivingDragon(h) && !w.dragging && h->stun <= 0) {
    if (b.act != BroodAct::dive) {
      h->liftOff();
      b.setAct(BroodAct::dive);
    }
    const double side = h->x <= egg.x ? 1 : -1;
    // The dive aims at the egg's future place, looking ahead no further than its landing, 0.19 s
    // or the flight time to it.
    const double lookAhead =
        std::min({landing, 0.19, hypotOf(egg.x - h->x, startY - h->y) / diveSpeed});
    const double aimX = egg.x - 17 * side;
    const double aimY = std::max(floorY, fallenY(egg.y, egg.vy, lookAhead)) + 10;
    const double dx = aimX - h->x;
    const double dy = aimY - h->y;
    // Share of the way to the aim covered now. The cap stops an overshoot, and the 0.001 avoids
    // dividing by zero.
    const double k = std::min(s * diveSpeed / std::max(hypotOf(dx, dy), 0.001), 1.0);
    const double oldX = h->x;
    const double oldY = h->y;
    h->x = std::max(28.0, std::min(h->x + dx * k, w.width - 28));
    h->pose = Pose::fly;
    h->face = side;
    h->y = std::max(groundY, std::min(h->y + dy * k, w.height - 74));

    // Swept test: the catch point and the egg's centre move in straight lines
    // over the step, so a fast egg cannot slip between two samples.
    const double rx = oldX + 17 * side - egg.x;
    const double ry = oldY + 12 - (startY + 25);
    const double mx = h->x - oldX;
    const double my = (h->y - oldY) - (egg.y - startY);
    // Share of the step at which the two points are closest, by projection on their relative
    // motion; 0.0001 covers no relative motion.
    const double t =
        std::clamp(-(rx * mx + ry * my) / std::max(mx * mx + my * my, 0.0001), 0.0, 1.0);
    if (hypotOf(rx + t * mx, ry + t * my) <= catchReach) {
      // With the egg hung 17 lower, this keeps it at 24 or higher.
      h->y = std::max(h->y, 41.0);
      egg.setPlace(Egg::Place::carried);
      egg.vy = 0;
      egg.x = h->x + 24 * side;
      egg.y = h->y - 17;
      b.setAct(BroodAct::carry);
      w.emitSparks(Spark::Style::feather, egg.x, egg.y + 20, 7, 0.7);
      return;
    }
  }

  // A catch returns earlier, so it wins over a break in the same step.
  if (landing <= dt + 0.00001) breakEgg(w, b, floorY);
}

}  // namespace

void World::stepBroodPhysics(double dt) {
  if (!brood) return;
  Brood& b = *brood;
  if (!b.brokenGeneration && heroIsUpset()) b.brokenGeneration = generation;
  settleBrood();

  if (b.fallingNest) {
    Nest& nest = b.fallingNest->nest;
    const double floorY = support(nest.x, nest.y).y;
    // The whole step's fall is one term, as the egg's is not: it rounds apart.
    nest.y += b.fallingNest->vy * dt - bodyGravity / 2 * dt * dt;
    if (nest.y > floorY) {
      b.fallingNest->vy -= bodyGravity * dt;
    } else {
      // Copied because nest refers into fallingNest, which is emptied next.
      const Nest landed{nest.x, floorY, nest.pieces, nest.wool, nest.support};
      b.fallingNest.reset();
      emitSparks(Spark::Style::dust, landed.x, landed.y + 3, 3 * landed.pieces, 1.1);
      // Two pieces give clods at offsets -13.5, -4.5, 4.5 and 13.5.
      for (int32_t i = 0; i < 2 * landed.pieces; ++i)
        emitSparks(Spark::Style::clod, landed.x + (i - landed.pieces + 0.5) * 9, landed.y + 7, 1,
                   1.0);
      for (int32_t i = 0; i < landed.wool; ++i)
        emitSparks(Spark::Style::wool, landed.x + ((i + 0.5) / landed.wool - 0.5) * 72,
                   landed.y + 14, 1, 1.15);
    }
  }

  b.fragments = std::max(b.fragments - dt, 0.0);

  if (b.act != BroodAct::idle && !dragging) b.elapsed += dt;
  // The shell stays, and follows its ledge, while the dragon grieves over it.
  if (isEmotional(b.act) && b.recurringRage != true) {
    // Holding at least 2 leaves the shell about two seconds once the grief ends.
    b.fragments = std::max(b.fragments, 2.0);
    b.brokenY = support(b.brokenX, b.brokenY).y;
  }

  if (const Animal* h = hero(); h && h->stun > 0) {
    if (isNestBuilding(b.act)) b.setAct(BroodAct::idle);
    if (b.egg && b.egg->place == Egg::Place::carried) {
      b.egg->setPlace(Egg::Place::falling);
      b.egg->vy = 0;
      b.returning = false;
      b.setAct(BroodAct::dive);
    }
  }

  if (b.egg && b.egg->place == Egg::Place::falling) stepFallingEgg(*this, b, dt);
}

void World::settleBrood() {
  if (!brood) return;
  Brood& b = *brood;
  if (b.egg && b.egg->place == Egg::Place::perch &&
      std::abs(support(b.egg->x, b.egg->y).y - b.egg->y) > 0.02)
    dropEgg(b, *b.egg);

  if (!b.nest) return;
  if (const Ledge* ledge = b.nest->ledge(*this)) {
    b.nest->support = ledge->id;
    return;
  }
  // An empty nest simply goes; one with pieces falls and comes apart below.
  if (b.nest->pieces > 0) b.fallingNest = Brood::NestFall{*b.nest, 0};
  b.nest.reset();
  b.afterBuild.reset();
  b.layingReady = false;
  // dropEgg picks the dive itself, so idle is set just when the nest held no egg.
  if (b.egg && b.egg->place == Egg::Place::nest) {
    dropEgg(b, *b.egg);
  } else if (isNestBuilding(b.act)) {
    b.setAct(BroodAct::idle);
    if (Animal* h = hero(); h && h->species == Species::dragon) h->liftOff();
  }
}

void World::dropEgg(Brood& b, Egg& egg) {
  if (egg.place == Egg::Place::held) return;
  egg.setPlace(Egg::Place::falling);
  egg.vy = 0;
  b.returning = false;
  if (Animal* h = hero(); h && h->species == Species::dragon) {
    dragging = false;
    h->liftOff();
    b.setAct(BroodAct::dive);
  }
}

bool World::hatchEgg() {
  if (!brood || !brood->egg) return false;
  // A copy, since the stored egg is released before its position is last used.
  const Egg egg = *brood->egg;
  const double x = std::max(35.0, std::min(egg.x, width - 35));
  const Ledge& ledge = support(x, egg.y);
  brood->egg.reset();
  brood->giftID.reset();
  // This is the brood's own reset; the optional around it stays filled.
  brood->reset();

  Animal& hatchling = spawn(Species::dragon, x, ledge, true);
  hatchling.aim = x;
  hatchling.food = 1;
  hatchling.wait = 1.7;
  // An egg high above its support hatches in the air.
  if (egg.y > ledge.y + 16) {
    // An egg at 124 over ground at 24 hatches flying; one at 429 over a ledge at 420 hatches
    // standing.
    hatchling.landed.reset();
    hatchling.y = egg.y;
    hatchling.pose = Pose::fly;
    hatchling.flight = ledge.id;
  }
  newborn = 26;
  nextGrowthMeal.reset();
  growthMeals = 0;
  generation = incremented(generation);
  nextTrip = now + 6;
  emitSparks(Spark::Style::shine, x, egg.y + 20, 24, 1.3);
  emitSparks(Spark::Style::chip, x, egg.y + 7, 10, 1.0);
  return true;
}

}  // namespace brisvale
