/*
 * Runs the hero dragon's family behaviour one step at a time, as a state machine whose act and
 * clock live in the world's Brood. World::broodStep builds a short-lived program for the step,
 * which first settles acts that cannot go on, then puts grief before egg care and egg care before
 * nest work. Nest work loops through seek, dig, haul and build until the nest has four pieces; a
 * later trip lays the egg. A true result means an act used the step.
 */
#include <algorithm>
#include <cmath>

#include "core/support/checked.h"
#include "core/world/world.h"

namespace brisvale {

namespace {

constexpr double broodSpeed = 181;
constexpr double rageSpeed = 305;
constexpr double rageCheckInterval = 30;
constexpr double killReach = 36;

double distance(const Animal& a, double x, double y) { return std::hypot(a.x - x, a.y - y); }

void land(Animal& animal, const Ledge& ledge) {
  animal.landed = ledge.id;
  animal.flight.reset();
  animal.y = ledge.y;
  animal.vx = animal.vy = 0;
}

// Limits v to at most hi, then to at least lo; unlike std::clamp it stays
// defined on a ledge too short for both bounds.
double within(double v, double lo, double hi) { return std::max(lo, std::min(v, hi)); }

double middle(const Ledge& ledge) { return (ledge.x + ledge.end) / 2; }

// The hero dragon's family program for one step, stage by stage.
class BroodProgram {
 public:
  BroodProgram(World& world, Animal& hero, double dt)
      : world_(world), hero_(hero), brood_(*world.brood), dt_(dt) {}

  // The order sets the priority: a dive or an emotional act takes the whole step before egg or
  // nest work is looked at. An egg in a nest of fewer than 4 pieces falls through to workOnNest,
  // so the nest is finished around it.
  bool run() {
    settleFrozenAct();
    if (brood_.act == BroodAct::dive) return true;
    checkRage();
    if (isEmotional(brood_.act)) {
      grieve();
      return true;
    }
    if (brood_.egg) {
      switch (brood_.egg->place) {
        case Egg::Place::falling:
        case Egg::Place::held:
          return false;
        case Egg::Place::nest:
          if (brood_.nest && brood_.nest->pieces == 4) return false;
          break;
        case Egg::Place::ground:
        case Egg::Place::perch:
          return retrieve();
        case Egg::Place::carried:
          return carry();
      }
    }
    return workOnNest();
  }

 private:
  // A saved world may hold an act that would wait for ever; play never
  // reaches these, so they are taken as rest.
  void settleFrozenAct() {
    // Lay needs no egg, layingReady and no laying yet in this generation; an empty laidGeneration
    // compares unequal, so it does not block laying.
    const Egg* egg = brood_.egg.get();
    const bool frozen =
        (brood_.act == BroodAct::dive && !(egg && egg->place == Egg::Place::falling)) ||
        (brood_.act == BroodAct::carry && !(egg && egg->place == Egg::Place::carried)) ||
        (brood_.act == BroodAct::lay &&
         (egg || !brood_.layingReady || brood_.laidGeneration == world_.generation));
    if (frozen) brood_.setAct(BroodAct::idle);
  }

  // Every 30 s after this generation's egg broke the dragon may pick on
  // animals again.
  void checkRage() {
    // An empty brokenGeneration also returns here. The first pass only sets the time: at now 100
    // the check falls due at 130. If the dragon is busy until 134, the draw comes then, and if
    // nobody is picked the next is due at 164.
    if (brood_.act != BroodAct::idle || brood_.brokenGeneration != world_.generation) return;
    if (!brood_.nextRageCheck) {
      brood_.nextRageCheck = world_.now + rageCheckInterval;
      return;
    }
    const bool busy = hero_.target || hero_.pose == Pose::eat || hero_.pose == Pose::sleep ||
                      hero_.pose == Pose::fall ||
                      (brood_.egg && brood_.egg->place != Egg::Place::nest);
    if (world_.now < *brood_.nextRageCheck || busy) return;
    brood_.witnesses = world_.pickWitnesses(world_.onScreenAnimals(), 0.25);
    if (brood_.witnesses.empty()) {
      brood_.nextRageCheck = world_.now + rageCheckInterval;
      return;
    }
    // No check is pending while the rage runs; endMourning() plans the next. recurringRage changes
    // how rage() treats prey and how it ends.
    brood_.nextRageCheck.reset();
    brood_.recurringRage = true;
    hero_.liftOff();
    brood_.act = BroodAct::flare;
    brood_.elapsed = 0;
  }

