#pragma once

#include <cstdint>
#include <optional>

namespace brisvale {

// The succession under way after the hero died.
struct Legacy {
  double x = 0;  // where it happened
  double y = 0;
  std::optional<int32_t> heir;  // the animal chosen to succeed
  double elapsed = 0;           // seconds since it began
};

}  // namespace brisvale
