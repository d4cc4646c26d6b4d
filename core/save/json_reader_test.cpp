/*
 * Checks which texts parseJson accepts and what JsonValue tree it builds from them. A number is
 * compared as its characters and a string as its decoded bytes. A refusal shows only as an empty
 * result, with no reason given.
 */
#include "core/save/json_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace brisvale {
namespace {

using Kind = JsonValue::Kind;

// The innermost array is empty, so the depth equals the number of opening brackets: nested(2) is
// "[[]]".
std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonReader, KeepsNumbersAsTheirTokensAndMembersInTextOrder) {
  const auto value = parseJson(
      " {\"seed\" : 18446744073709551615,\n\"z\":-0,\t\"a\":1.50E+3 ,\"n\":[true,null]}\r\n");
  ASSERT_TRUE(value);
  ASSERT_EQ(value->kind, Kind::object);
  ASSERT_EQ(value->members.size(), 4u);
  EXPECT_EQ(value->members[0].key, "seed");
  // This is 2^64 - 1; a double would round it to 2^64, so only the kept token shows all 20 digits.
  EXPECT_EQ(value->members[0].value.text, "18446744073709551615");
  EXPECT_EQ(value->members[1].key, "z");
  EXPECT_EQ(value->members[1].value.text, "-0");
  EXPECT_EQ(value->members[2].value.text, "1.50E+3");
  EXPECT_EQ(value->members[2].value.kind, Kind::number);
  const JsonValue* list = value->find("n");
  ASSERT_TRUE(list);
  ASSERT_EQ(list->items.size(), 2u);
  EXPECT_EQ(list->items[0].kind, Kind::boolean);
  EXPECT_TRUE(list->items[0].boolean);
  EXPECT_EQ(list->items[1].kind, Kind::null);
  EXPECT_EQ(value->find("N"), nullptr);
}

TEST(JsonReader, DecodesEveryEscape) {
  // The raw literals pass their backslashes on to the parser. A surrogate pair joins into one code
  // point: d83d gives 0x3D and de00 gives 0x200, so 0x10000 + (0x3D << 10) + 0x200 is U+1F600. The
  // case with a zero byte gives its length, 3, because a plain literal would end at "a".
  const std::pair<std::string_view, std::string> cases[] = {
      {R"("\"\\\/\b\f\n\r\t")", "\"\\/\b\f\n\r\t"},
      {R"("\u00e9\u00C9")", "\xC3\xA9\xC3\x89"},
      {R"("\u9f99")", "龙"},
      {R"("\ud83d\ude00")", "😀"},
      {R"("\uD83D\uDE00")", "😀"},
      {R"("a\u0000b")", std::string("a\0b", 3)},
      {"\"raw 小龙 😀 \x7f\"", "raw 小龙 😀 \x7f"},
  };
  for (const auto& [text, decoded] : cases) {
    const auto value = parseJson(text);
    ASSERT_TRUE(value) << text;
    EXPECT_EQ(value->kind, Kind::string);
    EXPECT_EQ(value->text, decoded) << text;
  }
}

TEST(JsonReader, CapsTheNesting) {
  EXPECT_TRUE(parseJson(nested(kMaxJsonDepth)));
  EXPECT_FALSE(parseJson(nested(kMaxJsonDepth + 1)));
  EXPECT_FALSE(parseJson(std::string(kMaxJsonDepth + 1, '[')));
  std::string objects;
  for (int i = 0; i < kMaxJsonDepth + 1; ++i) objects += "{\"k\":";
  objects += "0" + std::string(kMaxJsonDepth + 1, '}');
  EXPECT_FALSE(parseJson(objects));
  // Each opener {"k": is five characters, so starting at 5 and taking size - 6 drops one opener
  // and one closing brace. That leaves 64 levels, which is just allowed.
  EXPECT_TRUE(parseJson(objects.substr(5, objects.size() - 6)));
}

TEST(JsonReader, RefusesADuplicateKeyAtAnyDepth) {
  EXPECT_FALSE(parseJson(R"({"a":1,"b":2,"a":1})"));
  EXPECT_FALSE(parseJson(R"({"x":[{"k":1,"k":2}]})"));
  // The same key in different objects is fine; so are keys differing in case.
  EXPECT_TRUE(parseJson(R"({"a":{"a":1},"b":{"a":2},"A":3})"));
}

}  // namespace
}  // namespace brisvale
