/*
 * Reports a fatal error with its place, then aborts.
 */
#include "core/support/fatal.h"

#include <cstdio>
#include <cstdlib>

namespace brisvale {

void fatal(std::string_view message, std::source_location where) {
  // The explicit length is needed because a string_view may lack a terminator.
  std::fprintf(stderr, "brisvale: fatal: %.*s (%s:%u)\n", static_cast<int>(message.size()),
               message.data(), where.file_name(), static_cast<unsigned>(where.line()));
  std::fflush(stderr);
  std::abort();
}

}  // namespace brisvale
