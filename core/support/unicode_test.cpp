/*
 * Tests cluster splitting on texts where code points and perceived characters differ, then the two
 * scalar properties on chosen values. The white-space table is also compared with utf8proc's
 * separator categories over the whole code range, which would expose a separator missing from the
 * table.
 */
#include "core/support/unicode.h"

#include <gtest/gtest.h>
#include <utf8proc.h>

#include <string>
#include <vector>

namespace brisvale {
namespace {

TEST(Graphemes, CountsUserPerceivedCharacters) {
  struct Case {
    const char* name;
    std::string text;
    size_t count;
  };
  // Regional indicators pair up from the left, so three give a flag and a leftover, 2 clusters,
  // and four give two flags, also 2. CR LF holds together only in that order: CR CR LF breaks
  // after the first CR, and LF CR breaks in the middle.
  const std::vector<Case> cases = {
      {"empty", "", 0},
      {"CRLF", "\r\n", 1},
      {"CR CR LF", "\r\r\n", 2},
      {"LF CR", "\n\r", 2},
      {"regional-indicator pair", "\U0001F1E8\U0001F1F3", 1},
      {"three regional indicators", "\U0001F1E8\U0001F1F3\U0001F1EF", 2},
      {"four regional indicators", "\U0001F1E8\U0001F1F3\U0001F1EF\U0001F1F5", 2},
      {"Hangul syllable in jamo", "\u1112\u1161\u11AB", 1},
      {"Hangul jamo then a letter", "\u1112\u1161\u11ABa", 2},
      {"letter with combining marks", "e\u0301\u0323\u0302", 1},
      {"space with a combining mark", " \u0301", 1},
      {"emoji joined by ZWJ", "\U0001F468\u200D\U0001F469\u200D\U0001F467", 1},
      {"Chinese", "小龙名字", 4},
      {"ASCII", "dragon", 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(graphemeCount(c.text), c.count);
  }
}

TEST(Graphemes, SplitsIntoViewsOfTheText) {
  const std::string text = "a\u0301\r\n\u540D\U0001F1E8\U0001F1F3";
  const auto clusters = graphemes(text);
  ASSERT_TRUE(clusters);
  const std::vector<std::string_view> want = {"a\u0301", "\r\n", "\u540D", "\U0001F1E8\U0001F1F3"};
  EXPECT_EQ(*clusters, want);
  // Comparing string views compares their characters, so only the pointer shows that the clusters
  // point into the text and not at a copy.
  EXPECT_EQ(clusters->front().data(), text.data());
}

TEST(Graphemes, RefuseMalformedText) {
  // In order: an overlong NUL, a stray continuation byte after good letters, the surrogate U+D800,
  // a sequence cut short, a value of 0x110000, a byte that UTF-8 never uses, and a whole character
  // followed by a lone lead byte. The literal around \xFF is split because the b would otherwise
  // be read as another hex digit.
  for (const std::string& text :
       {std::string("\xC0\x80"), std::string("ab\x80"), std::string("\xED\xA0\x80"),
        std::string("\xE5\x90"), std::string("\xF4\x90\x80\x80"),
        std::string("a\xFF"
                    "b"),
        std::string("\xE5\x90\x8D\xE5")}) {
    SCOPED_TRACE(text.size());
    EXPECT_FALSE(graphemes(text));
    EXPECT_FALSE(graphemeCount(text));
  }
}

TEST(UnicodeProperties, WhiteSpaceIsExactlyTheListedScalars) {
  for (uint32_t cp : {0x09u, 0x0Au, 0x0Bu, 0x0Cu, 0x0Du, 0x20u, 0x85u, 0xA0u, 0x1680u, 0x2000u,
                      0x2005u, 0x200Au, 0x2028u, 0x2029u, 0x202Fu, 0x205Fu, 0x3000u})
    EXPECT_TRUE(isWhiteSpace(cp)) << std::hex << cp;
  // Mostly neighbours of the listed values, plus invisible characters such as U+200B and U+FEFF
  // that lack the property.
  for (uint32_t cp : {0x00u, 0x08u, 0x0Eu, 0x1Fu, 0x21u, 0x84u, 0x86u, 0xA1u, 0x180Eu, 0x1FFFu,
                      0x200Bu, 0x200Du, 0x2027u, 0x202Au, 0x2060u, 0x3001u, 0xFEFFu, 0x110000u})
    EXPECT_FALSE(isWhiteSpace(cp)) << std::hex << cp;
  // Every space separator of the library's tables is white space, and so is
  // every line or paragraph separator.
  for (uint32_t cp = 0; cp <= 0x10FFFF; ++cp) {
    // The check runs one way, since tab and line feed are white space but have category Cc.
    const auto category = utf8proc_category(static_cast<utf8proc_int32_t>(cp));
    if (category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL ||
        category == UTF8PROC_CATEGORY_ZP) {
      EXPECT_TRUE(isWhiteSpace(cp)) << std::hex << cp;
    }
  }
}

TEST(UnicodeProperties, ControlAndFormatCategories) {
  for (uint32_t cp : {0x00u, 0x09u, 0x1Fu, 0x7Fu, 0x85u, 0x9Fu, 0xADu, 0x200Bu, 0x200Du, 0x202Eu,
                      0x2066u, 0xFEFFu, 0xE0001u})
    EXPECT_TRUE(isControlOrFormat(cp)) << std::hex << cp;
  // U+2028 is a line separator, U+E000 is private use and U+0378 is unassigned, none of them Cc or
  // Cf; the last two values lie past U+10FFFF.
  for (uint32_t cp : {0x20u, 0x61u, 0xA0u, 0x0301u, 0x3000u, 0x540Du, 0x2028u, 0xE000u, 0x0378u,
                      0x1F1E8u, 0x110000u, 0xFFFFFFFFu})
    EXPECT_FALSE(isControlOrFormat(cp)) << std::hex << cp;
}

}  // namespace
}  // namespace brisvale
