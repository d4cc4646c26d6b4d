#pragma once

#include <string>

#include "core/world/world.h"

namespace brisvale {

// What a living grassland keeps after every step: at most 30 animals, no dead
// one, exactly one of a living hero and a running succession, a succession no
// older than 22 s, and from the fifth game minute on at least three animals
// besides the hero. Returns the first one broken, or an empty text.
std::string brokenInvariant(const World& world);

}  // namespace brisvale
