/*
 * Decides whether text is an absolute URL in one pass over the scheme and one over the rest,
 * without decoding anything.
 */
#include "core/save/absolute_url.h"

namespace brisvale {
namespace {

bool isAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHex(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Unreserved, general and sub-delimiters: every character a URL holds unescaped.
bool isUrlCharacter(char c) {
  if (isAlpha(c) || isDigit(c)) return true;
  // '%' is left out because it is valid only as the start of an escape.
  constexpr std::string_view kOthers = "-._~:/?#[]@!$&'()*+,;=";
  return kOthers.find(c) != std::string_view::npos;
}

}  // namespace

bool isAbsoluteUrl(std::string_view text) {
  const size_t colon = text.find(':');
  // Empty text has no colon, so text[0] is read only when it exists.
  if (colon == std::string_view::npos || colon == 0 || !isAlpha(text[0])) return false;
  for (size_t i = 1; i < colon; ++i) {
    const char c = text[i];
    if (!isAlpha(c) && !isDigit(c) && c != '+' && c != '-' && c != '.') return false;
  }
  for (size_t i = colon + 1; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '%') {
      // The length test comes first, so a cut-off "%2" is refused without reading past the end.
      if (i + 2 >= text.size() || !isHex(text[i + 1]) || !isHex(text[i + 2])) return false;
      i += 2;
    } else if (!isUrlCharacter(c)) {
      return false;
    }
  }
  return true;
}

}  // namespace brisvale
