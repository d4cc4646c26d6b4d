/*
 * Tests the text form in both directions, the refusal of near misses, and the bits that version4
 * overwrites.
 */
#include "core/support/uuid.h"

#include <gtest/gtest.h>

namespace brisvale {
namespace {

TEST(Uuid, ReadsEitherCaseAndWritesUpperCase) {
  const auto lower = Uuid::parse("0f8fad5b-d9cb-469f-a165-70867728950e");
  const auto upper = Uuid::parse("0F8FAD5B-D9CB-469F-A165-70867728950E");
  ASSERT_TRUE(lower && upper);
  EXPECT_EQ(*lower, *upper);
  EXPECT_EQ(lower->text(), "0F8FAD5B-D9CB-469F-A165-70867728950E");
  // The first and last bytes pin the byte order and the high-then-low order of the digits.
  EXPECT_EQ(lower->bytes[0], 0x0F);
  EXPECT_EQ(lower->bytes[15], 0x0E);
  EXPECT_EQ(lower->version(), 4);
}

TEST(Uuid, RefusesAnythingButTheHyphenatedForm) {
  // The wrong-separator and not-hex texts have the full 36 characters, so they pass the length
  // check and test the loop itself.
  const char* bad[] = {
      "",
      "0F8FAD5BD9CB469FA16570867728950E",       // no hyphens
      "0F8FAD5B-D9CB-469F-A165-70867728950",     // short
      "0F8FAD5B-D9CB-469F-A165-70867728950EE",   // long
      "0F8FAD5B-D9CB-469F-A165_70867728950E",    // wrong separator
      "0F8FAD5B-D9CB-469F-A165-70867728950G",    // not hex
      "{F8FAD5B-D9CB-469F-A165-70867728950E}",
  };
  for (const char* text : bad) EXPECT_FALSE(Uuid::parse(text)) << text;
}

TEST(Uuid, Version4SetsTheVersionAndVariantBits) {
  // All ones show that version4 clears bits, giving 4FFF and BFFF; all zeros show that it sets
  // them, giving 4000 and 8000.
  std::array<uint8_t, 16> random;
  random.fill(0xFF);
  const Uuid id = Uuid::version4(random);
  EXPECT_EQ(id.text(), "FFFFFFFF-FFFF-4FFF-BFFF-FFFFFFFFFFFF");
  random.fill(0x00);
  EXPECT_EQ(Uuid::version4(random).text(), "00000000-0000-4000-8000-000000000000");
}

}  // namespace
}  // namespace brisvale