  void endMourning() {
    brood_.setAct(BroodAct::idle);
    brood_.nextRageCheck = world_.now + rageCheckInterval;
    hero_.wait = 1.6;
    world_.nextTrip = world_.now + 7;
  }

  void grieve() {
    hero_.target.reset();
    hero_.wait = 0;
    switch (brood_.act) {
      case BroodAct::shock:
        hero_.pose = Pose::idle;
        // Moves between emotional acts keep the witness list, so it lasts from shock into rage.
        // With no witnesses the dragon skips flare and rage.
        if (brood_.elapsed > 0.46)
          brood_.setAct(brood_.witnesses.empty() ? BroodAct::returnToShell : BroodAct::flare);
        return;
      case BroodAct::flare:
        hero_.pose = Pose::fly;
        if (brood_.elapsed > 0.68) {
          brood_.act = BroodAct::rage;
          brood_.elapsed = 0;
        }
        return;
      case BroodAct::rage:
        rage();
        return;
      case BroodAct::returnToShell:
        returnToShell();
        return;
      case BroodAct::mourn:
        hero_.pose = Pose::sleep;
        if (brood_.elapsed >= 4) {
          hero_.pose = Pose::idle;
          endMourning();
        }
        return;
      default:
        return;
    }
  }

  // The nearest living on-screen witness, the earlier on a tie; null for none.
  Animal* nearestWitness() {
    // The list holds ids and is matched against the world's animals on each call, so a witness
    // that died or left the screen drops out without being erased.
    const auto& witnesses = brood_.witnesses;
    Animal* best = nullptr;
    double bestDistance = 0;
    for (const auto& animal : world_.animals) {
      if (animal.get() == &hero_ || !animal->isLiving() || animal->x < 0 ||
          animal->x > world_.width ||
          std::find(witnesses.begin(), witnesses.end(), animal->id) == witnesses.end())
        continue;
      const double d = distance(*animal, hero_.x, hero_.y);
      if (!best || d < bestDistance) {
        best = animal.get();
        bestDistance = d;
      }
    }
    return best;
  }

  void rage() {
    Animal* prey = nearestWitness();
    // With no witness left, a recurring rage goes straight to endMourning(), landing first if the
    // support is less than 4 below. Otherwise the dragon returns to the shell to mourn.
    if (!prey) {
      if (brood_.recurringRage == true) {
        const Ledge& below = world_.support(hero_.x, hero_.y);
        if (hero_.y - below.y < 4) {
          land(hero_, below);
          hero_.pose = Pose::idle;
        } else {
          hero_.takeOff(below, hero_.x, world_);
        }
        endMourning();
      } else {
        brood_.act = BroodAct::returnToShell;
        brood_.elapsed = 0;
      }
      return;
    }
    const double dy = prey->y - hero_.y;
    // Only a recurring rage startles its prey, and the panic test keeps the fright from being
    // renewed while it lasts.
    if (brood_.recurringRage == true && prey->panic <= 0 &&
        distance(*prey, hero_.x, hero_.y) < 100) {
      prey->incoming = false;
      prey->startle(world_, hero_.x, 1.3);
    }
    hero_.flyToward(prey->x, prey->y, dt_, rageSpeed, world_);
    if (std::abs(dy) < 5) {
      hero_.pose = Pose::run;
      hero_.phase += 19 * dt_;
    }
    if (distance(*prey, hero_.x, hero_.y) < killReach) {
      prey->stamina = 0;
      world_.kills = incremented(world_.kills);
      world_.emitSparks(Spark::Style::dust, prey->x, prey->y + 7, 9, 1.25);
    }
  }

  void returnToShell() {
    const Ledge& ledge = world_.support(brood_.brokenX, brood_.brokenY);
    // Stops 31 from the shell on the side toward the ledge's middle, kept 8 inside the ends. On a
    // ledge from 100 to 500, a shell at 150 gives 181, and the dragon then faces left toward it.
    const double goal = within(brood_.brokenX + (brood_.brokenX < middle(ledge) ? 31 : -31),
                               ledge.x + 8, ledge.end - 8);
    if (!hero_.flyToward(goal, ledge.y, dt_, broodSpeed, world_)) return;
    land(hero_, ledge);
    hero_.pose = Pose::idle;
    hero_.face = goal > brood_.brokenX ? -1 : 1;
    brood_.act = BroodAct::mourn;
    brood_.elapsed = 0;
  }

