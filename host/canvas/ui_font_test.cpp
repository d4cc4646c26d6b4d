/*
 * Checks the embedded faces against the coverage table and the editor's texts, then UiFont's
 * advances and outlines and the UTF-8 decoder they rely on. The editor test draws the real overlay
 * into a recording host and reads the texts back from the recorded calls, so a label with an
 * uncovered character fails here. A face that could not be loaded is null: the first test asserts
 * both, while the advance and outline tests dereference them directly.
 */
#include "host/canvas/ui_font.h"

#include <gtest/gtest.h>

#include <functional>
#include <string_view>
#include <vector>

#include "core/controller/editor_overlay.h"
#include "core/support/utf8.h"
#include "core/testing/recording_host.h"
#include "core/world/world_fixture.h"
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
  // Samples from outside the table: the no-break space, an ideograph and an emoji beyond the
  // 16-bit range.
  for (uint32_t cp : {0x00A0u, 0x4E01u, 0x1F600u}) {
    EXPECT_FALSE(fontCovers(cp)) << std::hex << cp;
    EXPECT_FALSE(fonts.regular->hasGlyph(cp)) << std::hex << cp;
  }
  EXPECT_EQ(&uiFonts(), &fonts);  // parsed once
}

// Every text the editor overlay can show, gathered from overlays drawn in each
// of its states, is in the embedded faces (no fallback face mid-toolbar).
TEST(UiFonts, CoverEveryTextOfTheEditor) {
  const auto press = [](Brush brush, double x0, double y0, double x1, double y1) {
    // Captured by value, because the returned function runs after press has returned. The stroke
    // is begun and moved but not ended, so the overlay is drawn in mid-drag.
    return [=](World&, Editor& e) {
      e.tool = brush;
      e.begin(x0, y0);
      e.move(x1, y1);
    };
  };
  std::vector<std::function<void(World&, Editor&)>> states = {
      press(Brush::grass, 0, 300, 1000, 300),   // with both entrance tags
      press(Brush::grass, 100, 30, 300, 30),    // repair
      press(Brush::grass, 100, 30, 102, 30),    // short repair
      press(Brush::grass, 100, 300, 120, 300),  // short ledge
      [](World& w, Editor& e) {                 // no room
        addLedge(w, 100, 300, 320);
        e.begin(100, 300);
        e.move(300, 300);
      },
      [](World& w, Editor& e) {  // no more stones
        // The stones stand at x 20, 45 and so on up to 895, within the 1000-wide world.
        for (int i = 0; i < 36; ++i) addStone(w, 20 + 25 * i, 500, 10);
        e.tool = Brush::drop;
        e.begin(500, 300);
      },
  };
  // Each brush is also drawn idle, selected with no stroke begun.
  for (const Brush brush : allBrushes)
    states.push_back([brush](World&, Editor& e) { e.tool = brush; });
  for (const auto& setUp : states) {
    // A fresh world and editor for each state, so that no ledge, stone or stroke carries over.
    World w = bareWorld(1000, 600);
    Editor editor(w);
    setUp(w, editor);
    RecordingHost host;
    CGContext context(host, 1000, 600);
    drawEditorOverlay(context, Palette::init(editor, {}));
    for (const auto& call : host.calls) {
      if (call.name != "text") continue;
      const std::string_view text(reinterpret_cast<const char*>(call.bytes.data()),
                                  call.bytes.size());
      // The outer check fails on malformed UTF-8, the inner one on a character without coverage.
      EXPECT_TRUE(forEachCodePoint(text, [&](uint32_t cp) {
        EXPECT_TRUE(fontCovers(cp)) << std::hex << cp << " in " << text;
      }));
    }
  }
}

TEST(UiFonts, AdvanceScalesWithTheEmSizeWithoutKerning) {
  const UiFont& font = *uiFonts().regular;
  const double a = font.advance("A", 20), v = font.advance("V", 20);
  EXPECT_GT(a, 5);
  EXPECT_LT(a, 20);
  // Kerning would usually pull A and V together and make the pair narrower than this sum.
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
    // A close segment carries no point; its x and y are just the default 0.
    if (s.kind == GlyphSegment::Kind::close) continue;
    // At size 100 an ideograph advances by 100, so x gets 1 unit of slack on either side. Only end
    // points are checked, not curve controls.
    EXPECT_GE(s.x, -1);
    EXPECT_LE(s.x, 101);
    EXPECT_LE(s.y, 15);   // little below the baseline (y down)
    EXPECT_GE(s.y, -90);  // and not above the em box
  }
}

TEST(Utf8, DecodesWellFormedTextAndRefusesTheRest) {
  std::vector<uint32_t> seen;
  // One code point of each encoded length, from one byte to four.
  EXPECT_TRUE(forEachCodePoint("a\xC2\xB0\xE9\xBE\x99\xF0\x9F\x98\x80",
                               [&](uint32_t cp) { seen.push_back(cp); }));
  EXPECT_EQ(seen, (std::vector<uint32_t>{'a', 0xB0, 0x9F99, 0x1F600}));
  // In order: an overlong form, a surrogate, a truncated sequence, a byte that UTF-8 never uses,
  // and a stray continuation byte after valid text.
  const char* bad[] = {"\xC0\xAF", "\xED\xA0\x80", "\xE9\xBE", "\xFF", "ok\x80"};
  for (const char* text : bad) EXPECT_FALSE(forEachCodePoint(text, [](uint32_t) {})) << text;
}

}  // namespace
}  // namespace brisvale
