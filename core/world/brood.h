#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/support/uuid.h"
#include "core/world/egg.h"
#include "core/world/nest.h"

namespace brisvale {

// What the hero dragon is doing for its family.
enum class BroodAct : int32_t {
  idle = 0,
  seek = 1,
  dig = 2,
  haul = 3,
  build = 4,
  returnNest = 5,
  lay = 6,
  dive = 7,
  carry = 8,
  guardEgg = 9,
  shock = 10,
  flare = 11,
  rage = 12,
  returnToShell = 13,
  mourn = 14,
};

// The case names in case order.
inline constexpr std::array<std::string_view, 15> broodActCaseNames = {
    "idle",  "seek",     "dig",   "haul",  "build", "returnNest",    "lay",  "dive",
    "carry", "guardEgg", "shock", "flare", "rage",  "returnToShell", "mourn"};

// The case name, as written in save text and developer output.
std::string_view caseName(BroodAct act);
// seek to lay: the acts of building a nest and laying into it.
inline bool isNestBuilding(BroodAct act) { return act >= BroodAct::seek && act <= BroodAct::lay; }
// shock to mourn: the acts after an egg broke.
inline bool isEmotional(BroodAct act) { return act >= BroodAct::shock; }

// The hero dragon's family: nest, egg, the current act and the memory of a
// broken egg. A default-constructed brood is a new one.
struct Brood {
  // A nest whose ledge went away, on its way down.
  struct NestFall {
    Nest nest;
    double vy = 0;  // up positive
  };

  std::optional<Nest> nest;
  std::optional<NestFall> fallingNest;
  std::shared_ptr<Egg> egg;  // null when there is no egg
  std::optional<Uuid> giftID;
  BroodAct act = BroodAct::idle;
  double elapsed = 0;  // seconds in the current act
  bool firstMeal = false;
  bool layingReady = false;
  std::optional<double> afterBuild;
  std::optional<int32_t> laidGeneration;
  std::optional<int32_t> brokenGeneration;
  double brokenX = 0;
  double brokenY = 0;
  double fragments = 0;  // seconds left of the broken shell
  std::vector<int32_t> witnesses;
  std::optional<double> nextRageCheck;
  std::optional<bool> recurringRage;
  double digX = 0;
  bool returning = false;

  // Starts an act with its clock at 0; leaving the emotional acts forgets the
  // witnesses and the recurring rage.
  void setAct(BroodAct to);
  // Back to rest: act idle and no laying or rage plans.
  void reset();
};

}  // namespace brisvale
