/*
 * Checks the strict conversions with a mixed-script round trip and with input that must be refused
 * whole.
 */
#include "host/windows/text_conversion.h"

#include <gtest/gtest.h>

namespace brisvale {
namespace {

TEST(TextConversion, RoundTripsWellFormedText) {
  const std::string name = "小龙 Brisvale 🐉";
  const std::wstring wide = utf8ToWide(name);
  // 2 + 1 + 8 + 1 + 2 units.
  EXPECT_EQ(wide.size(), 14u);  // the dragon is a surrogate pair
  EXPECT_EQ(wideToUtf8(wide), name);
}

TEST(TextConversion, MalformedOrEmptyInputGivesEmptyText) {
  // Besides the empty string: a byte UTF-8 does not use, an overlong form, an encoded surrogate
  // and a sequence cut short.
  const std::string badUtf8[] = {"", "\xFF", "ab\xC0\xAF", "\xED\xA0\x80", "\xE9\xBE"};
  for (const std::string& bytes : badUtf8) EXPECT_TRUE(utf8ToWide(bytes).empty()) << bytes;
  const std::wstring badWide[] = {L"", std::wstring(1, wchar_t(0xD800)),
                                  std::wstring(L"a") + wchar_t(0xDC00) + L"b"};
  for (const std::wstring& text : badWide) EXPECT_TRUE(wideToUtf8(text).empty());
}

}  // namespace
}  // namespace brisvale
