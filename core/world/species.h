#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace brisvale {

// The kinds of animal; the numbers are fixed because rules compare and index by them.
enum class Species : int32_t { dragon = 0, rabbit = 1, deer = 2, sheep = 3, fox = 4, wolf = 5 };

// Every species in case order.
inline constexpr std::array<Species, 6> allSpecies = {
    Species::dragon, Species::rabbit, Species::deer, Species::sheep, Species::fox, Species::wolf};

// The case names in case order: the save text's and the developer output's.
inline constexpr std::array<std::string_view, 6> speciesCaseNames = {"dragon", "rabbit", "deer",
                                                                     "sheep",  "fox",    "wolf"};

// The two-character name shown to the user.
std::string_view displayName(Species species);
// The case name, as written in save text and developer output.
std::string_view caseName(Species species);

// What sets one kind of animal apart in its behaviour: speeds, reaches and sizes.
struct Traits {
  double hungerDivisor;  // seconds for a full stomach to empty
  double bodyHalfWidth;
  double walkSpeed;
  double fleeSpeed;
  double chaseSpeed;
  double preyReach;   // how far a hunter's body may stay from this one to catch it
  double meatReach;   // how close to a piece of meat it must come to eat it
  double bodyHeight;  // above the feet; its heart and alert marks start there
  double margin;      // how far from a ledge's ends it wanders, at most 0.38 of the ledge
};

// The traits of an ordinary animal of the species.
const Traits& traitsOf(Species species);
// The traits of the hero, whatever its species; it flees as its species does.
const Traits& heroTraitsOf(Species species);

// Rabbits, deer and sheep: the grazers that several rules single out.
inline bool isHerbivore(Species species) {
  return species == Species::rabbit || species == Species::deer || species == Species::sheep;
}

}  // namespace brisvale
