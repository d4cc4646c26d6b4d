/*
 * Feeds isAbsoluteUrl lists of accepted and refused texts, printing the text when one fails.
 */
#include "core/save/absolute_url.h"

#include <gtest/gtest.h>

namespace brisvale {
namespace {

TEST(AbsoluteUrl, AcceptsAbsoluteUrls) {
  // Percent escapes stand in for spaces and non-ASCII bytes, and "a:" shows that nothing need
  // follow the colon.
  const std::string_view cases[] = {
      "file:///C:/Users/Lin/Desktop/",
      "file:///C:/Users/Lin/%E6%A1%8C%E9%9D%A2/gift%20box/",
      "https://example.com/a?b=c&d=e#f",
      "urn:uuid:6BA7B810-9DAD-11D1-80B4-00C04FD430C8",
      "x-custom+v1.2:rest",
      "a:",
  };
  for (const std::string_view text : cases) EXPECT_TRUE(isAbsoluteUrl(text)) << text;
}

TEST(AbsoluteUrl, RefusesRelativeAndMalformedText) {
  // Covers a missing or malformed scheme, raw forbidden characters, and escapes that are cut short
  // or not hexadecimal.
  const std::string_view cases[] = {
      "",
      "relative/path",
      "/C:/Users",
      "://host",
      "1http://host",
      "ht tp://host",
      "file:///C:/gift box/",
      "file:///C:/\xe6\xa1\x8c",
      "http://host/%2",
      "http://host/%zz",
      "http://host/\x01",
      "http://host/\"quoted\"",
      "http://host/back\\slash",
  };
  for (const std::string_view text : cases) EXPECT_FALSE(isAbsoluteUrl(text)) << text;
}

}  // namespace
}  // namespace brisvale