  bool foodAround() const {
    for (const auto& piece : world_.meat)
      if (piece->life > 0) return true;
    for (const auto& animal : world_.animals)
      if (animal->landed && isPrey(*animal, world_)) return true;
    return false;
  }

  // Goes to an egg on the ground or a perch, guards it and picks it up when
  // it can take it somewhere safe; may leave it to feed.
  bool retrieve() {
    Egg& egg = *brood_.egg;
    const bool nestAvailable = (brood_.nest && brood_.nest->pieces >= 1) ||
                               (world_.growthStage() == 2 && world_.nestSite(egg.x, egg.y));
    if (brood_.act == BroodAct::guardEgg && brood_.elapsed >= 0.9) egg.guarded = true;
    const bool starvingFar = hero_.food < 0.07 && distance(hero_, egg.x, egg.y) > 95;
    // Only an egg on the ground may be left: either it has been guarded and there is no nest to
    // take it to, or the dragon is starving and far away. Even then a meal must be under way or
    // within prospect.
    if (egg.place == Egg::Place::ground && (!nestAvailable || starvingFar) &&
        (egg.guarded == true || starvingFar)) {
      const bool leaves = hero_.target || (hero_.pose == Pose::eat && hero_.wait > 0) ||
                          (hero_.wantsFood(world_) && foodAround());
      if (leaves) {
        if (brood_.act == BroodAct::seek || brood_.act == BroodAct::guardEgg) {
          brood_.setAct(BroodAct::idle);
          hero_.wait = 0;
          hero_.pose = Pose::idle;
        }
        return false;
      }
    }

    const Ledge& ledge = world_.support(egg.x, egg.y);
    // The dragon stands 24 from the egg, toward the ledge's middle, and faces it: an egg at 120 on
    // a ledge from 100 to 500 gives side -1 and goal 144.
    const double side = egg.x < middle(ledge) ? -1 : 1;
    const double goal = within(egg.x - 24 * side, ledge.x + 8, ledge.end - 8);
    hero_.target.reset();
    if (!hero_.flyToward(goal, egg.y, dt_, broodSpeed, world_)) {
      if (brood_.act != BroodAct::seek) brood_.setAct(BroodAct::seek);
      return true;
    }
    hero_.face = side;
    land(hero_, ledge);
    hero_.pose = Pose::sleep;
    // Set only on a change, because setAct restarts the clock; done on each step it would hold
    // elapsed at 0, and the 0.5 s and 0.9 s waits would not end.
    if (brood_.act != BroodAct::guardEgg) brood_.setAct(BroodAct::guardEgg);
    if ((nestAvailable || egg.place == Egg::Place::perch) && brood_.elapsed >= 0.5) {
      hero_.landed.reset();
      // Matches the 17 that carry() subtracts, so the egg keeps its height when it starts to
      // follow the dragon.
      hero_.y = egg.y + 17;
      egg.setPlace(Egg::Place::carried);
      brood_.setAct(BroodAct::carry);
    }
    return true;
  }

  // Takes the carried egg to the nest, or puts it down on the ground ahead.
  bool carry() {
    Egg& egg = *brood_.egg;
    if (brood_.act != BroodAct::carry) brood_.setAct(BroodAct::carry);
    hero_.y = std::max(hero_.y, 41.0);
    const bool adult = world_.growthStage() == 2;
    if (adult && !brood_.nest)
      if (const Ledge* site = world_.nestSite(hero_.x, hero_.y)) brood_.nest = Nest::init(*site);

    const Nest* nest = brood_.nest && (adult || brood_.nest->pieces > 0) ? &*brood_.nest : nullptr;
    const double targetY = nest ? nest->seatY() : groundY;
    // The drop spot is fixed once per trip; worked out from hero_.x on each step, it would keep
    // moving ahead of the dragon. At x 70 facing left, 46 is raised to 60.
    if (!brood_.returning) {
      brood_.returning = true;
      brood_.digX = nest ? nest->x : within(hero_.x + 24 * hero_.face, 60, world_.width - 60);
    }
    const double targetX = nest ? nest->x : brood_.digX;
    const double side = targetX < world_.width / 2 ? -1 : 1;
    // The dragon stops 24 to the side and 17 above, where the egg it holds meets the target: for
    // 300 on a screen 1000 wide, side is -1 and it flies to 324.
    if (!hero_.flyToward(targetX - 24 * side, targetY + 17, dt_, broodSpeed, world_)) {
      egg.x = hero_.x + 24 * hero_.face;
      egg.y = std::max(hero_.y - 17, groundY);
      return true;
    }
    hero_.face = side;
    egg.x = targetX;
    egg.y = targetY;
    egg.setPlace(nest ? Egg::Place::nest : Egg::Place::ground);
    brood_.returning = false;
    brood_.setAct(BroodAct::idle);
    hero_.wait = 0;
    world_.emitSparks(Spark::Style::dust, egg.x, egg.y, 4, 0.44);
    return true;
  }

