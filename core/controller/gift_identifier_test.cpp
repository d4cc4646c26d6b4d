/*
 * Runs giftIdentifier over one table of accepted and refused texts, labels a failure with the name
 * of its case, and compares the text of an accepted identifier with its input.
 */
#include "core/controller/gift_identifier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brisvale {
namespace {

TEST(GiftIdentifier, OnlyTheCanonicalUpperCaseVersion4Form) {
  const std::string good = "6BA7B810-9DAD-41D1-80B4-00C04FD430C8";
  struct Case {
    const char* name;
    std::string text;
    bool accepted;
  };
  // Several refused texts, the braces, the line break and the NUL among them, are still 36 bytes
  // long, so they pass the length check and are left to the parser and the checks after it. In the
  // variant cases byte 8 decides: BF shifted right by 6 gives 0b10, C0 gives 0b11 and 70 gives
  // 0b01.
  const std::vector<Case> cases = {
      {"canonical", good, true},
      {"variant 0b10 with the highest digit", "6BA7B810-9DAD-41D1-BFB4-00C04FD430C8", true},
      {"lower case", "6ba7b810-9dad-41d1-80b4-00c04fd430c8", false},
      {"one lower-case digit", "6BA7B810-9DAD-41D1-80B4-00C04FD430c8", false},
      {"35 bytes", good.substr(0, 35), false},
      {"37 bytes", good + "0", false},
      {"a trailing line break", good.substr(0, 35) + "\n", false},
      {"version 1", "6BA7B810-9DAD-11D1-80B4-00C04FD430C8", false},
      {"version 5", "6BA7B810-9DAD-51D1-80B4-00C04FD430C8", false},
      {"variant 0b11", "6BA7B810-9DAD-41D1-C0B4-00C04FD430C8", false},
      {"variant 0b0", "6BA7B810-9DAD-41D1-70B4-00C04FD430C8", false},
      {"braces", "{6BA7B810-9DAD-41D1-80B4-00C04FD430}", false},
      {"a non-hex digit", "6BA7B810-9DAD-41D1-80B4-00C04FD430G8", false},
      {"a hyphen moved", "6BA7B8109-DAD-41D1-80B4-00C04FD430C8", false},
      {"empty", "", false},
      {"a NUL inside", std::string("6BA7B810-9DAD-41D1-80B4-00C04FD430C") + '\0', false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<Uuid> id = giftIdentifier(c.text);
    EXPECT_EQ(id.has_value(), c.accepted);
    if (id) {
      EXPECT_EQ(id->text(), c.text);
    }
  }
}

}  // namespace
}  // namespace brisvale
