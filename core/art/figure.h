#pragma once

#include <cstdint>

#include "core/draw/context.h"
#include "core/world/pose.h"
#include "core/world/species.h"

namespace brisvale::FaunaArt {

// The seven colours of a creature, 0xRRGGBB.
struct Palette {
  uint32_t outline = 0;
  uint32_t accent = 0;
  uint32_t body = 0;
  uint32_t highlight = 0;
  uint32_t belly = 0;
  uint32_t tan = 0;
  uint32_t blush = 0;

  friend bool operator==(const Palette&, const Palette&) = default;
};

// One vector creature to draw: built by the caller for one call, read only.
// Units are logical units with the origin on the ground under the creature,
// y up and +x toward the head.
struct Figure {
  CGContext& ctx;
  Species species = Species::dragon;
  Pose pose = Pose::idle;
  double clock = 0;  // seconds
  double phase = 0;  // gait phase, radians
  double wing = 0;   // 0 no wings to 1 full wings
  Palette palette;
  bool tired = false;
  int32_t mood = 0;   // 0 to 9
  int32_t stage = 2;  // 0 baby, 1 young, 2 adult
  bool upset = false;
  double growth = 1;  // tail length factor 0.54 + 0.46 growth
  double spread = 0;  // wing opening outside flight
  uint32_t cream = 0xFFFEF8;
  uint32_t gold = 0xFFD66A;
  uint32_t ember = 0xDF763E;
};

// The palette of a species; fatal for a value outside the six species.
Palette speciesPalette(Species species);

// The growth stage used for every table lookup: 0, 1, and 2 for anything else.
int32_t figureStage(const Figure& figure);

// The fox and the wolf share their muzzle, ears, tail and ruff.
inline bool isCanid(Species species) { return species == Species::fox || species == Species::wolf; }

// Pose tests shared by the parts.
inline bool isGait(const Figure& figure) {
  return figure.pose == Pose::walk || figure.pose == Pose::run;
}
inline bool isDangling(const Figure& figure) {
  return figure.pose == Pose::drag || figure.pose == Pose::fall;
}

}  // namespace brisvale::FaunaArt
