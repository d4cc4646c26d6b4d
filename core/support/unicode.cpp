/*
 * Splits UTF-8 text into grapheme clusters and classifies single scalars, using utf8proc for the
 * break rules and general categories and a sorted table for white space. graphemeCount takes the
 * size of the list that graphemes builds, so the two refuse the same malformed text.
 */
#include "core/support/unicode.h"

#include <utf8proc.h>

#include <algorithm>
#include <array>

#include "core/support/utf8.h"

namespace brisvale {

namespace {

// White_Space from PropList.txt; utf8proc has no lookup for this property.
constexpr std::array<uint32_t, 25> whiteSpace = {
    0x0009, 0x000A, 0x000B, 0x000C, 0x000D, 0x0020, 0x0085, 0x00A0, 0x1680,
    0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005, 0x2006, 0x2007, 0x2008,
    0x2009, 0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000,
};

}  // namespace

std::optional<std::vector<std::string_view>> graphemes(std::string_view utf8) {
  std::vector<std::string_view> clusters;
  utf8proc_int32_t state = 0;
  uint32_t previous = 0;
  size_t start = 0;
  for (size_t i = 0; i < utf8.size();) {
    uint32_t cp = 0;
    const int length = decodeUtf8(utf8, i, cp);
    if (length == 0) return std::nullopt;
    // The state carries context that a pair alone lacks, such as whether a regional indicator
    // opens or closes a flag, so adjacent pairs must pass through here in text order.
    if (i > 0 && utf8proc_grapheme_break_stateful(static_cast<utf8proc_int32_t>(previous),
                                                  static_cast<utf8proc_int32_t>(cp), &state)) {
      clusters.push_back(utf8.substr(start, i - start));
      start = i;
    }
    previous = cp;
    i += static_cast<size_t>(length);
  }
  // No break follows the last cluster; empty text skips this and gives an empty list.
  if (start < utf8.size()) clusters.push_back(utf8.substr(start));
  return clusters;
}

std::optional<size_t> graphemeCount(std::string_view utf8) {
  const auto clusters = graphemes(utf8);
  if (!clusters) return std::nullopt;
  return clusters->size();
}

bool isWhiteSpace(uint32_t codePoint) {
  // Binary search needs the table in ascending order.
  return std::binary_search(whiteSpace.begin(), whiteSpace.end(), codePoint);
}

bool isControlOrFormat(uint32_t codePoint) {
  // Checked before the cast, which would turn 0xFFFFFFFF into -1.
  if (codePoint > 0x10FFFF) return false;
  const auto category = utf8proc_category(static_cast<utf8proc_int32_t>(codePoint));
  return category == UTF8PROC_CATEGORY_CC || category == UTF8PROC_CATEGORY_CF;
}

}  // namespace brisvale
