#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/world/ledge.h"
#include "core/world/stone.h"

namespace brisvale {

// One reversible edit of the terrain. The ledges are the world's own objects
// (they keep growing while in the world and come back as they were when last
// taken out); the stones are records from which a fresh stone is made each
// time one goes in.
struct Change {
  std::vector<std::shared_ptr<Ledge>> old;        // taken out going forwards
  std::vector<std::shared_ptr<Ledge>> newLedges;  // put in going forwards
  std::optional<Stone> added;                     // put in going forwards
  std::optional<Stone> removed;                   // taken out going forwards
};

}  // namespace brisvale