  // Picks the next dig site, toward the middle of the screen, and sets off.
  void fetchNestPiece(const Nest& nest) {
    // Each piece already placed adds 22 to the trip, from 92 for the first to 158 for the fourth.
    // A nest at 700 on a screen 1000 wide puts the first dig at 608.
    const double offset = 92 + 22 * nest.pieces;
    const double x = nest.x > world_.width / 2 ? nest.x - offset : nest.x + offset;
    brood_.digX = within(x, 48, world_.width - 48);
    hero_.liftOff();
    brood_.setAct(BroodAct::seek);
  }

  // Whether an idle adult starts a nest act now; false keeps it idle.
  bool startNestWork() {
    if (hero_.pose == Pose::eat && hero_.wait > 0) return false;
    // Without an egg, work waits for the first meal and stops once this generation has laid. An
    // egg in an unfinished nest lifts both conditions.
    if (!brood_.egg && (!brood_.firstMeal || brood_.laidGeneration == world_.generation))
      return false;
    if (!brood_.nest) {
      const Ledge* site = world_.nestSite(hero_.x, hero_.y);
      if (!site) return false;
      brood_.nest = Nest::init(*site);
    }
    if (brood_.nest->pieces < 4) {
      // Tested only when starting from idle; build() fetches further pieces without it. Four digs
      // at 0.015 each take 0.54 down to 0.48, before any other hunger.
      if (hero_.food < 0.54) return false;
      fetchNestPiece(*brood_.nest);
      return true;
    }
    if (!brood_.layingReady || brood_.egg) return false;
    hero_.liftOff();
    brood_.setAct(BroodAct::returnNest);
    return true;
  }

  bool workOnNest() {
    if (world_.growthStage() != 2) return false;
    if (brood_.act == BroodAct::idle && !startNestWork()) return false;
    const Ledge* ledge = brood_.nest ? brood_.nest->ledge(world_) : nullptr;
    if (!ledge) {
      brood_.setAct(BroodAct::idle);
      return false;
    }
    if (!isNestBuilding(brood_.act)) return false;
    Nest& nest = *brood_.nest;
    switch (brood_.act) {
      case BroodAct::seek:
        if (hero_.flyToward(brood_.digX, groundY, dt_, broodSpeed, world_)) {
          land(hero_, world_.ground());
          hero_.pose = Pose::idle;
          brood_.setAct(BroodAct::dig);
        }
        break;
      case BroodAct::dig:
        dig();
        break;
      case BroodAct::haul:
      case BroodAct::returnNest:
        // Both trips end 27 left of the nest, facing it; the act still current on landing chooses
        // between build and lay.
        if (hero_.flyToward(nest.x - 27, nest.y, dt_, broodSpeed, world_)) {
          land(hero_, *ledge);
          hero_.pose = Pose::idle;
          hero_.face = 1;
          brood_.setAct(brood_.act == BroodAct::haul ? BroodAct::build : BroodAct::lay);
        }
        break;
      case BroodAct::build:
        build(nest);
        break;
      case BroodAct::lay:
        lay(nest);
        break;
      default:
        break;
    }
    return true;
  }

