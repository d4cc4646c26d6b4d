/*
 * Draws the overlay onto a RecordingHost and checks the calls that arrive there, so geometry,
 * colours and order are tested without a real canvas. The helpers turn the flat call list back
 * into painted shapes and texts, which the tests then look up by rectangle or by wording. A test
 * usually builds a bare world, brings the editor into a state with sketch or a commit, and passes
 * it to drawn, which also checks that saves and restores balance. The operation codes and argument
 * positions of the host are written out as plain numbers, so a change to them has to be followed
 * here.
 */
#include "core/controller/editor_overlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/scene/stone_art.h"
#include "core/testing/recording_host.h"
#include "core/world/world_fixture.h"

namespace brisvale {
namespace {

// A shape sent to the host with the paint that consumed it.
struct Shape {
  int32_t op = 0;  // 16 rectangle, 17 ellipse, 18 rounded rectangle
  // The first six arguments as sent; for the rectangles x, y, width and height come first, and a
  // rounded one has its radius fifth.
  std::vector<double> args;
  // Stays absent for a shape that was only stroked, as stroke does for one that was only filled.
  std::optional<uint32_t> fill;
  std::optional<uint32_t> stroke;
  double fillAlpha = 0;
};

// One text call, with its position as sent to the host and its colour as 0xRRGGBB.
struct Text {
  std::string text;
  double x, y, size;
  uint32_t color;
  bool bold;
};

// Packs channels from 0 to 1 into 0xRRGGBB and ignores the alpha. Rounding matters: 207 / 255.0 *
// 255 may land just below 207, and a plain cast would then lose one.
uint32_t hexOf(const std::vector<double>& a) {
  const auto byte = [](double v) { return static_cast<uint32_t>(std::lround(v * 255)); };
  return byte(a[0]) << 16 | byte(a[1]) << 8 | byte(a[2]);
}

// Shapes wait in the list until a paint operation arrives and colours those still pending. Code 19
// fills and 20 strokes, and both use the path up. Code 21 is the fill half of a fill and stroke,
// so its shapes stay pending for the 20 that follows.
std::vector<Shape> shapesOf(const RecordingHost& host) {
  std::vector<Shape> shapes;
  size_t pending = 0;  // the first shape not yet painted
  for (const auto& call : host.calls) {
    if (call.name != "drawOp") continue;
    if (call.code == 16 || call.code == 17 || call.code == 18) {
      shapes.push_back({call.code, {call.args.begin(), call.args.begin() + 6}, {}, {}, 0});
    } else if (call.code == 19 || call.code == 21) {
      for (size_t i = pending; i < shapes.size(); ++i) {
        shapes[i].fill = hexOf(call.args);
        shapes[i].fillAlpha = call.args[3];
      }
      if (call.code == 19) pending = shapes.size();
    } else if (call.code == 20) {
      for (size_t i = pending; i < shapes.size(); ++i) shapes[i].stroke = hexOf(call.args);
      pending = shapes.size();
    }
  }
  return shapes;
}

// Doubles as a check: a text that is not centred or has a width limit fails whichever test reads
// it.
std::vector<Text> textsOf(const RecordingHost& host) {
  std::vector<Text> texts;
  for (const auto& call : host.calls)
    if (call.name == "text") {
      EXPECT_EQ(call.code, 26);    // centred
      EXPECT_EQ(call.args[5], 0);  // no width limit
      texts.push_back({std::string(call.bytes.begin(), call.bytes.end()), call.args[0],
                       call.args[1], call.args[2], static_cast<uint32_t>(call.args[3]),
                       call.args[4] != 0});
    }
  return texts;
}

// The first text with exactly this wording, or nothing if it was not drawn.
std::optional<Text> textNamed(const RecordingHost& host, const std::string& text) {
  for (const Text& t : textsOf(host))
    if (t.text == text) return t;
  return std::nullopt;
}

// The rounded rectangles with this rectangle.
std::vector<Shape> roundedAt(const RecordingHost& host, double x, double y, double w, double h) {
  // Exact comparison of doubles works because the tests build their numbers with the same
  // arithmetic as the drawing code. Matches come in drawing order.
  std::vector<Shape> found;
  for (const Shape& s : shapesOf(host))
    if (s.op == 18 && s.args[0] == x && s.args[1] == y && s.args[2] == w && s.args[3] == h)
      found.push_back(s);
  return found;
}

// Draws the overlay of the editor onto a fresh host.
RecordingHost drawn(Editor& editor, CGPoint point = {}) {
  // The default pointer lies on no slot, so nothing is hovered unless a test passes a point.
  RecordingHost host;
  CGContext context(host, editor.w.width, editor.w.height);
  drawEditorOverlay(context, Palette::init(editor, point));
  EXPECT_TRUE(context.saved().empty());
  // Code 0 saves and code 1 restores. Checking the depth at each step also catches a restore that
  // comes before its save, which a final count of zero would miss.
  int depth = 0;
  for (const auto& call : host.calls) {
    if (call.name != "drawOp") continue;
    if (call.code == 0) ++depth;
    if (call.code == 1) --depth;
    EXPECT_GE(depth, 0);
  }
  EXPECT_EQ(depth, 0);
  return host;
}

// Presses and drags without releasing, so the sketch stays pending; a test that wants a commit
// calls end afterwards.
void sketch(Editor& editor, Brush brush, double x0, double y0, double x1, double y1) {
  editor.tool = brush;
  editor.begin(x0, y0);
  editor.move(x1, y1);
}

// Colours are repeated as literals instead of taken from the palette or the drawing code, so an
// accidental change there shows up as a failure.
constexpr uint32_t ink = 0x224541;
constexpr uint32_t spent = 0xB4B7A7;

TEST(EditorOverlay, PanelSlotsAndTheirColours) {
  World w = bareWorld(1000, 600);
  // The drop brush is slot 2, which makes that slot the selected one below.
  Editor editor(w, Brush::drop);
  const Palette p = Palette::init(editor, {});
  const double bx = p.box.x;  // 217
  const double by = p.box.y;  // 509

  RecordingHost host = drawn(editor);
  // Panel, shadows and separator.
  const auto panel = roundedAt(host, bx, by, 566, 74);
  // The panel is painted twice at the same place: first a plain fill over its shadows, then a fill
  // with the outline.
  ASSERT_EQ(panel.size(), 2u);
  EXPECT_EQ(panel[0].fill, 0xFFFBEBu);
  EXPECT_FALSE(panel[0].stroke);
  EXPECT_EQ(panel[1].fill, 0xFFFBEBu);
  EXPECT_EQ(panel[1].stroke, 0x264640u);
  // Each layer is h wider on every side and 4 lower, and its corner radius grows along with it.
  for (int h = 1; h <= 6; ++h) {
    const auto shadow = roundedAt(host, bx - h, by - h - 4, 566 + 2 * h, 74 + 2 * h);
    ASSERT_EQ(shadow.size(), 1u) << h;
    EXPECT_EQ(shadow[0].fill, 0x0C2932u);
    EXPECT_EQ(shadow[0].fillAlpha, 0.035);
    EXPECT_EQ(shadow[0].args[4], 23 + h);
  }
  bool separator = false;
  for (const Shape& s : shapesOf(host))
    separator |= s.op == 16 && s.args[0] == bx + 334 && s.args[1] == by + 18 && s.args[2] == 1.5 &&
                 s.args[3] == 38 && s.fill == 0xDDDCC7u;
  EXPECT_TRUE(separator);

  // Labels in order, with undo and redo spent while their stacks are empty.
  const std::vector<std::string> labels = {"草地", "岩台", "落石", "移动", "擦除", "撤销", "重做"};
  // Neighbours are 64 apart, but undo follows erase by 77 to leave room for the separator.
  const std::vector<double> centres = {40.5, 104.5, 168.5, 232.5, 296.5, 373.5, 437.5};
  for (size_t k = 0; k < labels.size(); ++k) {
    const auto t = textNamed(host, labels[k]);
    ASSERT_TRUE(t) << labels[k];
    EXPECT_EQ(t->x, bx + centres[k]);
    // The labels sit 14 below the slots' middle line at 37: 37 - 14 = 23.
    EXPECT_EQ(t->y, by + 23);
    EXPECT_EQ(t->size, 12);
    EXPECT_TRUE(t->bold);
    EXPECT_EQ(t->color, k >= 5 ? spent : ink) << labels[k];
  }
  const auto done = textNamed(host, "完成");
  ASSERT_TRUE(done);
  EXPECT_EQ(done->x, bx + 514);
  EXPECT_EQ(done->y, by + 43);
  EXPECT_EQ(done->size, 15);
  EXPECT_EQ(done->color, 0xFFFBEAu);
  const auto esc = textNamed(host, "esc");
  ASSERT_TRUE(esc);
  EXPECT_EQ(esc->y, by + 26);
  EXPECT_EQ(esc->size, 11);
  EXPECT_EQ(esc->color, 0xC3ECDAu);

  // Slot backgrounds: the done button and the selected brush only.
  const auto slotFill = [&](const RecordingHost& h, int32_t k) -> std::optional<uint32_t> {
    // Absent means that no rounded rectangle covers exactly this slot, which is how a slot without
    // a background shows.
    const CGRect r = p.slot(k);
    const auto found = roundedAt(h, r.x, r.y, r.width, r.height);
    if (found.empty()) return std::nullopt;
    return found[0].fill;
  };
  EXPECT_EQ(slotFill(host, 7), 0x20584Eu);
  EXPECT_EQ(slotFill(host, 2), 0xC2EFD1u);
  EXPECT_EQ(roundedAt(host, p.slot(2).x, p.slot(2).y, 61, 56)[0].stroke, 0x348D71u);
  for (int32_t k : {0, 1, 3, 4, 5, 6}) EXPECT_FALSE(slotFill(host, k)) << k;

  // Hovering: done lightens, the selected brush keeps its colour, others show.
  const auto centre = [&](int32_t k) {
    const CGRect r = p.slot(k);
    return CGPoint{r.x + r.width / 2, r.y + r.height / 2};
  };
  EXPECT_EQ(slotFill(drawn(editor, centre(7)), 7), 0x34756Bu);
  EXPECT_EQ(slotFill(drawn(editor, centre(2)), 2), 0xC2EFD1u);
  EXPECT_EQ(slotFill(drawn(editor, centre(5)), 5), 0xEDEAD9u);
  // Half a unit left of the undo slot is still on the panel but outside the slot, so nothing
  // lights up.
  EXPECT_FALSE(slotFill(drawn(editor, {p.slot(5).x - 0.5, by + 30}), 5));

  // After one commit undo is live; after undoing it, redo is.
  sketch(editor, Brush::grass, 100, 300, 300, 300);
  // The release commits the ledge and clears the sketch. The undo stack then holds one change,
  // which the undo below moves to the redo stack.
  editor.end(300, 300);
  EXPECT_EQ(textNamed(drawn(editor), "撤销")->color, ink);
  EXPECT_EQ(textNamed(drawn(editor), "重做")->color, spent);
  editor.undo();
  EXPECT_EQ(textNamed(drawn(editor), "撤销")->color, spent);
  EXPECT_EQ(textNamed(drawn(editor), "重做")->color, ink);
}

TEST(EditorOverlay, GlyphColoursFollowTheHistory) {
  World w = bareWorld(1000, 600);
  Editor editor(w);
  // The glyphs are stroked in slot order (move, erase, undo, redo).
  const auto glyphStrokes = [](const RecordingHost& host) {
    // Code 20 carries its colour as arguments, so the stroke list alone tells which ink a glyph
    // got.
    std::vector<uint32_t> colours;
    for (const auto& call : host.calls)
      if (call.name == "drawOp" && call.code == 20) colours.push_back(hexOf(call.args));
    return colours;
  };
  std::vector<uint32_t> strokes = glyphStrokes(drawn(editor));
  // Panel outline, the selected brush's outline, four move arrows, the
  // eraser, undo, redo.
  ASSERT_EQ(strokes.size(), 9u);
  // Grass is the default brush, so slot 0 is outlined right after the panel and before the glyphs.
  EXPECT_EQ(strokes[1], 0x348D71u);
  EXPECT_EQ(strokes[7], spent);
  EXPECT_EQ(strokes[8], spent);
  // The ledge keeps clear of both screen edges. An entrance tag would add a stroke before the
  // panel's and shift the indices.
  sketch(editor, Brush::grass, 100, 300, 300, 300);
  editor.end(300, 300);
  strokes = glyphStrokes(drawn(editor));
  EXPECT_EQ(strokes[7], ink);
  EXPECT_EQ(strokes[8], spent);
  // Entries 2 to 5 are the move arrows and 6 is the eraser; their ink doesn't depend on the
  // history.
  for (int i = 2; i <= 6; ++i) EXPECT_EQ(strokes[i], ink) << i;
}

TEST(EditorOverlay, HintTextsAndBubbleWidths) {
  const auto bubbleOf = [](const RecordingHost& host, const Palette& p) -> std::optional<Shape> {
    // Looks for the bubble by height and vertical place, since its width and left edge are what
    // the test wants to measure.
    for (const Shape& s : shapesOf(host))
      if (s.op == 18 && s.args[1] == p.box.y - 37 && s.args[3] == 28) return s;
    return std::nullopt;
  };
  struct Case {
    const char* name;
    // Runs on a fresh world and editor, so a case can add ledges or stones before it sketches.
    std::function<void(World&, Editor&)> setUp;
    std::string hint;
  };
  const std::string grassHint = "横拖种草，接到屏幕边缘会有动物迁入。贴着地面画可修复草原";
  const std::vector<Case> cases = {
      {"no sketch, grass", [](World&, Editor&) {}, grassHint},
      {"no sketch, move", [](World&, Editor& e) { e.tool = Brush::move; },
       "拖动悬空平台，小动物会从失去支撑的地方掉下去"},
      {"valid ledge", [](World&, Editor& e) { sketch(e, Brush::grass, 100, 300, 300, 300); },
       grassHint},
      {"valid repair", [](World&, Editor& e) { sketch(e, Brush::grass, 100, 30, 300, 30); },
       "松手后，这段草地会恢复生机"},
      {"short repair", [](World&, Editor& e) { sketch(e, Brush::grass, 100, 30, 103, 30); },
       "再拉长一点，修复至少需要 4 点"},
      {"short ledge", [](World&, Editor& e) { sketch(e, Brush::grass, 100, 300, 130, 300); },
       "再拉长一点，平台至少需要 42 点"},
      {"blocked ledge",
       [](World& w, Editor& e) {
         // This ledge lies 30 above the stroke and across its middle. The stroke is 100 long, so
         // its refusal can't come from the length.
         addLedge(w, 150, 250, 330);
         sketch(e, Brush::grass, 100, 300, 200, 300);
       },
       "这里放不下，试试换个高度或移除旧平台"},
      {"full stones",
       [](World& w, Editor& e) {
         // The 36 stones stand from x = 20 to 20 + 25 * 35 = 895, so they all fit into the world's
         // width of 1000.
         for (int i = 0; i < 36; ++i) addStone(w, 20 + 25 * i, 500, 10);
         sketch(e, Brush::drop, 500, 300, 520, 300);
       },
       "落石已到上限，先擦除空中的石头"},
      {"erase on a ledge",
       [](World& w, Editor& e) {
         // The press hits this ledge, so the erase is valid and the bubble shows the brush's own
         // sentence instead of a refusal.
         addLedge(w, 150, 250, 300);
         sketch(e, Brush::erase, 200, 300, 200, 300);
       },
       "点击要移除的平台或落石，底部草原会保留"},
  };
  for (const Case& c : cases) {
    World w = bareWorld(1000, 600);
    Editor editor(w);
    c.setUp(w, editor);
    const Palette p = Palette::init(editor, {});
    const RecordingHost host = drawn(editor);
    const std::vector<Text> texts = textsOf(host);
    ASSERT_FALSE(texts.empty());
    const Text& last = texts.back();  // the bubble comes last
    EXPECT_EQ(last.text, c.hint) << c.name;
    EXPECT_EQ(last.x, p.box.x + 283);
    EXPECT_EQ(last.y, p.box.y - 23);
    EXPECT_EQ(last.size, 12);
    EXPECT_FALSE(last.bold);
    EXPECT_EQ(last.color, 0xFFFBE7u);
    const auto bubble = bubbleOf(host, p);
    ASSERT_TRUE(bubble) << c.name;
    EXPECT_EQ(bubble->fill, 0x173B3Cu);
    EXPECT_EQ(bubble->fillAlpha, 0.94);
    EXPECT_EQ(bubble->args[2], hintWidth(c.hint));
    // Half the width to the left of the panel's middle, so the bubble stays centred for any text.
    EXPECT_EQ(bubble->args[0], p.box.x + 283 - hintWidth(c.hint) / 2);
  }
  // 28 characters give 28 * 12.5 + 32 = 382, and the move hint's 22 give 307. Counting bytes would
  // fail on both.
  EXPECT_EQ(hintWidth(grassHint), 382);
  EXPECT_EQ(hintWidth(hint(Brush::move)), 307);
  EXPECT_EQ(hintWidth("esc"), 69.5);
}

TEST(EditorOverlay, EntranceTags) {
  const auto tags = [](const RecordingHost& host) {
    // Keeps the drawing order, in which the left tag comes before the right one; the comparison
    // with the expected list depends on it.
    std::vector<std::pair<std::string, double>> found;  // text, y
    for (const Text& t : textsOf(host))
      if (t.text == "迁入口  →" || t.text == "←  迁入口") found.push_back({t.text, t.y});
    return found;
  };
  using Tags = std::vector<std::pair<std::string, double>>;
  // The text sits 31 above the ledge, so a sketch at 300 puts it at 331.
  const Tags both = {{"迁入口  →", 331}, {"←  迁入口", 331}};
  struct Case {
    const char* name;
    std::function<void(World&, Editor&)> setUp;
    Tags expected;
  };
  const std::vector<Case> cases = {
      {"full-width grass sketch",
       [](World&, Editor& e) { sketch(e, Brush::grass, 0, 300, 1000, 300); }, both},
      {"as rock", [](World&, Editor& e) { sketch(e, Brush::stone, 0, 300, 1000, 300); }, {}},
      {"as a repair", [](World&, Editor& e) { sketch(e, Brush::grass, 0, 40, 1000, 40); }, {}},
      {"while invalid",
       [](World& w, Editor& e) {
         // The ledge 30 above the stroke makes it invalid, so the tags vanish although both ends
         // still reach the edges.
         addLedge(w, 400, 500, 330);
         sketch(e, Brush::grass, 0, 300, 1000, 300);
       },
       {}},
      {"left end only",
       [](World&, Editor& e) { sketch(e, Brush::grass, 10, 300, 500, 300); },
       {{"迁入口  →", 331}}},
      {"a moved grass ledge reaching the right edge",
       [](World& w, Editor& e) {
         // Dragged by 490 the ledge would cover 890 to 990. The expected tag shows that an end
         // this close counts as touching the edge.
         addLedge(w, 400, 500, 200);
         sketch(e, Brush::move, 450, 200, 940, 300);
       },
       {{"←  迁入口", 331}}},
      {"no sketch: a grass ledge on the left edge",
       [](World& w, Editor&) {
         addLedge(w, 0, 300, 250);
         // A rock ledge on the same edge adds no tag; the one expected belongs to the grass at
         // 250, with its text at 250 + 31 = 281.
         addLedge(w, 0, 300, 400, true);
       },
       {{"迁入口  →", 281}}},
      {"no sketch: sick grass at the edge",
       [](World& w, Editor&) { addLedge(w, 0, 300, 250).health[0] = 0.3; },
       {}},
      {"no sketch, another brush",
       [](World& w, Editor& e) {
         // The ledge itself would qualify, but standing tags are drawn only while the grass brush
         // is chosen.
         addLedge(w, 0, 300, 250);
         e.tool = Brush::stone;
       },
       {}},
  };
  for (const Case& c : cases) {
    World w = bareWorld(1000, 600);
    Editor editor(w);
    c.setUp(w, editor);
    const RecordingHost host = drawn(editor);
    EXPECT_EQ(tags(host), c.expected) << c.name;
    for (const auto& [text, y] : tags(host)) {
      const double centre = text == "迁入口  →" ? 49 : 951;
      // The box starts 19 above the ledge and the text 31 above it, hence the 12 between them.
      const auto box = roundedAt(host, centre - 44, y - 12, 88, 25);
      ASSERT_EQ(box.size(), 1u) << c.name;
      EXPECT_EQ(box[0].fill, 0x135E50u);
      EXPECT_EQ(box[0].fillAlpha, 0.97);
      EXPECT_EQ(box[0].stroke, 0xBDFFCBu);
      EXPECT_EQ(textNamed(host, text)->color, 0xEAFFDAu);
      EXPECT_EQ(textNamed(host, text)->x, centre);
    }
  }
}

TEST(EditorOverlay, LedgeSketchFrameHandlesAndPreview) {
  struct Case {
    const char* name;
    Brush brush;
    double x0, y0, x1, y1;
    // Expected for both the fill and the outline. The erase case wants the refusal colour although
    // the ledge was found.
    uint32_t frame;
    bool preview;
    // Place and size of the preview image; both are 0 in the cases without one, where they are not
    // read.
    double imageY, imageHeight;
  };
  const std::vector<Case> cases = {
      {"grass ledge", Brush::grass, 100, 300, 301, 300, 0x52DEAA, true, -40, 58},
      {"rock ledge", Brush::stone, 100, 300, 300, 300, 0xACB4EF, true, -40, 58},
      {"repair", Brush::grass, 100, 30, 300, 30, 0x52DEAA, true, -24, 42},
      {"30 long", Brush::grass, 100, 300, 130, 300, 0xFF796C, false, 0, 0},
      {"erase of a ledge", Brush::erase, 500, 200, 500, 200, 0xFF796C, false, 0, 0},
  };
  for (const Case& c : cases) {
    World w = bareWorld(1000, 600);
    // The erase case picks this ledge. It lies 100 below the strokes at 300, out of their way.
    addLedge(w, 450, 550, 200);
    Editor editor(w);
    sketch(editor, c.brush, c.x0, c.y0, c.x1, c.y1);
    ASSERT_TRUE(editor.sketch) << c.name;
    const Stroke s = *editor.sketch;
    const RecordingHost host = drawn(editor);

    // The same lower bound of 3 as in the drawing code, so the lookup would also find the frame of
    // a very short sketch.
    const auto frame = roundedAt(host, s.x, s.y - 23, std::max(s.end - s.x, 3.0), 29);
    ASSERT_EQ(frame.size(), 1u) << c.name;
    EXPECT_EQ(frame[0].fill, c.frame) << c.name;
    EXPECT_EQ(frame[0].fillAlpha, 0.13);
    EXPECT_EQ(frame[0].stroke, c.frame);
    for (const double at : {s.x, s.end}) {
      const auto handle = roundedAt(host, at - 4, s.y - 4, 8, 8);
      ASSERT_EQ(handle.size(), 1u) << c.name;
      EXPECT_EQ(handle[0].fill, 0xFFFCE3u);
      EXPECT_EQ(handle[0].stroke, ink);
    }

    // The first image is the preview when there is one (the brush tiles follow).
    const auto& first = *std::find_if(host.calls.begin(), host.calls.end(),
                                      [](const auto& call) { return call.name == "image"; });
    // A toolbar tile also starts at x = 0 but is 59 wide, which none of the sketches here is, so
    // the width tells the two apart.
    const bool isPreview = first.args[2] == 0 && first.args[4] == s.end - s.x;
    EXPECT_EQ(isPreview, c.preview) << c.name;
    if (c.preview) {
      // The image has one column for two units, rounded up, and half as many rows as its drawn
      // height: 58 / 2 = 29, or 42 / 2 = 21 for a repair.
      EXPECT_EQ(first.args[0], std::ceil((s.end - s.x) / 2)) << c.name;
      EXPECT_EQ(first.args[1], c.imageHeight / 2) << c.name;
      EXPECT_EQ(first.args[3], c.imageY) << c.name;
      EXPECT_EQ(first.args[5], c.imageHeight) << c.name;
      // Drawn at its place at 0.88 opacity.
      bool placed = false, faded = false;
      // Searches only the calls before the preview image, since a shift or fade set afterwards
      // would not affect it. Comparing addresses works because both references point into
      // host.calls.
      for (const auto& call : host.calls) {
        if (&call == &first) break;
        // Code 2 moves the origin and code 5 sets the opacity.
        placed |=
            call.name == "drawOp" && call.code == 2 && call.args[0] == s.x && call.args[1] == s.y;
        faded |= call.name == "drawOp" && call.code == 5 && call.args[0] == 0.88;
      }
      EXPECT_TRUE(placed && faded) << c.name;
    }
  }
}

TEST(EditorOverlay, StonePreviewFallsToTheSurfaceBelow) {
  World w = bareWorld(1000, 600);
  // Lies under the drop at x = 500, while the stone at 700 has nothing but the ground beneath it.
  // The two brushes thus cover both kinds of landing surface.
  addLedge(w, 400, 600, 200);
  addStone(w, 700, 450, 20);
  Editor editor(w);
  for (const Brush brush : {Brush::drop, Brush::erase}) {
    // An erase has to press on the stone that is there; a drop needs a free place above the ledge.
    const double x = brush == Brush::drop ? 500 : 700;
    sketch(editor, brush, x, 450, x + 30, 450);
    const Stroke s = *editor.sketch;
    ASSERT_GT(s.r, 0);
    const RecordingHost host = drawn(editor);
    std::vector<std::vector<double>> ops;  // the preview's canvas operations up to the ring
    for (const auto& call : host.calls) {
      if (call.name != "drawOp") continue;
      std::vector<double> op = {double(call.code)};
      // Four arguments are enough for the operations compared here; for a stroke they are its
      // colour and alpha.
      op.insert(op.end(), call.args.begin(), call.args.begin() + 4);
      ops.push_back(op);
    }
    // Measured from the stone's centre at 450: -250 down to the ledge and -426 down to the ground
    // at 24.
    const double d = (brush == Brush::drop ? 200 : 24) - 450;  // the ledge, or the ground
    // In order: save, move the origin, line width, dashes, the drop line and its stroke, dashes
    // off, the landing ellipse and its stroke. Setting a colour has no entry of its own, because
    // the colour travels with the stroke.
    const std::vector<std::vector<double>> head = {{0, 0, 0, 0, 0},
                                                   {2, s.x, s.y, 0, 0},
                                                   {6, 2, 0, 0, 0},
                                                   {9, 0, 5, 5, 0},
                                                   {11, 0, 0, 0, 0},
                                                   {12, 0, d, 0, 0},
                                                   {20, 1, 207 / 255.0, 130 / 255.0, 1},
                                                   {9, 0, 0, 0, 0},
                                                   {17, -s.r, d - 4, 2 * s.r, 8},
                                                   {20, 1, 207 / 255.0, 130 / 255.0, 1}};
    // Stops the test here if the list is too short, as the loop below would read past its end.
    ASSERT_GE(ops.size(), head.size());
    for (size_t i = 0; i < head.size(); ++i) EXPECT_EQ(ops[i], head[i]) << i;
    // The ring around the stone picture.
    bool ring = false;
    for (const Shape& sh : shapesOf(host))
      ring |= sh.op == 17 && sh.args[0] == -s.r - 3 && sh.args[2] == 2 * s.r + 6 &&
              sh.stroke == 0xFFDC79u;
    EXPECT_TRUE(ring);
    // No frame, handles or tags.
    EXPECT_TRUE(roundedAt(host, s.x - 4, s.y - 4, 8, 8).empty());
    // Drops the press and the sketch, so the next brush starts from a clean editor.
    editor.cancel();
  }
}

TEST(EditorOverlay, StonePreviewShowsTheStoneItStandsFor) {
  World w = bareWorld(1000, 600);
  const int32_t erased = addStone(w, 700, 450, 20).id;
  // The next id's stone looks different from the one in the world.
  while (TerrainArt::stoneFacetVariant(w.count + 1) == TerrainArt::stoneFacetVariant(erased))
    ++w.count;
  // Made after the count has settled, so the previews below use the id that was searched for.
  Editor editor(w);
  const auto pictureOf = [&](Brush brush, double x) {
    // The drag of 20 gives the dropped stone a radius of 20, equal to that of the stone in the
    // world and of the one in drawnAlone. The pictures can then differ by id alone.
    sketch(editor, brush, x, 450, x + 20, 450);
    const RecordingHost host = drawn(editor);
    editor.cancel();
    // The preview comes before the toolbar, so the first image is the stone and not a brush tile.
    for (const auto& call : host.calls)
      if (call.name == "image") return call.bytes;
    // No image at all yields an empty picture, which cannot equal a drawn stone.
    return std::vector<uint8_t>{};
  };
  const auto drawnAlone = [](int32_t id) {
    RecordingHost host;
    CGContext context(host, 100, 100);
    TerrainArt::drawStone(context, 20, id);
    return host.calls[1].bytes;
  };
  EXPECT_EQ(pictureOf(Brush::erase, 700), drawnAlone(erased));
  // The sketches were cancelled, not committed, so the count is unchanged and count + 1 is still
  // the id that the drop preview used.
  EXPECT_EQ(pictureOf(Brush::drop, 500), drawnAlone(w.count + 1));
  // Without this the two checks above could pass even if the preview ignored the id.
  EXPECT_NE(drawnAlone(erased), drawnAlone(w.count + 1));
}

}  // namespace
}  // namespace brisvale
