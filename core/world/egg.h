#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace brisvale {

// The dragon family's one egg. The controller keeps a second reference to it
// while the pointer holds it, so the brood shares it.
struct Egg {
  enum class Place : int32_t {
    nest = 0,
    ground = 1,
    falling = 2,
    carried = 3,
    held = 4,
    perch = 5,
  };

  double x = 0;  // bottom centre; the outline reaches 55 points above y
  double y = 0;
  double vy = 0;  // up positive, while falling
  std::optional<bool> guarded;
  Place place = Place::nest;

  // Moves the egg to a place; a new place forgets that the egg was guarded.
  void setPlace(Place to) {
    if (to != place) guarded.reset();
    place = to;
  }
};

// The case names of Egg::Place in case order.
inline constexpr std::array<std::string_view, 6> eggPlaceCaseNames = {
    "nest", "ground", "falling", "carried", "held", "perch"};

// The case name, as written in save text and developer output.
std::string_view caseName(Egg::Place place);

}  // namespace brisvale
