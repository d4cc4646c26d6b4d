#pragma once

#include <cstdint>
#include <vector>

#include "core/draw/host.h"

namespace brisvale {

// The whole of INPUT: the length first, then the bytes into a buffer of exactly that size.
std::vector<uint8_t> readInput(Host& host);

}  // namespace brisvale
