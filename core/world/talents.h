#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/world/species.h"

namespace brisvale {

struct Animal;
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
};

// The case names of Talents::Activity in case order.
inline constexpr std::array<std::string_view, 6> activityCaseNames = {
    "digging", "dozing", "shedding", "hiding", "uncovering", "howling"};

// The case name, as written in save text and developer output.
std::string_view caseName(Talents::Activity activity);

}  // namespace brisvale
