/*
 * Holds the trait and name tables and looks them up by the numeric value of Species, so their rows
 * must keep the enum's order. The hero's table is built from the ordinary one at compile time, and
 * both trait lookups share one range check.
 */
#include "core/world/species.h"

#include "core/support/fatal.h"
#include "core/world/case_names.h"

namespace brisvale {

namespace {
constexpr std::array<std::string_view, 6> displayNames = {"小龙", "白兔", "花鹿",
                                                          "绵羊", "赤狐", "灰狼"};
// In case order: dragon, rabbit, deer, sheep, fox, wolf.
constexpr std::array<Traits, 6> speciesTraits = {{
    {185, 19, 29, 142, 161, 11.78, 24, 29, 17},
    {160, 13, 29, 142, 161, 8.06, 18, 29, 17},
    {160, 19, 29, 142, 161, 11.78, 24, 41, 17},
    {160, 19, 20, 106, 161, 11.78, 24, 29, 17},
    {185, 19, 29, 142, 161, 11.78, 24, 29, 17},
    {185, 19, 29, 142, 174, 11.78, 24, 29, 17},
}};

// The 0 stands in the place of fleeSpeed and is overwritten for each species in the table below; a
// sheep hero, for example, gets 106.
constexpr Traits heroTraits = {138, 31, 55, 0, 186, 19.22, 36, 63, 35};

// The hero as each species: its own measures, with the flight speed of the species.
constexpr std::array<Traits, 6> heroSpeciesTraits = [] {
  std::array<Traits, 6> table{};
  for (size_t i = 0; i < table.size(); ++i) {
    table[i] = heroTraits;
    table[i].fleeSpeed = speciesTraits[i].fleeSpeed;
  }
  return table;
}();

// A negative value converts to a huge size_t, so one comparison catches both ends of the range.
size_t traitsIndex(Species species) {
  const auto index = static_cast<size_t>(species);
  require(index < speciesTraits.size(), "species out of range");
  return index;
}

}  // namespace

const Traits& traitsOf(Species species) { return speciesTraits[traitsIndex(species)]; }

const Traits& heroTraitsOf(Species species) { return heroSpeciesTraits[traitsIndex(species)]; }

std::string_view displayName(Species species) { return caseNameOf(displayNames, species); }

std::string_view caseName(Species species) { return caseNameOf(speciesCaseNames, species); }

}  // namespace brisvale
