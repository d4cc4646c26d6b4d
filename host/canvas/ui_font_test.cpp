#include "host/canvas/ui_font.h"

#include <gtest/gtest.h>

#include "core/support/utf8.h"
#include "host/canvas/font_coverage.h"
#include "host/canvas/ui_fonts.h"

namespace brisvale {
namespace {

TEST(UiFonts, BothFacesHoldEveryCoveredCodePointAndNoOther) {
  const UiFonts& fonts = uiFonts();
  ASSERT_NE(fonts.regular, nullptr);
  ASSERT_NE(fonts.bold, nullptr);
  for (uint32_t cp : kFontCoverage) {
    EXPECT_TRUE(fonts.regular->hasGlyph(cp)) << std::hex << cp;
    EXPECT_TRUE(fonts.bold->hasGlyph(cp)) << std::hex << cp;
  }
  for (uint32_t cp : {0x00A0u, 0x4E01u, 0x1F600u}) {
    EXPECT_FALSE(fontCovers(cp)) << std::hex << cp;
    EXPECT_FALSE(fonts.regular->hasGlyph(cp)) << std::hex << cp;
  }
  EXPECT_EQ(&uiFonts(), &fonts);  // parsed once
}

TEST(UiFonts, AdvanceScalesWithTheEmSizeWithoutKerning) {
  const UiFont& font = *uiFonts().regular;
  const double a = font.advance("A", 20), v = font.advance("V", 20);
  EXPECT_GT(a, 5);
  EXPECT_LT(a, 20);
  EXPECT_DOUBLE_EQ(font.advance("AV", 20), a + v);
  EXPECT_NEAR(font.advance("AV", 40), 2 * (a + v), 1e-9);
  // CJK ideographs are a full em wide.
  EXPECT_NEAR(font.advance("龙", 20), 20, 1e-4);
  EXPECT_EQ(font.advance("", 20), 0);
}

TEST(UiFonts, OutlinesAreClosedContoursInsideTheAdvance) {
  const UiFont& font = *uiFonts().bold;
  const auto path = font.outline("口", 100);
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.front().kind, GlyphSegment::Kind::move);
  EXPECT_EQ(path.back().kind, GlyphSegment::Kind::close);
  for (const GlyphSegment& s : path) {
    if (s.kind == GlyphSegment::Kind::close) continue;
    EXPECT_GE(s.x, -1);
    EXPECT_LE(s.x, 101);
    EXPECT_LE(s.y, 15);   // little below the baseline (y down)
    EXPECT_GE(s.y, -90);  // and not above the em box
  }
}

TEST(Utf8, DecodesWellFormedTextAndRefusesTheRest) {
  std::vector<uint32_t> seen;
  EXPECT_TRUE(forEachCodePoint("a\xC2\xB0\xE9\xBE\x99\xF0\x9F\x98\x80",
                               [&](uint32_t cp) { seen.push_back(cp); }));
  EXPECT_EQ(seen, (std::vector<uint32_t>{'a', 0xB0, 0x9F99, 0x1F600}));
  const char* bad[] = {"\xC0\xAF", "\xED\xA0\x80", "\xE9\xBE", "\xFF", "ok\x80"};
  for (const char* text : bad) EXPECT_FALSE(forEachCodePoint(text, [](uint32_t) {})) << text;
}

}  // namespace
}  // namespace brisvale
