/*
 * Moves one animal on by one time step of dt. Animal::step() first runs timers, hunger and
 * recovery, then tries flight, falling, stun, arrival, panic and leaving in a fixed order; the
 * first that takes the step ends it. An animal that none of them claims reaches Behaviour, which
 * picks a new pose, aim and target when wait has run out and then acts on the pose. What lasts
 * from step to step is kept in the Animal and the World. Random choices come from world.rng, so
 * the number and order of draws are part of the result.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/support/checked.h"
#include "core/support/portable_math.h"
#include "core/world/animal.h"
#include "core/world/world.h"

namespace brisvale {

namespace {

constexpr double recoveryRate = 0.009;
constexpr double walkInSpeed = 55;
constexpr double walkOutSpeed = 48;
constexpr double meatSpeed = 68;
constexpr double crowdStep = 56;
constexpr double grazingBite = 0.23;
constexpr double meatMeal = 0.62;
constexpr double startleRange = 83;
constexpr double longHunt = 355;

double length(const Ledge& ledge) { return ledge.end - ledge.x; }

// Whether the animal stands on the ledge; beyond a screen edge it still stands
// on a ledge that reaches that edge.
bool standsOn(const Animal& animal, const Ledge* ledge, const World& world) {
  // The height has a tolerance of 0.01: at 200.009 the animal still stands on a ledge at 200, at
  // 200.011 it falls.
  if (!ledge || std::abs(animal.y - ledge->y) >= 0.01) return false;
  if (ledge->x <= animal.x && animal.x <= ledge->end) return true;
  // The edges are compared exactly: at x -5 a ledge starting at 0 still carries the animal, one
  // starting at 1 does not.
  return (animal.x < 0 && ledge->x == 0) || (animal.x > world.width && ledge->end == world.width);
}

// The nearest of the places offered to a search, the earlier on a tie: where
// it is, how far, and the animal or meat there (none for grass).
struct Nearest {
  const Ledge* ledge = nullptr;
  double x = 0;
  double distance = 0;
  int32_t id = 0;

  // A null ledge means that nothing was offered yet, so the first offer wins at whatever distance.
  void offer(const Ledge& atLedge, double atX, double atDistance, int32_t atId = 0) {
    if (!ledge || atDistance < distance) {
      ledge = &atLedge;
      x = atX;
      distance = atDistance;
      id = atId;
    }
  }
};

// The behaviour on a ledge, from the crowding check to acting on the pose.
class Behaviour {
 public:
  Behaviour(Animal& animal, World& world, Ledge& ledge, double dt)
      : animal_(animal), world_(world), ledge_(ledge), dt_(dt), traits_(animal.traits()) {}

  void run() {
    if (!animal_.hero) {
      if (!animal_.target) avoidCrowding();
    } else if (tripDue()) {
      if (makeTrip()) return;
    }
    // Stepping away from a neighbour has just set wait to 1.4, which puts this decision off.
    if (animal_.wait <= 0) decide();
    // act() would treat the flight pose like a walk and move the hero along its old ledge in the
    // step it takes off.
    if (tookOff_) return;
    act();
  }

 private:
  // A well-fed animal steps away from the first neighbour it bumps into.
  void avoidCrowding() {
    if (!(animal_.rest <= 0 && animal_.food > 0.48 &&
          (animal_.pose == Pose::idle || animal_.pose == Pose::walk) && length(ledge_) > 112))
      return;
    // Drawn before the search, so one draw is used whether or not a neighbour is found, and the
    // next check is 0.45 to 0.8 away.
    animal_.rest = 0.45 + 0.35 * world_.rng.nextUniform();
    for (const auto& other : world_.animals) {
      if (other.get() == &animal_ || other->landed != ledge_.id || other->incoming ||
          !other->isLiving())
        continue;
      if (std::abs(other->x - animal_.x) >= traits_.bodyHalfWidth + other->bodyHalfWidth() + 9)
        continue;
      // At the same x the smaller id goes left and the larger right, so two animals on one spot
      // part instead of moving together.
      const bool stepLeft =
          other->x > animal_.x || (other->x == animal_.x && animal_.id < other->id);
      // The length check above keeps the clamp's bounds in order. On a ledge from 0, a step left
      // from x 26 aims at -30, is held to 18 and is taken, being 8 long; from x 22 only 4 is left
      // and there is no step.
      const double goal = std::clamp(animal_.x + (stepLeft ? -crowdStep : crowdStep), ledge_.x + 18,
                                     ledge_.end - 18);
      if (std::abs(goal - animal_.x) > 7) {
        animal_.rest = 1.4;
        animal_.pose = Pose::walk;
        animal_.wait = 1.4;
        animal_.aim = goal;
      }
      return;
    }
  }

  bool tripDue() const {
    return world_.nextTrip <= world_.now && animal_.food > 0.26 && animal_.pose != Pose::eat &&
           !animal_.target;
  }

  // The hero flies off to another ledge, mostly back to the ground, or within
  // its own when it is the only one. False when the trip is put off.
  bool makeTrip() {
    Stream& rng = world_.rng;
    std::vector<Ledge*> candidates;
    for (const auto& ledge : world_.ledges)
      if (ledge.get() != &ledge_) candidates.push_back(ledge.get());

    if (!candidates.empty()) {
      Ledge* destination = nullptr;
      // On the ground, id 0, the test stops before the draw, so no random number is used for this
      // choice.
      if (ledge_.id != 0 && rng.nextUniform() < 0.7) destination = &world_.ground();
      if (!destination)
        destination =
            candidates[static_cast<size_t>(rng.next(static_cast<int32_t>(candidates.size())))];
      // Lands between 24% and 76% of the way along: on a ledge from 300 to 700 that is from 396 to
      // 604.
      const double landing =
          destination->x + (0.24 + 0.52 * rng.nextUniform()) * length(*destination);
      animal_.takeOff(*destination, landing, world_);
      world_.nextTrip = world_.now + 15 + 9 * rng.nextUniform();
      return true;
    }
    if (rng.nextUniform() >= 0.62) {
      world_.nextTrip = world_.now + 10;
      return false;
    }
    const double landing =
        std::clamp(animal_.x + 840 * rng.nextUniform() - 420, 45.0, world_.width - 45);
    animal_.takeOff(ledge_, landing, world_);
    world_.nextTrip = world_.now + 23 + 11 * rng.nextUniform();
    return true;
  }

  // The old target is dropped first, so only hunt() can leave one set. Food comes before
  // wandering, and a search that finds nothing falls through to wanderOrRest().
  void decide() {
    animal_.target.reset();
    if (isHerbivore(animal_.species) && animal_.food < 0.75 && graze()) return;
    if (!isHerbivore(animal_.species) && animal_.wantsFood(world_) && hunt()) return;
    wanderOrRest();
  }

  // Eats where it stands, or heads for the nearest good grass. False when
  // there is none within reach.
  bool graze() {
    // Grass underfoot is good above 0.24 but is walked to only above 0.28, so a cell at 0.26 feeds
    // an animal standing on it and is not sought by others.
    if (ledge_.growth[static_cast<size_t>(ledge_.cellIndex(animal_.x))] > 0.24) {
      animal_.pose = Pose::eat;
      animal_.wait = 1.4 + 1.2 * world_.rng.nextUniform();
      return true;
    }
    Nearest best;
    const auto consider = [&](const Ledge& ledge) {
      if (ledge.rock) return;
      for (int32_t i = 0; i < ledge.cells(); ++i) {
        if (ledge.growth[static_cast<size_t>(i)] <= 0.28) continue;
        const double centre = ledge.cellCentre(i);
        best.offer(ledge, centre, hypotOf(centre - animal_.x, ledge.y - animal_.y));
      }
    };
    if (animal_.hero) {
      for (const auto& ledge : world_.ledges) consider(*ledge);
    } else {
      consider(ledge_);
    }
    if (!best.ledge) return false;
    if (animal_.hero && best.ledge != &ledge_) {
      takeOff(*best.ledge, best.x);
    } else {
      animal_.pose = Pose::walk;
      animal_.wait = 3;
      animal_.aim = best.x;
    }
    return true;
  }

  // Goes for the nearest meat, else the nearest prey: on its own ledge, or
  // anywhere for the hero, which flies to what is elsewhere or far.
  bool hunt() {
    Nearest best;
    for (const auto& piece : world_.meat) {
      if (!(piece->life > 0)) continue;
      const Ledge& support = world_.support(piece->x, piece->y);
      if (!animal_.hero && &support != &ledge_) continue;
      best.offer(support, piece->x, hypotOf(piece->x - animal_.x, piece->y - animal_.y), piece->id);
    }
    // Prey is looked at only when no meat was offered, so meat far off is chosen over a rabbit
    // close by.
    if (!best.ledge) {
      for (const auto& prey : world_.animals) {
        if (!isPrey(*prey, world_)) continue;
        const Ledge* ledge = world_.ledge(prey->landed);
        if (!ledge || (!animal_.hero && ledge != &ledge_)) continue;
        best.offer(*ledge, prey->x, hypotOf(prey->x - animal_.x, prey->y - animal_.y), prey->id);
      }
    }
    if (!best.ledge) return false;
    animal_.target = best.id;
    if (animal_.hero && (best.ledge != &ledge_ || best.distance > longHunt)) {
      takeOff(*best.ledge, best.x);
    } else {
      animal_.pose = Pose::run;
      animal_.aim = best.x;
      animal_.wait = 4.5;
    }
    return true;
  }

  void wanderOrRest() {
    Stream& rng = world_.rng;
    // This one draw picks what follows: from 0.47 up a walk, below 0.075 sleep if well fed,
    // otherwise idling. A walk drawn on a ledge shorter than 44 becomes idling.
    const double u1 = rng.nextUniform();
    if (u1 >= 0.47 && length(ledge_) >= 44) {
      if (rng.nextUniform() < 0.35) animal_.face = -animal_.face;
      // The cap of 0.38 keeps lo below hi, as the clamp needs: a ledge from 100 to 144 leaves
      // 116.72 to 127.28. On so short a ledge both end checks below can hold, and the later one
      // turns the animal left.
      const double margin = std::min(traits_.margin, 0.38 * length(ledge_));
      const double lo = ledge_.x + margin;
      const double hi = ledge_.end - margin;
      if (animal_.x < lo + 13) animal_.face = 1;
      if (animal_.x > hi - 13) animal_.face = -1;
      animal_.aim = std::clamp(animal_.x + animal_.face * (36 + 122 * rng.nextUniform()), lo, hi);
      animal_.pose = Pose::walk;
      animal_.wait = 2.1 + 3.6 * rng.nextUniform();
      return;
    }
    const bool sleepy = u1 < 0.075 && animal_.food > 0.6;
    animal_.pose = sleepy ? Pose::sleep : Pose::idle;
    animal_.wait = sleepy ? 4 + 5 * rng.nextUniform() : 0.8 + 2.9 * rng.nextUniform();
  }

  void takeOff(const Ledge& ledge, double x) {
    animal_.takeOff(ledge, x, world_);
    tookOff_ = true;
  }

  void act() {
    switch (animal_.pose) {
      case Pose::idle:
      case Pose::sleep:
        return;
      case Pose::eat:
        if (isHerbivore(animal_.species)) grazeStep();
        return;
      case Pose::walk:
      case Pose::run:
      case Pose::fly:
      case Pose::drag:
      case Pose::stun:
      case Pose::fall:
        move();
        return;
    }
  }

  void grazeStep() {
    double& growth = ledge_.growth[static_cast<size_t>(ledge_.cellIndex(animal_.x))];
    // Never more than the cell holds, so a bite does not take growth below zero.
    const double bite = std::min(growth, grazingBite * dt_);
    animal_.food = std::min(animal_.food + 0.92 * bite, 1.0);
    growth -= bite;
    // An empty cell ends the meal: the next step decides again.
    if (bite == 0) animal_.wait = 0;
    // The leaf draw is taken on every grazing step, bite or not.
    if (5 * dt_ > world_.rng.nextUniform())
      world_.emitSparks(Spark::Style::leaf, animal_.x + animal_.face * traits_.bodyHalfWidth,
                        animal_.y + 5, 1, 0.45);
  }

  // Aims anew on each step, since prey moves. The id is tried as prey on this ledge, then as
  // uneaten meat. If it is neither, the target is dropped and the animal stays put until its next
  // step decides.
  void move() {
    double speed = traits_.walkSpeed;
    if (animal_.target) {
      if (Animal* prey = world_.animal(animal_.target);
          prey && isPrey(*prey, world_) && prey->landed == ledge_.id) {
        animal_.aim = prey->x;
        speed = traits_.chaseSpeed;
        const double gap = std::abs(prey->x - animal_.x);
        // Comes before the catch, so unalarmed prey is startled even in the step in which it is
        // caught.
        if (gap < startleRange && prey->panic <= 0) prey->startle(world_, animal_.x, 1.3);
        if (gap <= traits_.bodyHalfWidth + prey->traits().preyReach) {
          catchPrey(*prey);
          return;
        }
      } else if (Food* piece = meatById(*animal_.target)) {
        animal_.aim = piece->x;
        if (std::abs(piece->x - animal_.x) < traits_.meatReach &&
            std::abs(animal_.y - piece->y) < 5) {
          eatMeat(*piece);
          return;
        }
        speed = meatSpeed;
      } else {
        animal_.target.reset();
        animal_.wait = 0;
        return;
      }
    }
    moveToAim(speed);
  }

  Food* meatById(int32_t id) {
    for (const auto& piece : world_.meat)
      if (piece->id == id && piece->life > 0) return piece.get();
    return nullptr;
  }

  void catchPrey(Animal& prey) {
    prey.stamina = 0;
    world_.kills = incremented(world_.kills);
    animal_.target.reset();
    animal_.pose = Pose::idle;
    animal_.wait = 0.21;
    // A growing dragon keeps its food; any other hunter stays hungry for the carcass.
    const bool growing = animal_.isHeroDragon() && world_.growthStage() < 2;
    if (!growing) animal_.food = std::min(animal_.food, 0.51);
    world_.emitSparks(Spark::Style::dust, prey.x, prey.y, 6, 1);
  }

  void eatMeat(Food& piece) {
    // Zero life marks the piece as eaten, so hunt() and meatById() pass over it from now on, for
    // other hunters too.
    piece.life = 0;
    animal_.eat(world_, meatMeal);
    animal_.target.reset();
    animal_.wait = 1.72;
    animal_.pose = Pose::eat;
    world_.emitMarker(Spark::Style::heart, animal_.x, animal_.y + traits_.bodyHeight + 3);
  }

  void moveToAim(double speed) {
    // Closer than 2 counts as arrived; without this an animal could step to and fro across its
    // aim.
    if (std::abs(animal_.aim - animal_.x) < 2) {
      animal_.pose = Pose::idle;
      animal_.wait = 0;
      return;
    }
    animal_.face = animal_.aim > animal_.x ? 1 : -1;
    animal_.walk(world_, dt_, speed);
    if (animal_.hero) animal_.x = std::clamp(animal_.x, 29.0, world_.width - 29);
  }

  Animal& animal_;
  World& world_;
  Ledge& ledge_;
  double dt_;
  const Traits& traits_;
  bool tookOff_ = false;
};

}  // namespace

void Animal::step(World& world, double dt) {
  // The heir stands still while the succession plays.
  if (world.isHeir(id)) return;
  // These three also run down while the hero is dragged, so they come before that return.
  flash = std::max(0.0, flash - dt);
  stun = std::max(0.0, stun - dt);
  panic = std::max(0.0, panic - dt);

  if (hero && world.dragging) return;
  // A newborn hero has a grace time before it grows hungry.
  if (!hero || world.newborn <= 0) food -= dt / traits().hungerDivisor;
  if (food > 0.44 && stamina < 1) {
    stamina = std::min(stamina + recoveryRate * dt, 1.0);
    // The cap above makes the comparison with 1 exact, and the check for stamina below 1 limits
    // the sparks to the step that fills it.
    if (hero && stamina == 1) {
      world.emitSparks(Spark::Style::leaf, x, y + 20, 7, 1);
      world.emitMarker(Spark::Style::heart, x, y + 72);
    }
  }
  // Hunger may just have used up the food; an animal that died of it does nothing more.
  if (!isLiving()) return;
  wait -= dt;
  rest -= dt;

  if (world.broodStep(*this, dt)) return;
  if (hero) {
    if (const Ledge* destination = world.ledge(flight)) {
      flyStep(*destination, dt, world);
      return;
    }
  }
  // Reached when the destination is gone or the animal is no hero, so a stale flight is not tried
  // again.
  flight.reset();

  Ledge* ledge = world.ledge(landed);
  if (!standsOn(*this, ledge, world)) {
    fallStep(dt, world);
    return;
  }
  // Comes after the footing check, so a stunned animal in the air keeps falling.
  if (stun > 0) {
    pose = Pose::stun;
    return;
  }
  // Walking in ends 38 inside the screen edge, or at half the length of a short ledge: 30 on one
  // that is 60 long. It comes before panic, so a frightened newcomer still walks in first.
  if (incoming) {
    const double inside = std::min(length(*ledge) / 2, 38.0);
    if (!((face > 0 && x >= inside) || (face < 0 && x <= world.width - inside))) {
      walk(world, dt, walkInSpeed);
      return;
    }
    wait = 0;
    incoming = false;
  }
  if (panic > 0) {
    walk(world, dt, traits().fleeSpeed);
    return;
  }
  if (x < 0 || exiting || x > world.width) {
    walk(world, dt, walkOutSpeed);
    return;
  }
  if (world.talents && world.talents->step(world, *this, dt)) return;

  Behaviour(*this, world, *ledge, dt).run();
}

}  // namespace brisvale
