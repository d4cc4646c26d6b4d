#include "core/controller/gift_identifier.h"

namespace brisvale {

std::optional<Uuid> giftIdentifier(std::string_view text) {
  if (text.size() != 36) return std::nullopt;
  const std::optional<Uuid> id = Uuid::parse(text);
  if (!id || id->version() != 4 || (id->bytes[8] >> 6) != 0b10) return std::nullopt;
  // Only the canonical form: lower-case digits would name the same egg twice.
  if (id->text() != text) return std::nullopt;
  return id;
}

}  // namespace brisvale
