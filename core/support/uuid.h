#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brisvale {

// A 128-bit identifier in its 36-character hyphenated text form.
struct Uuid {
  std::array<uint8_t, 16> bytes{};

  // Reads 8-4-4-4-12 hex digits of either case; nothing for any other text.
  static std::optional<Uuid> parse(std::string_view text);
  // A version-4 (random) identifier from 16 random bytes.
  static Uuid version4(const std::array<uint8_t, 16>& random);

  // The 36-character upper-case text.
  std::string text() const;
  int version() const { return bytes[6] >> 4; }

  auto operator<=>(const Uuid&) const = default;
};

}  // namespace brisvale
