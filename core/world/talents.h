#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/world/species.h"

namespace brisvale {

struct Animal;
struct Ledge;
struct World;

// The activities of a hero that is not a dragon and the marks they leave. A
// default-constructed record is a new one.
struct Talents {
  enum class Activity : int32_t {
    digging = 0,
    dozing = 1,
    shedding = 2,
    hiding = 3,
    uncovering = 4,
    howling = 5,
  };

  // A mark on a ledge surface.
  struct Site {
    double x = 0;
    double y = 0;
    double born = 0;   // world time
    int32_t tint = 0;  // meaning depends on the list
  };

  // A tuft of shed wool.
  struct Tuft {
    double x = 0;
    double y = 0;
    double born = 0;
    double drift = 0;  // points per second, set at shedding
    bool tucked = false;
  };

  // The owner's activity under way.
  struct Work {
    Activity kind = Activity::digging;
    double x = 0;
    double y = 0;  // surface of the worker's ledge
    double start = 0;
    double duration = 0;
    std::optional<int32_t> item;  // the meat being hidden
  };

  std::vector<Site> burrows;
  std::vector<Site> flowers;
  std::vector<Site> caches;
  std::vector<Tuft> tufts;
  std::optional<int32_t> owner;
  Species species = Species::dragon;
  std::optional<Work> work;
  double ready = 0;  // world time
  double fleece = 0;
  double sprouting = 0;
  std::vector<int32_t> pack;
  std::optional<int32_t> prey;
  double togetherUntil = 0;
  std::vector<Site> echoes;
  std::optional<Site> lastFlower;
  double lastWidth = 0;  // 0 until the first upkeep
  double lastHeight = 0;

  // Whether any mark (burrow, flower, cache, tuft, echo) remains.
  bool hasMarks() const;
  // Whether the owner's activity needs drawing: work under way, a sheep's
  // fleece or a sprouting flower.
  bool needsUpdate() const;

  // The talent activity of a standing animal; true when it handled the
  // animal's step, so its ordinary behaviour is skipped.
  bool step(World& world, Animal& animal, double dt);
  // One step of the owner's work on the ledge it stands on. The work is a
  // copy because the step may end it. True while working and in the step of
  // completion; false when the work is called off.
  bool workStep(World& world, Work work, Animal& animal, Ledge& ledge, double dt);

  // Maps a point of a world resized by (sx, sy) to top units high: the ground
  // line stays put, and no point leaves the world (0 to top).
  static void rescalePoint(double& x, double& y, double sx, double sy, double top);
  // rescalePoint on every site of the list.
  static void rescaleSites(std::vector<Site>& sites, double sx, double sy, double top);

  // The hunting pack of a hero wolf.
  // Breaks the pack up; members still chasing the prey stop.
  void endHunt(World& world);
  // One step of a member, or of the leader itself (hunter = leader), on the
  // hunter's ledge; true when it handled the step. False with a target set
  // hands the chase to the ordinary predator behaviour.
  bool huntStep(World& world, Animal& hunter, const Animal& leader, Ledge& ledge, double dt);
  // The hero wolf's howl that forms a pack; true when it handled the step.
  bool howl(World& world, Animal& wolf, Ledge& ledge, double dt);
  // The pack's upkeep while the talents belong to the hero, and the howl's echoes.
  void keepPack(World& world, const Animal& hero);

  // Starts work of the kind at x on the worker's ledge and runs its first step.
  bool startWork(World& world, Animal& animal, Ledge& ledge, Activity kind, double x,
                 double duration, std::optional<int32_t> item, double dt);
};

// Whether the animal may be the pack's prey: a living herbivore standing on the
// ledge (both absent counts as the same), on screen, neither the hero, the heir
// of a running succession, nor walking in or out.
bool isPreyOnLedge(const Animal* animal, std::optional<int32_t> ledge, const World& world);
// Whether the wolf may run with the leader's pack: a fit, calm ordinary wolf on
// the leader's ledge within range in x.
bool canJoinPack(const Animal& wolf, const Animal& leader, double range);
// The pack's order: nearer to the leader in x first.
bool isNearerInX(const Animal& a, const Animal& b, const Animal& leader);
// The case names of Talents::Activity in case order.
inline constexpr std::array<std::string_view, 6> activityCaseNames = {
    "digging", "dozing", "shedding", "hiding", "uncovering", "howling"};

// The case name, as written in save text and developer output.
std::string_view caseName(Talents::Activity activity);

}  // namespace brisvale
