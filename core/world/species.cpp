#include "core/world/species.h"

#include "core/support/fatal.h"
#include "core/world/case_names.h"

namespace brisvale {

namespace {
constexpr std::array<std::string_view, 6> displayNames = {"小龙", "白兔", "花鹿",
                                                          "绵羊", "赤狐", "灰狼"};
constexpr std::array<std::string_view, 6> caseNames = {"dragon", "rabbit", "deer",
                                                       "sheep",  "fox",    "wolf"};
// In case order: dragon, rabbit, deer, sheep, fox, wolf.
constexpr std::array<Traits, 6> speciesTraits = {{
    {185, 19, 29, 142, 161, 11.78, 24, 29, 17},
    {160, 13, 29, 142, 161, 8.06, 18, 29, 17},
    {160, 19, 29, 142, 161, 11.78, 24, 41, 17},
    {160, 19, 20, 106, 161, 11.78, 24, 29, 17},
    {185, 19, 29, 142, 161, 11.78, 24, 29, 17},
    {185, 19, 29, 142, 174, 11.78, 24, 29, 17},
}};

constexpr Traits heroTraits = {138, 31, 55, 0, 186, 19.22, 36, 63, 35};

}  // namespace

const Traits& traitsOf(Species species) {
  const auto index = static_cast<size_t>(species);
  require(index < speciesTraits.size(), "species out of range");
  return speciesTraits[index];
}

Traits heroTraitsOf(Species species) {
  Traits traits = heroTraits;
  traits.fleeSpeed = traitsOf(species).fleeSpeed;
  return traits;
}

std::string_view displayName(Species species) { return caseNameOf(displayNames, species); }

std::string_view caseName(Species species) { return caseNameOf(caseNames, species); }

}  // namespace brisvale
