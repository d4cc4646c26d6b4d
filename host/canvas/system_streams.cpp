/*
 * Writes text by its length to C's stdout or stderr, so it needs no terminating zero.
 */
#include <cstdio>

#include "host/canvas/system_services.h"

namespace brisvale::system {

bool writeStream(int32_t stream, std::string_view text) {
  std::FILE* out = stream == 1 ? stdout : stream == 2 ? stderr : nullptr;
  if (out == nullptr) return false;
  std::fwrite(text.data(), 1, text.size(), out);
  return true;
}

}  // namespace brisvale::system