  void dig() {
    hero_.pose = Pose::eat;
    const double elapsed = brood_.elapsed;
    const Ledge& ground = world_.ground();
    // Compares the clock with its value one step ago, so dust rises about six times a second.
    if (toInt32(6 * elapsed) != toInt32(6 * (elapsed - dt_)))
      world_.emitSparks(Spark::Style::dust, hero_.x + 22 * hero_.face, ground.y + 3, 3, 0.55);
    if (elapsed < 1.05) return;
    world_.ground().hit(hero_.x, 17, 0.085, world_.now);
    hero_.food = std::max(hero_.food - 0.015, 0.0);
    hero_.liftOff();
    brood_.setAct(BroodAct::haul);
  }

  void build(Nest& nest) {
    hero_.pose = Pose::eat;
    if (brood_.elapsed < 0.71) return;
    // The cap comes before the addition, so a count already above 4 becomes 4.
    nest.pieces = std::min(nest.pieces, 3) + 1;
    if (brood_.egg && brood_.egg->place == Egg::Place::nest) brood_.egg->y = nest.seatY();
    world_.emitSparks(Spark::Style::dust, nest.x, nest.y + 8, 5, 0.55);
    if (nest.pieces < 4) {
      fetchNestPiece(nest);
      return;
    }
    brood_.afterBuild = hero_.food;
    brood_.layingReady = false;
    brood_.setAct(BroodAct::idle);
    hero_.pose = Pose::idle;
    hero_.wait = 0.65;
    world_.nextTrip = world_.now + 3.5;
  }

  void lay(const Nest& nest) {
    hero_.pose = Pose::sleep;
    // The frozen cases (an egg, not ready, laid already) were settled first.
    if (brood_.elapsed < 1.65) return;
    auto egg = std::make_shared<Egg>();
    egg->x = nest.x;
    egg->y = nest.seatY();
    egg->place = Egg::Place::nest;
    brood_.egg = std::move(egg);
    // Limits laying to one egg per generation; startNestWork() and settleFrozenAct() both test
    // this mark.
    brood_.laidGeneration = world_.generation;
    brood_.afterBuild.reset();
    brood_.layingReady = false;
    brood_.setAct(BroodAct::idle);
    hero_.face = 1;
    hero_.pose = Pose::idle;
    hero_.wait = 2.2;
    hero_.x = nest.x - 46;
    world_.nextTrip = world_.now + 5;
    world_.emitSparks(Spark::Style::feather, nest.x, nest.y + 22, 9, 0.7);
  }

  World& world_;
  Animal& hero_;
  Brood& brood_;
  double dt_;
};

}  // namespace

// The brood must exist before BroodProgram is built, as its constructor dereferences it. A stunned
// hero or a held egg leaves the act unchanged.
bool World::broodStep(Animal& animal, double dt) {
  if (!animal.isHeroDragon() || !brood || animal.stun > 0) return false;
  if (eggIsHeld()) return false;
  return BroodProgram(*this, animal, dt).run();
}

std::vector<int32_t> World::pickWitnesses(const std::vector<Animal*>& animals, double p) {
  std::vector<int32_t> chosen;
  // An empty list returns before any random draw. Otherwise p is the chance: with 0.25, a draw of
  // 0.2 goes on and 0.25 does not.
  if (animals.empty() || !(p > rng.nextUniform())) return chosen;
  std::vector<Animal*> remaining = animals;
  const size_t count = std::min(static_cast<size_t>(2 + rng.next(2)), remaining.size());
  for (size_t i = 0; i < count; ++i) {
    // Erasing each pick from the copy keeps an entry from being chosen twice. With 3 left, a draw
    // of 0.7 gives 2.1, so position 2, the last.
    const auto at =
        remaining.begin() + toInt32(static_cast<double>(remaining.size()) * rng.nextUniform());
    chosen.push_back((*at)->id);
    remaining.erase(at);
  }
  return chosen;
}

// Once brokenGeneration is set it alone decides, so an egg broken in an earlier generation no
// longer counts. The act and shell fragments matter only while it is empty.
bool World::heroIsUpset() const {
  if (legacy || !brood) return false;
  const Animal* h = hero();
  if (!h || h->stamina <= 0 || h->food <= 0) return false;
  if (brood->brokenGeneration) return *brood->brokenGeneration == generation;
  return isEmotional(brood->act) || (brood->fragments > 0 && brood->laidGeneration == generation);
}

// The reference points into the optional, so it ends when brood is reset or emplaced again.
Brood& World::broodOrNew() {
  if (!brood) brood.emplace();
  return *brood;
}

}  // namespace brisvale
