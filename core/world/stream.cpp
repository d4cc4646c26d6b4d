#include "core/world/stream.h"

#include "core/support/checked.h"
#include "core/support/fatal.h"

namespace brisvale {

double Stream::nextUniform() {
  seed = seed * 6364136223846793005ull + 1442695040888963407ull;
  // The top 53 bits fill a double's mantissa exactly.
  return static_cast<double>(seed >> 11) * 0x1p-53;
}

int32_t Stream::next(int32_t n) {
  require(n >= 1, "Stream::next needs n >= 1");
  return toInt32(n * nextUniform());
}

}  // namespace brisvale
