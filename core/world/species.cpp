#include "core/world/species.h"

#include "core/world/case_names.h"

namespace brisvale {

namespace {
constexpr std::array<std::string_view, 6> displayNames = {"小龙", "白兔", "花鹿",
                                                          "绵羊", "赤狐", "灰狼"};
constexpr std::array<std::string_view, 6> caseNames = {"dragon", "rabbit", "deer",
                                                       "sheep",  "fox",    "wolf"};
}  // namespace

std::string_view displayName(Species species) { return caseNameOf(displayNames, species); }

std::string_view caseName(Species species) { return caseNameOf(caseNames, species); }

}  // namespace brisvale
