/*
 * Checks which names the dragon line accepts, how they are trimmed, and who may be renamed. The
 * first three tests call the text functions directly with tables of strings. The rest go through
 * World::renameLineage and look at both the stored name and the one shown. Limits are tested from
 * both sides, with strings built so that one rule alone decides.
 */
#include "core/world/lineage.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/world/world.h"
#include "core/world/world_fixture.h"

namespace brisvale {
namespace {

std::string repeat(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// Ten characters but only 30 bytes, so adding one more breaks just the character limit.
const std::string tenChinese = "一二三四五六七八九十";
// A character of 12 bytes: a Chinese letter with three 3-byte combining marks.
const std::string twelveBytes = "名\u1AB0\u1AB0\u1AB0";
// A letter with six combining marks: 13 bytes.
const std::string markedLetter = "a\u0301\u0301\u0301\u0301\u0301\u0301";

TEST(LineageName, CheckTrimsTheEndsAndRefusesWhatBreaksTheLimits) {
  struct Case {
    const char* name;
    std::string text;
    std::optional<std::string> want;  // absent: refused
  };
  // The byte cases keep to ten characters: ten of 12 bytes make exactly 120 and pass, and one more
  // combining mark joins the last character, making 122 bytes and a refusal. Eleven flags take 88
  // bytes, so there the character count refuses. The NUL case passes its length, 7, because a
  // plain literal would end at the NUL. Tabs are trimmed at the ends but are forbidden control
  // characters inside.
  const std::vector<Case> cases = {
      {"ideographic space and CRLF around", "\u3000  名字  \r\n", "名字"},
      {"empty", "", ""},
      {"spaces only", "   ", ""},
      {"mixed whitespace only", "\u3000\r\n\t \u00A0\u2028", ""},
      {"whitespace inside stays", " 名 字 ", "名 字"},
      {"ten Chinese", tenChinese, tenChinese},
      {"eleven Chinese", tenChinese + "龙", std::nullopt},
      {"ten Chinese inside much whitespace", repeat("\u3000", 40) + tenChinese + repeat(" ", 200),
       tenChinese},
      {"ten letters with six marks each, 130 bytes", repeat(markedLetter, 10), std::nullopt},
      {"ten characters of 120 bytes", repeat(twelveBytes, 10), repeat(twelveBytes, 10)},
      {"ten characters of 122 bytes", repeat(twelveBytes, 10) + "\u0301", std::nullopt},
      {"ten flags", repeat("\U0001F1E8\U0001F1F3", 10), repeat("\U0001F1E8\U0001F1F3", 10)},
      {"eleven flags", repeat("\U0001F1E8\U0001F1F3", 11), std::nullopt},
      {"tab inside", "小\t龙", std::nullopt},
      {"tabs at the ends", "\t小 龙\t", "小 龙"},
      {"line break inside", "小\r\n龙", std::nullopt},
      {"NUL inside", std::string("小\0龙", 7), std::nullopt},
      {"zero-width joiner inside", "小\u200D龙", std::nullopt},
      {"right-to-left override inside", "小\u202E龙", std::nullopt},
      {"leading zero-width space is no whitespace", "\u200B小龙", std::nullopt},
      {"space with a combining mark at the start", " \u0301小龙", "小龙"},
      {"space with a combining mark at the end", "小龙 \u0301", "小龙"},
      {"malformed", "小龙\xFF", std::nullopt},
      {"malformed inside leading whitespace", " \xC0\x80小龙", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(checkLineageName(c.text), c.want);
  }
}

TEST(LineageName, TrimLeadingWhitespaceCutsWholeCharacters) {
  struct Case {
    std::string text, want;
  };
  // A space and the marks on it go together, so the fifth text loses five bytes and keeps its x. A
  // zero-width space is a format character, not whitespace, and stays.
  const std::vector<Case> cases = {
      {"", ""},
      {"小龙", "小龙"},
      {"  小龙  ", "小龙  "},
      {"\u3000\r\n\u2029x y", "x y"},
      {" \u0301\u0301x", "x"},
      {"\u200Bx", "\u200Bx"},
      {" \xFF", " \xFF"},
  };
  for (const auto& c : cases) EXPECT_EQ(trimLeadingWhitespace(c.text), c.want) << c.text;
}

TEST(LineageName, ForbiddenNamesHoldControlOrFormatScalars) {
  struct Case {
    std::string text;
    bool forbidden;
  };
  // The last text is the first two bytes of a three-byte sequence, which counts as forbidden
  // because it is malformed. The ideographic space is allowed, being neither control nor format.
  const std::vector<Case> cases = {
      {"", false},        {"小龙", false},    {"a b", false},    {"\u3000", false},
      {"a\tb", true},     {"\x7F", true},     {"a\u0085", true}, {"\u00AD", true},
      {"\u200D", true},   {"x\u2066y", true}, {"\uFEFF", true},  {"\U000E0041", true},
      {"\xE5\x90", true},
  };
  for (const auto& c : cases) EXPECT_EQ(isForbiddenName(c.text), c.forbidden) << c.text;
}

TEST(LineageName, DefaultUntilRenamedAndBackAfterAnEmptyName) {
  World world = bareWorld();
  const Animal& hero = world.spawn(Species::dragon, 500, world.ground(), true);
  EXPECT_EQ(world.lineageName(), "小龙");
  EXPECT_TRUE(world.renameLineage(" 焰心 ", hero.id));
  EXPECT_EQ(world.lineage, "焰心");
  EXPECT_EQ(world.lineageName(), "焰心");
  EXPECT_TRUE(world.renameLineage("\u3000 ", hero.id));
  // A name of whitespace alone clears the stored value instead of storing an empty string, which
  // is what brings the default back.
  EXPECT_FALSE(world.lineage);
  EXPECT_EQ(world.lineageName(), "小龙");
}

TEST(LineageName, EveryRefusalKeepsTheOldName) {
  const std::vector<std::string> refused = {tenChinese + "龙", repeat(markedLetter, 10),
                                            "小\t龙",          "小\u200D龙",
                                            "小\u202E龙",      "小龙\xFF"};
  // The hero is living and its id is right, so only the name can cause the refusal. A fresh world
  // per name keeps the cases independent.
  for (const auto& name : refused) {
    SCOPED_TRACE(name);
    World world = bareWorld();
    const Animal& hero = world.spawn(Species::dragon, 500, world.ground(), true);
    world.lineage = "旧名";
    EXPECT_FALSE(world.renameLineage(name, hero.id));
    EXPECT_EQ(world.lineage, "旧名");
  }
}

TEST(LineageName, OnlyTheLivingHeroDragonCanBeRenamed) {
  struct Case {
    const char* name;
    Species species;
    int idOffset;
    double stamina, food;
    bool hero;
    bool accepted;
  };
  // Each later row changes one condition of the first, accepted row. Running out of either food or
  // stamina is enough to make the hero no longer living.
  const std::vector<Case> cases = {
      {"living hero dragon", Species::dragon, 0, 1, 0.5, true, true},
      {"another id", Species::dragon, 1, 1, 0.5, true, false},
      {"a former hero's id", Species::dragon, -1, 1, 0.5, true, false},
      {"no food", Species::dragon, 0, 1, 0, true, false},
      {"no stamina", Species::dragon, 0, 0, 0.5, true, false},
      {"not a dragon", Species::wolf, 0, 1, 0.5, true, false},
      {"no hero", Species::dragon, 0, 1, 0.5, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World world = bareWorld();
    world.spawn(Species::rabbit, 300, world.ground(), false);
    Animal& animal = world.spawn(c.species, 500, world.ground(), c.hero);
    animal.stamina = c.stamina;
    animal.food = c.food;
    world.lineage = "旧名";
    EXPECT_EQ(world.renameLineage("新名", animal.id + c.idOffset), c.accepted);
    // A refused request must leave the stored name as it was, not just return false.
    EXPECT_EQ(world.lineage, c.accepted ? "新名" : "旧名");
  }
}

}  // namespace
}  // namespace brisvale
