/*
 * Gathers nearby wolves around a leading wolf with a howl and hunts prey with them. The howl
 * chooses the members and perhaps a prey, then starts timed work; while that runs, huntStep sends
 * members to spots beside the leader, and afterwards it turns leader and members on the prey.
 * keepPack drops members that no longer fit, ends a hunt whose time or prey is lost, and rebuilds
 * the echoes. Pack and prey are held as ids and looked up on use, so an animal that is gone comes
 * back as null.
 */
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "core/world/animal.h"
#include "core/world/talents.h"
#include "core/world/world.h"

namespace brisvale {

namespace {

constexpr double joinRange = 410;
// Wider than joinRange, so a wolf that joined at 410 may stray to 570 before keepPack drops it.
constexpr double keepRange = 570;
constexpr size_t packSize = 3;
constexpr double howlTime = 1.45;

// Zero counts as left, so the result is usable as a facing and is never 0.
double sideOf(double value) { return value > 0 ? 1 : -1; }

}  // namespace

// Accepts null, so lookups can be passed in directly. Both sides of the ledge comparison are
// optional: an airborne animal matches when no ledge is asked for.
bool isPreyOnLedge(const Animal* animal, std::optional<int32_t> ledge, const World& world) {
  return animal && !animal->hero && isHerbivore(animal->species) && animal->isLiving() &&
         !animal->incoming && !animal->exiting && animal->landed == ledge &&
         !world.isHeir(animal->id) && animal->x >= 0 && animal->x <= world.width;
}

bool canJoinPack(const Animal& wolf, const Animal& leader, double range) {
  return !wolf.hero && wolf.species == Species::wolf && wolf.isLiving() && !wolf.incoming &&
         !wolf.exiting && wolf.panic <= 0 && wolf.stun <= 0 && wolf.landed == leader.landed &&
         wolf.food > 0.16 && wolf.pose != Pose::eat && std::abs(wolf.x - leader.x) <= range;
}

bool isNearerInX(const Animal& a, const Animal& b, const Animal& leader) {
  return std::abs(a.x - leader.x) < std::abs(b.x - leader.x);
}

// The prey is cleared last because the loop compares against it; members chasing something else
// keep their target.
void Talents::endHunt(World& world) {
  for (const int32_t id : pack) {
    if (Animal* member = world.animal(id); member && member->target == prey) {
      member->target.reset();
      member->wait = 0;
    }
  }
  pack.clear();
  echoes.clear();
  togetherUntil = 0;
  prey.reset();
}

// Returns true when the step is used up here, false when the ordinary behaviour should still run.
bool Talents::huntStep(World& world, Animal& hunter, const Animal& leader, Ledge& ledge,
                       double dt) {
  const Animal* quarry = world.animal(prey);
  const bool howlingNow = work && work->kind == Activity::howling;
  if (!howlingNow && isPreyOnLedge(quarry, ledge.id, world)) {
    // The ordinary predator behaviour runs the chase in this same step.
    hunter.target = quarry->id;
    hunter.pose = Pose::run;
    hunter.wait = 0.36;
    return false;
  }
  if (hunter.hero) return false;
  const auto member = std::find(pack.begin(), pack.end(), hunter.id);
  if (member == pack.end()) return false;
  const auto i = static_cast<double>(member - pack.begin());

  // A member with the prey between itself and the leader holds the line.
  if (quarry && (quarry->x - leader.x) * (quarry->x - hunter.x) < 0) {
    // The offsets have opposite signs only with the prey in between: leader 1000, member 700, prey
    // 800 gives -200 * 100.
    hunter.target.reset();
    hunter.pose = Pose::idle;
    hunter.wait = 0;
    hunter.face = sideOf(quarry->x - hunter.x);
    return true;
  }
  const double s = (67 + 54 * i) * leader.face;
  double spot = leader.x - s;
  if (!(ledge.x <= spot && spot <= ledge.end)) spot = leader.x + s;
  const double d = std::abs(hunter.x - spot);
  // Within 10 of the spot the member stands still, which saves it from shuffling to and fro.
  if (d > 10) return hunter.walkTo(ledge, spot, d > 135 ? 109 : 68, dt);
  hunter.target.reset();
  hunter.pose = Pose::idle;
  hunter.face = leader.face;
  hunter.wait = 0;
  return true;
}

bool Talents::howl(World& world, Animal& wolf, Ledge& ledge, double dt) {
  if (wolf.pose == Pose::eat || wolf.pose == Pose::sleep || !pack.empty()) return false;
  std::vector<const Animal*> members;
  for (const auto& animal : world.animals)
    if (canJoinPack(*animal, wolf, joinRange)) members.push_back(animal.get());
  std::stable_sort(members.begin(), members.end(),
                   [&](const Animal* a, const Animal* b) { return isNearerInX(*a, *b, wolf); });
  // Set before the refusals below, so a failed howl also moves ready on.
  ready = world.now + 1.1;
  if (members.empty()) return false;

  // A hungry wolf goes for the meat nearby instead.
  if (wolf.food < 0.58 && std::any_of(world.meat.begin(), world.meat.end(), [&](const auto& m) {
        return m->life > 0 && std::abs(m->y - wolf.y) < 1 && std::abs(m->x - wolf.x) < 220;
      }))
    return false;

  const Animal* candidate = nullptr;
  for (const auto& animal : world.animals) {
    if (!isPreyOnLedge(animal.get(), wolf.landed, world)) continue;
    const double d = std::abs(animal->x - wolf.x);
    if (d < 490 && (!candidate || d < std::abs(candidate->x - wolf.x))) candidate = animal.get();
  }
  const Animal* choice = candidate;
  // Below 0.25 the leader needs prey to howl at all; from there up to 0.72 it takes prey if there
  // is some.
  if (wolf.food < 0.25) {
    if (!candidate) return false;
  } else if (wolf.food >= 0.72) {
    // A full leader hunts only for a hungry member.
    const bool hungryMember =
        std::any_of(members.begin(), members.end(), [](const Animal* m) { return m->food < 0.56; });
    // The members are not yet cut to packSize, so a hungry wolf that won't join still counts.
    if (!hungryMember) choice = nullptr;
  }

  prey.reset();
  if (choice) prey = choice->id;
  pack.clear();
  for (size_t i = 0; i < std::min(members.size(), packSize); ++i) pack.push_back(members[i]->id);
  togetherUntil = world.now + (choice ? 8 : 10);
  if (choice) wolf.face = sideOf(choice->x - wolf.x);
  return startWork(world, wolf, ledge, Activity::howling, wolf.x, howlTime, std::nullopt, dt);
}

void Talents::keepPack(World& world, const Animal& hero) {
  if (!pack.empty()) {
    if (togetherUntil <= world.now) {
      endHunt(world);
    } else if (prey && !isPreyOnLedge(world.animal(prey), hero.landed, world)) {
      endHunt(world);
    } else {
      std::erase_if(pack, [&](int32_t id) {
        const Animal* member = world.animal(id);
        return !(member && canJoinPack(*member, hero, keepRange));
      });
      // Dropped members have already left the list, so endHunt does not touch their targets.
      if (pack.empty()) {
        endHunt(world);
      } else if (!prey) {
        // The escort joins the leader's own chase; the pack's time stays as it was.
        if (const Animal* chased = world.animal(hero.target);
            isPreyOnLedge(chased, hero.landed, world))
          prey = chased->id;
      }
    }
  }

  echoes.clear();
  if (!(work && work->kind == Activity::howling)) return;
  for (size_t i = 0; i < pack.size(); ++i) {
    const Animal* member = world.animal(pack[i]);
    // With a start of 20, the second member echoes from 20.6 until just before 21.22.
    const double t0 = work->start + 0.4 + 0.2 * static_cast<double>(i);
    if (!member || !(t0 <= world.now && world.now < t0 + 0.62)) continue;
    const double f = sideOf(member->face);
    echoes.push_back(Site{member->x + 28 * f, member->y + 34, t0, f > 0 ? 1 : -1});
  }
}

}  // namespace brisvale
