#include "core/world/talents.h"

#include "core/world/case_names.h"

namespace brisvale {

std::string_view caseName(Talents::Activity activity) {
  return caseNameOf(activityCaseNames, activity);
}

bool Talents::hasMarks() const {
  return !burrows.empty() || !flowers.empty() || !caches.empty() || !tufts.empty() ||
         !echoes.empty();
}

bool Talents::needsUpdate() const {
  return work.has_value() || species == Species::sheep || sprouting > 0;
}

}  // namespace brisvale
