#include "core/controller/host_bytes.h"

namespace brisvale {

std::vector<uint8_t> readInput(Host& host) {
  const uint32_t length = host.readInput({});
  if (length == 0) return {};
  std::vector<uint8_t> bytes(length);
  // INPUT cannot change between the two calls, so the length still fits.
  host.readInput(bytes);
  return bytes;
}

}  // namespace brisvale
