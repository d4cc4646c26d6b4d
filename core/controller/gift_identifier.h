#pragma once

#include <optional>
#include <string_view>

#include "core/support/uuid.h"

namespace brisvale {

// The gift identifier in a text: a version-4 UUID of the RFC variant in its
// canonical 36-character upper-case form, nothing else; absent otherwise.
std::optional<Uuid> giftIdentifier(std::string_view text);

}  // namespace brisvale
