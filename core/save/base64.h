#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brisvale {

// Standard Base64 (A-Z, a-z, 0-9, '+', '/'), padded with '=', no line breaks.
std::string base64Encode(const std::vector<uint8_t>& bytes);

// Decodes only the canonical form that base64Encode writes: a length that is a
// multiple of four, padding only at the end and unused bits zero. Nothing for
// any other text.
std::optional<std::vector<uint8_t>> base64Decode(std::string_view text);

}  // namespace brisvale
