/*
 * Checks that a brood document reads back to the same text and that damaged documents are refused.
 * Broods come from the fixture worlds, and equality is judged by encoding again rather than field
 * by field.
 */
#include "core/save/lineage_coding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/save/json_coding.h"
#include "core/testing/fixture_worlds.h"

namespace brisvale {
namespace {

TEST(BroodDocument, EachFixtureBroodReadsBack) {
  const World full = fullFixtureWorld();
  const World bare = bareFixtureWorld();
  // The third entry is a default-built brood, which must write and read back like the others.
  for (const std::optional<Brood>& brood :
       {full.brood, bare.brood, std::optional<Brood>(Brood{})}) {
    const std::string text = encodeBroodDocument(brood).value();
    const BroodDocument back = decodeBroodDocument(text);
    ASSERT_TRUE(back.read) << text;
    EXPECT_EQ(back.brood.has_value(), brood.has_value());
    EXPECT_EQ(encodeBroodDocument(back.brood), text);
  }
  EXPECT_EQ(encodeBroodDocument(std::nullopt), "null");
  // The read brood owns a new egg, not the live one.
  const BroodDocument copy = decodeBroodDocument(encodeBroodDocument(full.brood).value());
  // This compares which egg is held and not what is in it: rolling back must not touch the egg in
  // the live world.
  EXPECT_NE(copy.brood->egg, full.brood->egg);
  EXPECT_EQ(copy.brood->egg->guarded, false);
}

TEST(BroodDocument, OnlyAnObjectThatReadsWholeOrNullIsAccepted) {
  const std::string good = encodeBroodDocument(fullFixtureWorld().brood).value();
  std::string broken = good;
  // Misspells the first support key only. Both spellings are nine characters with their quotation
  // marks, so the rest of the text stays as it was, but one nest now lacks a required member.
  broken.replace(broken.find("\"support\""), 9, "\"suppart\"");
  // The last entry drops the opening brace, and "nul" is the accepted literal cut short.
  for (const std::string& text : {std::string("[]"), std::string("{}"), std::string("0"),
                                  std::string(""), std::string("nul"), broken, good.substr(1)}) {
    SCOPED_TRACE(text);
    const BroodDocument back = decodeBroodDocument(text);
    EXPECT_FALSE(back.read);
    EXPECT_FALSE(back.brood.has_value());
  }
  const BroodDocument none = decodeBroodDocument("null");
  EXPECT_TRUE(none.read);
  EXPECT_FALSE(none.brood.has_value());
  // A brood that cannot be written gives no document.
  Brood spoiled;
  spoiled.digX = std::nan("");
  EXPECT_FALSE(encodeBroodDocument(spoiled).has_value());
}

}  // namespace
}  // namespace brisvale
