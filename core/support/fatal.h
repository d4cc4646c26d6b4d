#pragma once

#include <source_location>
#include <string_view>

namespace brisvale {

// Ends the process at once: a violated invariant of the core. No handler runs,
// so the last good save on disk stays the one that counts.
[[noreturn]] void fatal(std::string_view message,
                        std::source_location where = std::source_location::current());

// Ends the process through fatal() when the condition does not hold.
inline void require(bool condition, std::string_view message = "requirement failed",
                    std::source_location where = std::source_location::current()) {
  if (!condition) fatal(message, where);
}

}  // namespace brisvale
