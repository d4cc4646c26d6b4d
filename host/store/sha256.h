#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace brisvale {

using Sha256Digest = std::array<uint8_t, 32>;

// The SHA-256 digest of `bytes` from the system's crypto library; nothing
// when the library fails.
std::optional<Sha256Digest> sha256(std::span<const uint8_t> bytes);

}  // namespace brisvale
