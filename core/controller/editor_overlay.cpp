/*
 * Paints the editor's layer from back to front: the pending sketch, or the entrance tags while the
 * grass brush has no sketch, then the panel, its slots and the hint bubble, so the toolbar covers
 * whatever reaches under it. The picture is worked out afresh on each call from the Palette and
 * from the Editor and World behind it; nothing is kept between calls. The helpers share one
 * context, so those that move the origin, scale or fade do it between saveGState and
 * restoreGState. Heights grow upwards.
 */
#include "core/controller/editor_overlay.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "core/controller/tool_glyph.h"
#include "core/draw/image.h"
#include "core/draw/line_dash.h"
#include "core/draw/path.h"
#include "core/draw/pixel_buffer.h"
#include "core/draw/text.h"
#include "core/scene/rock_strip.h"
#include "core/scene/sod_strip.h"
#include "core/scene/stone_art.h"
#include "core/scene/terrain_noise.h"
#include "core/support/checked.h"
#include "core/support/utf8.h"

namespace brisvale {

namespace {

constexpr uint32_t grassFrame = 0x52DEAA;
constexpr uint32_t rockFrame = 0xACB4EF;
// The starting colour in drawLedgeSketch, so a valid erase is framed in it too, not just a refused
// sketch.
constexpr uint32_t refusedFrame = 0xFF796C;
constexpr uint32_t spentInk = 0xB4B7A7;  // undo or redo with nothing to do
// Spreads the small, neighbouring ids of the tile previews into distant seeds; the unsigned
// product simply wraps when it overflows.
constexpr uint64_t seedStep = 0x9E3779B97F4A7C15ull;
constexpr int32_t tileBaseline = 8;

// Leaves its fill colour set in the context, unlike outlineRounded, which puts back what it
// changes.
void fillRounded(CGContext& c, CGRect rect, double radius, CGColor fill) {
  c.setFillColor(fill);
  c.addPath(CGMutablePath::roundedRect(rect, radius, radius));
  c.fillPath();
}

void outlineRounded(CGContext& c, CGRect rect, double radius, CGColor fill, CGColor line,
                    double width) {
  c.saveGState();
  c.setLineWidth(width);
  c.setFillColor(fill);
  c.setStrokeColor(line);
  c.addPath(CGMutablePath::roundedRect(rect, radius, radius));
  c.fillStrokePath();
  c.restoreGState();
}

void centredText(CGContext& c, std::string_view text, double x, double y, double size,
                 uint32_t color, bool bold) {
  drawString(c, text, x, y, size, color, bold, TextAlign::center, 0);
}

// The id the next drop or ledge will get, wide enough for the last id.
int64_t nextId(const World& w) { return static_cast<int64_t>(w.count) + 1; }

void drawStonePreview(CGContext& c, const Palette& palette, const Stroke& s) {
  World& w = palette.editor.w;
  c.saveGState();
  c.translateBy(s.x, s.y);
  // Height of the resting surface relative to the stone's centre, negative below it: a centre at
  // 450 over a ledge at 200 gives -250.
  const double d = w.stoneRest(s.x, s.y, s.r).ledge.y - s.y;

  c.setStrokeColor(CGColor::fromHex(0xFFCF82));
  c.setLineWidth(2);
  constexpr std::array<double, 2> dashes = {5, 5};
  setLineDash(c, 0, dashes);
  c.drawOp(DrawOp::moveTo, 0, 0);
  c.drawOp(DrawOp::lineTo, 0, d);
  c.strokePath();
  // Back to a solid line, or the landing ellipse and the ring would be dashed as well.
  setLineDash(c, 0, {});
  c.addEllipse({-s.r, d - 4, 2 * s.r, 8});
  c.strokePath();

  // An erase shows the stone it picked; a drop the look of the stone it will
  // make. Ids past the 32-bit range cannot be committed, so the last one stands in.
  const int64_t id = s.selected ? *s.selected : nextId(w);
  TerrainArt::drawStone(
      c, s.r, static_cast<int32_t>(std::min<int64_t>(id, std::numeric_limits<int32_t>::max())));

  // The ring clears the stone by 3 all round: a radius of 30 gives a circle 66 across.
  c.setStrokeColor(CGColor::fromHex(0xFFDC79));
  c.addEllipse({-s.r - 3, -s.r - 3, 2 * s.r + 6, 2 * s.r + 6});
  c.strokePath();
  c.restoreGState();
}

// The tile of the ledge the sketch will make, painted afresh.
void drawTilePreview(CGContext& c, const World& w, const Stroke& s) {
  c.saveGState();
  c.translateBy(s.x, s.y);
  c.setAlpha(0.88);
  const double span = s.end - s.x;
  // An empty or non-finite span has no column count to convert, so the tile is left out and the
  // state is still restored below.
  if (span > 0 && std::isfinite(span)) {
    // One pixel covers two units. An odd span rounds up, so 201 gives 101 columns, which drawImage
    // squeezes back into 201.
    const int32_t columns = toInt32(std::ceil(span / 2));
    // Both kinds end 18 above the sketch's height: 21 rows from -24 and 29 rows from -40. A repair
    // just lacks the lowest 16 units.
    const int32_t rows = s.repair ? 21 : 29;
    PixelBuffer buffer(columns, rows, tileBaseline);
    // The next id stays the same until something is committed, so the texture doesn't flicker
    // while the pointer drags.
    const uint64_t seed = static_cast<uint64_t>(std::llabs(nextId(w))) * seedStep;
    if (s.rock) {
      TerrainArt::paintRockStrip(buffer, seed, s.repair);
    } else {
      constexpr std::array<double, 1> full = {1};
      // Time advances in quarter steps, which holds the grass still in between: 10.6 becomes
      // floor(42.4) / 4 = 10.5.
      TerrainArt::paintSod(buffer, seed, s.repair, full, full, std::floor(4 * w.now) / 4);
    }
    const CGImage image = CGImage::fromPixels(buffer.width, buffer.height, buffer.pixels);
    if (image.bytes) {
      c.saveGState();
      c.drawImage(image, {0, s.repair ? -24.0 : -40.0, span, 2.0 * rows});
      c.restoreGState();
    }
  }
  c.restoreGState();
}

void drawLedgeSketch(CGContext& c, const Palette& palette, const Stroke& s) {
  const World& w = palette.editor.w;
  uint32_t frame = refusedFrame;
  if (s.valid && s.brush != Brush::erase) {
    drawTilePreview(c, w, s);
    frame = s.rock ? rockFrame : grassFrame;
  }
  // The minimum width of 3 keeps the frame visible when press and pointer share one x.
  outlineRounded(c, {s.x, s.y - 23, std::max(s.end - s.x, 3.0), 29}, 6,
                 CGColor::fromHex(frame, 0.13), CGColor::fromHex(frame), 2);
  for (const double at : {s.x, s.end})
    outlineRounded(c, {at - 4, s.y - 4, 8, 8}, 4, CGColor::fromHex(0xFFFCE3),
                   CGColor::fromHex(palette.ink), 1);

  // Tags announce entrances that the release would open, hence valid new or moved grass only. The
  // exact comparisons rely on the stroke's ends lying exactly on the edge, not merely near it.
  if (s.valid && !s.rock && !s.repair && s.brush != Brush::erase) {
    if (s.x == 0) drawEntranceTag(c, Side::left, s.y, palette);
    if (s.end == w.width) drawEntranceTag(c, Side::right, s.y, palette);
  }
}

// The entrances that the grass ledges open now.
void drawLedgeTags(CGContext& c, const Palette& palette) {
  const World& w = palette.editor.w;
  for (const auto& ledge : w.ledges) {
    // The ground has id 0 and spans the whole width, so it must not count as an entrance; rock
    // opens none.
    if (ledge->id == 0 || ledge->rock) continue;
    for (const Side side : {Side::left, Side::right})
      if (ledge->touchesScreenEdge(side, w.width)) drawEntranceTag(c, side, ledge->y, palette);
  }
}

void drawPanel(CGContext& c, const Palette& palette) {
  const CGRect b = palette.box;
  c.saveGState();
  // Six faint layers add up to a soft shadow, darkest next to the panel. The shift of 4 pushes it
  // downwards: the widest layer reaches 10 below the panel but 2 above it.
  for (int h = 1; h <= 6; ++h)
    fillRounded(c, {b.x - h, b.y - h - 4, b.width + 2 * h, b.height + 2 * h}, 23 + h,
                CGColor::fromHex(0x0C2932, 0.035));
  fillRounded(c, b, 23, CGColor::fromHex(0xFFFBEB));
  c.restoreGState();
  outlineRounded(c, b, 23, CGColor::fromHex(0xFFFBEB), CGColor::fromHex(0x264640), 2);

  c.setFillColor(CGColor::fromHex(0xDDDCC7));
  // The separator stands between the erase slot, centred at 296.5, and the undo slot, centred at
  // 373.5.
  c.addRect({b.x + 334, b.y + 18, 1.5, 38});
  c.fillPath();
}

// A toolbar button's tile glyph: a small grass or rock strip.
void drawTileGlyph(CGContext& c, bool rock) {
  PixelBuffer buffer(30, 29, tileBaseline);
  if (rock) {
    // Fixed seeds, and time 0 for the grass, keep the button's picture the same in every frame.
    TerrainArt::paintRockStrip(buffer, TerrainArt::artSeed(2), false);
  } else {
    constexpr std::array<double, 1> full = {1};
    TerrainArt::paintSod(buffer, TerrainArt::artSeed(1), false, full, full, 0);
  }
  const CGImage image = CGImage::fromPixels(buffer.width, buffer.height, buffer.pixels);
  if (!image.bytes) return;
  c.saveGState();
  c.drawImage(image, {0, -40, 59, 58});
  c.restoreGState();
}

// Slots 0 to 4 carry the Brush values in order, 5 is undo, 6 redo and 7 done. Reordering Brush
// therefore changes labels, glyphs and the highlighted slot.
void drawSlot(CGContext& c, const Palette& palette, int32_t k) {
  const Editor& editor = palette.editor;
  const CGRect rect = palette.slot(k);
  const double cx = rect.x + rect.width / 2;
  const double my = palette.box.y + 37;
  const bool hovered = holds(rect, palette.point);

  // The order ranks the backgrounds: done has its own pair of colours, and the selected brush
  // keeps its highlight under the pointer.
  if (k == 7)
    fillRounded(c, rect, 15, CGColor::fromHex(hovered ? 0x34756B : 0x20584E));
  else if (k == static_cast<int32_t>(editor.tool))
    outlineRounded(c, rect, 15, CGColor::fromHex(0xC2EFD1), CGColor::fromHex(0x348D71), 1.5);
  else if (hovered)
    fillRounded(c, rect, 15, CGColor::fromHex(0xEDEAD9));

  if (k == 7) {
    centredText(c, "完成", cx, my + 6, 15, 0xFFFBEA, true);
    centredText(c, "esc", cx, my - 11, 11, 0xC3ECDA, true);
    return;
  }

  uint32_t ink = palette.ink;
  if ((k == 5 && editor.undoStack.empty()) || (k == 6 && editor.redoStack.empty())) ink = spentInk;
  c.saveGState();
  if (k <= 1) {
    // The glyph is 59 wide and is scaled by 0.61 to about 36, so a shift of 18 centres it.
    c.translateBy(cx - 18, my + 14);
    c.scaleBy(0.61, 0.61);
    drawTileGlyph(c, k == 1);
  } else {
    c.translateBy(cx, my + 9);
    if (k == 2)
      TerrainArt::drawStone(c, 11, 10);
    else
      drawToolGlyph(c, ink, k);
  }
  c.restoreGState();

  const std::string_view text = k <= 4 ? label(static_cast<Brush>(k)) : k == 5 ? "撤销" : "重做";
  centredText(c, text, cx, my - 14, 12, ink, true);
}

void drawHint(CGContext& c, const Palette& palette) {
  const std::string_view text = editorHint(palette.editor);
  const double wb = hintWidth(text);
  const CGRect b = palette.box;
  // 283 is half the panel's width of 566, so the bubble grows evenly to both sides as the text
  // gets longer.
  fillRounded(c, {b.x + 283 - wb / 2, b.y - 37, wb, 28}, 14, CGColor::fromHex(0x173B3C, 0.94));
  centredText(c, text, b.x + 283, b.y - 23, 12, 0xFFFBE7, false);
}

}  // namespace

// The first matching reason wins. A refused repair has to be caught before the test against 42,
// since a repair 3 long would match that as well and be told the platform's minimum.
std::string_view editorHint(const Editor& editor) {
  if (!editor.sketch) return hint(editor.tool);
  const Stroke& s = *editor.sketch;
  if (s.valid) return s.repair ? "松手后，这段草地会恢复生机" : hint(editor.tool);
  if (s.repair) return "再拉长一点，修复至少需要 4 点";
  if (s.brush == Brush::drop) return "落石已到上限，先擦除空中的石头";
  if (s.end - s.x < 42) return "再拉长一点，平台至少需要 42 点";
  return "这里放不下，试试换个高度或移除旧平台";
}

double hintWidth(std::string_view text) {
  // Counts code points, not bytes: a Chinese character takes three bytes in UTF-8 and would make
  // the bubble far too wide.
  size_t characters = 0;
  forEachCodePoint(text, [&characters](uint32_t) { ++characters; });
  return static_cast<double>(characters) * 12.5 + 32;
}

void drawEntranceTag(CGContext& context, Side side, double y, const Palette& palette) {
  // With the centre 49 from the edge and a width of 88, the tag keeps a gap of 5 to the screen's
  // side.
  const double c = side == Side::left ? 49 : palette.editor.w.width - 49;
  outlineRounded(context, {c - 44, y + 19, 88, 25}, 12, CGColor::fromHex(0x135E50, 0.97),
                 CGColor::fromHex(0xBDFFCB), 1);
  centredText(context, side == Side::left ? "迁入口  →" : "←  迁入口", c, y + 31, 12, 0xEAFFDA,
              true);
}

void drawEditorOverlay(CGContext& context, const Palette& palette) {
  const Editor& editor = palette.editor;
  if (editor.sketch) {
    // The radius decides, not the brush, because an erase can pick either a stone or a ledge.
    if (editor.sketch->r > 0)
      drawStonePreview(context, palette, *editor.sketch);
    else
      drawLedgeSketch(context, palette, *editor.sketch);
  } else if (editor.tool == Brush::grass) {
    drawLedgeTags(context, palette);
  }
  drawPanel(context, palette);
  for (int32_t k = 0; k < Palette::slotCount; ++k) drawSlot(context, palette, k);
  drawHint(context, palette);
}

}  // namespace brisvale
