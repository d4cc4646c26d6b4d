/*
 * Wraps utf8proc_iterate, turning its failures into length 0 and writing the caller's code point
 * only on success.
 */
#include "core/support/utf8.h"

#include <utf8proc.h>

namespace brisvale {

int decodeUtf8(std::string_view utf8, size_t offset, uint32_t& codePoint) {
  utf8proc_int32_t cp = -1;
  // Passing the remaining length keeps a truncated sequence from reading past the end.
  const auto length =
      utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(utf8.data() + offset),
                       static_cast<utf8proc_ssize_t>(utf8.size() - offset), &cp);
  if (length <= 0 || cp < 0) return 0;
  codePoint = static_cast<uint32_t>(cp);
  return static_cast<int>(length);
}

}  // namespace brisvale
