/*
 * Answers whether a talents record still matters and rescales its marks, which World::stepTalents
 * does before testing them against the ledges.
 */
#include "core/world/talents.h"

#include <algorithm>

#include "core/world/case_names.h"
#include "core/world/ledge.h"

namespace brisvale {

std::string_view caseName(Talents::Activity activity) {
  return caseNameOf(activityCaseNames, activity);
}

bool Talents::hasMarks() const {
  return !burrows.empty() || !flowers.empty() || !caches.empty() || !tufts.empty() ||
         !echoes.empty();
}

bool Talents::needsUpdate() const {
  // Releasing the talents clears all three, so ownerless marks give false.
  return work.has_value() || species == Species::sheep || sprouting > 0;
}

void Talents::rescalePoint(double& x, double& y, double sx, double sy, double top) {
  x *= sx;
  // Only the height above groundY scales: 50 above with sy 2 becomes 100 above, capped at top.
  y = std::clamp((y - groundY) * sy + groundY, 0.0, top);
}

void Talents::rescaleSites(std::vector<Site>& sites, double sx, double sy, double top) {
  for (Site& site : sites) rescalePoint(site.x, site.y, sx, sy, top);
}

}  // namespace brisvale
