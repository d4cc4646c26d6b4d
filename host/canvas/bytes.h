#pragma once

#include <cstdint>
#include <vector>

namespace brisvale {

// A byte string crossing the core's boundary or a file's.
using Bytes = std::vector<uint8_t>;

}  // namespace brisvale
