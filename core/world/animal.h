#pragma once

#include <cstdint>
#include <optional>

#include "core/world/ledge.h"
#include "core/world/pose.h"
#include "core/world/species.h"

namespace brisvale {

// One creature, owned by the world's animal list; others refer to it by id.
struct Animal {
  int32_t id = 0;
  Species species = Species::dragon;
  double x = 0;     // middle of the body
  double y = 0;     // height of the feet
  double face = 1;  // +1 right, -1 left
  double vx = 0;
  double vy = 0;
  double phase = 0;  // gait phase, radians
  double stamina = 1;
  double food = 0.8;
  double wait = 0;
  double panic = 0;
  double stun = 0;
  double flash = 0;
  Pose pose = Pose::idle;
  std::optional<int32_t> landed;  // the ledge it stands on
  std::optional<int32_t> flight;  // the ledge it flies to
  std::optional<int32_t> target;  // an animal or a piece of meat
  double aim = 0;                 // the x it heads for
  double rest = 0;
  bool incoming = false;
  bool exiting = false;
  bool hero = false;

  // A new animal standing on the ledge at x, with the creation values.
  static Animal init(int32_t id, Species species, double x, const Ledge& ledge);

  // The one test of being alive: both strength and satiety above 0.
  bool isLiving() const { return stamina > 0 && food > 0; }
};

}  // namespace brisvale
