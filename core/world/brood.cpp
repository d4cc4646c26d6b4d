/*
 * Changes the current act and zeroes its clock; a full reset also drops laying and rage plans but
 * keeps the nest, egg and generation marks.
 */
#include "core/world/brood.h"

#include "core/world/case_names.h"

namespace brisvale {

std::string_view caseName(BroodAct act) { return caseNameOf(broodActCaseNames, act); }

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
