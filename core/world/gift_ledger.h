#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "core/support/url.h"
#include "core/support/uuid.h"

namespace brisvale {

// The gift identifiers a world has given and claimed. A world without one
// has never taken part in a gift.
struct GiftLedger {
  // A gift step that a save was written in the middle of; the core never makes one.
  struct Pending {
    Uuid egg;
    Url directory;
    Uuid ticket;
    std::vector<uint8_t> priorBrood;
    double width = 0;
    std::optional<double> height;
    std::optional<std::vector<uint8_t>> fingerprint;
  };

  std::set<Uuid> sent;
  std::set<Uuid> received;
  std::optional<Pending> pending;
};

}  // namespace brisvale
