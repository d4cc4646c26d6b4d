/*
 * Converts identifiers between 16 bytes and text, and stamps random bytes as version 4. parse and
 * text walk the same 36 positions with a separate nibble index that stands still on hyphens; an
 * even nibble is the high half of its byte.
 */
#include "core/support/uuid.h"

#include "core/support/hex.h"

namespace brisvale {
namespace {

constexpr bool isHyphenAt(size_t i) { return i == 8 || i == 13 || i == 18 || i == 23; }

}  // namespace

std::optional<Uuid> Uuid::parse(std::string_view text) {
  if (text.size() != 36) return std::nullopt;
  Uuid id;
  size_t nibble = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (isHyphenAt(i)) {
      if (text[i] != '-') return std::nullopt;
      continue;
    }
    const int v = hexValue(text[i]);
    if (v < 0) return std::nullopt;
    // The digits 4F put 0x40 and then 0x0F into one byte, which relies on the bytes starting at
    // zero.
    id.bytes[nibble / 2] = static_cast<uint8_t>(id.bytes[nibble / 2] | (nibble % 2 ? v : v << 4));
    ++nibble;
  }
  return id;
}

Uuid Uuid::version4(const std::array<uint8_t, 16>& random) {
  Uuid id{random};
  // Byte 6 gets version 4 and byte 8 the variant bits 10, so 0xFF becomes 0x4F and 0xBF.
  id.bytes[6] = static_cast<uint8_t>((id.bytes[6] & 0x0F) | 0x40);
  id.bytes[8] = static_cast<uint8_t>((id.bytes[8] & 0x3F) | 0x80);
  return id;
}

std::string Uuid::text() const {
  static constexpr char digits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(36);
  size_t nibble = 0;
  for (size_t i = 0; i < 36; ++i) {
    if (isHyphenAt(i)) {
      out.push_back('-');
      continue;
    }
    const uint8_t b = bytes[nibble / 2];
    out.push_back(digits[nibble % 2 ? b & 0x0F : b >> 4]);
    ++nibble;
  }
  return out;
}

}  // namespace brisvale
