#include "core/save/base64.h"

#include <gtest/gtest.h>

namespace brisvale {
namespace {

std::vector<uint8_t> bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {"\xfb\xff\xbf", "+/+/"},
  };
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(base64Encode(bytesOf(plain)), encoded);
    EXPECT_EQ(base64Decode(encoded), bytesOf(plain)) << encoded;
  }
}

TEST(Base64, EveryByteValueRoundTrips) {
  std::vector<uint8_t> all;
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<uint8_t>(i));
  EXPECT_EQ(base64Decode(base64Encode(all)), all);
}

TEST(Base64, RefusesEveryOtherForm) {
  const std::string_view cases[] = {
      "Zg",        // no padding
      "Zg=",       // length not a multiple of four
      "Z===",      // too much padding
      "====",      // padding only
      "Zg==Zg==",  // padding before the end
      "Zm=v",      // padding inside a group
      "Zh==",      // unused bits set
      "Zm9=",      // unused bits set
      "Zm9v\n",    // line break
      "Zm 9v",     // space
      "Zm-_",      // URL-safe alphabet
      "Zm9v====",  // a whole group of padding
  };
  for (const std::string_view text : cases) EXPECT_FALSE(base64Decode(text)) << text;
}

}  // namespace
}  // namespace brisvale
