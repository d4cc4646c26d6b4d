#pragma once

#include "core/controller/brush.h"
#include "core/world/world.h"

namespace brisvale {

// The terrain editor of one world: its current brush. The world is fixed for
// the editor's life.
struct Editor {
  World& w;
  Brush tool = Brush::grass;
};

}  // namespace brisvale
