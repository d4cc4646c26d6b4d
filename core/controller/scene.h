#pragma once

#include <optional>

#include "core/controller/morph_sequence.h"
#include "core/world/world.h"

namespace brisvale {

// The drawing state of the world layer that lives between frames.
struct Scene {
  std::optional<MorphSequence> morph;  // the transformation that plays
  World& w;
  bool hover = false;  // the pointer is over the hero and input is possible
  double welcome = 0;  // seconds left of the welcome hint
};

}  // namespace brisvale
