#pragma once

#include <string_view>

namespace brisvale {

// True for the text of an absolute URL (RFC 3986): a scheme of a letter
// followed by letters, digits, '+', '-' or '.', then ':', then only the
// characters a URL may hold, with every '%' starting a two-digit escape.
// Spaces, control characters and raw non-ASCII bytes make it false.
bool isAbsoluteUrl(std::string_view text);

}  // namespace brisvale
