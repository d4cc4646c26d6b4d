#include "core/world/egg.h"

#include <array>

#include "core/world/case_names.h"

namespace brisvale {

std::string_view caseName(Egg::Place place) {
  static constexpr std::array<std::string_view, 6> names = {"nest",    "ground", "falling",
                                                            "carried", "held",   "perch"};
  return caseNameOf(names, place);
}

}  // namespace brisvale
