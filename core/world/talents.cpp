#include "core/world/talents.h"

#include <array>

#include "core/world/case_names.h"
#include "core/world/ledge.h"

namespace brisvale {

std::string_view caseName(Talents::Activity activity) {
  static constexpr std::array<std::string_view, 6> names = {"digging", "dozing",     "shedding",
                                                            "hiding",  "uncovering", "howling"};
  return caseNameOf(names, activity);
}

bool Talents::hasMarks() const {
  return !burrows.empty() || !flowers.empty() || !caches.empty() || !tufts.empty() ||
         !echoes.empty();
}

bool Talents::needsUpdate() const {
  return work.has_value() || species == Species::sheep || sprouting > 0;
}

void Talents::rescalePoint(double& x, double& y, double sx, double sy) {
  x *= sx;
  y = (y - groundY) * sy + groundY;
}

void Talents::rescaleSites(std::vector<Site>& sites, double sx, double sy) {
  for (Site& site : sites) rescalePoint(site.x, site.y, sx, sy);
}

}  // namespace brisvale
