#pragma once

#include "core/world/species.h"

namespace brisvale {

// The hero's transformation into a dragon while it plays.
struct MorphSequence {
  Species from = Species::dragon;  // the hero's species before it began
  double elapsed = 0;              // seconds since it began
};

}  // namespace brisvale
