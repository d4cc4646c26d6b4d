#include "core/world/brood.h"

#include <array>

#include "core/world/case_names.h"

namespace brisvale {

std::string_view caseName(BroodAct act) {
  static constexpr std::array<std::string_view, 15> names = {
      "idle",  "seek",     "dig",   "haul",  "build", "returnNest",    "lay",  "dive",
      "carry", "guardEgg", "shock", "flare", "rage",  "returnToShell", "mourn"};
  return caseNameOf(names, act);
}

void Brood::setAct(BroodAct to) {
  if (isEmotional(act) && !isEmotional(to)) {
    witnesses.clear();
    recurringRage.reset();
  }
  elapsed = 0;
  act = to;
}

void Brood::reset() {
  returning = false;
  nextRageCheck.reset();
  afterBuild.reset();
  firstMeal = false;
  layingReady = false;
  setAct(BroodAct::idle);
}

}  // namespace brisvale
