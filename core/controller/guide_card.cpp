/*
 * Draws the guide card: a scenic header, a close button, three tabs, the selected page's lessons
 * and a footer band. drawGuideCard picks a theme from the flags and clips to the card, then paints
 * from back to front through helpers that work about a translated origin. Coordinates are fixed
 * for a card 552 wide and 530 high, with y growing upward. Of the controller's state only page and
 * guideHover are read, and animal times and ground seeds are constants.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/art/draw_figure.h"
#include "core/art/egg_art.h"
#include "core/art/sprite_frame.h"
#include "core/controller/card_drawing.h"
#include "core/controller/gorsel.h"
#include "core/controller/lesson_pages.h"
#include "core/controller/tool_glyph.h"
#include "core/draw/image.h"
#include "core/draw/pixel_buffer.h"
#include "core/draw/text.h"
#include "core/scene/rock_strip.h"
#include "core/scene/sod_strip.h"
#include "core/scene/stone_art.h"
#include "core/support/checked.h"

namespace brisvale {

namespace {

// Colours are 0xRRGGBB. The table below fills the fields by position, so a field added or moved
// here must change in both rows.
struct GuideTheme {
  uint32_t cardFill;  // also the close disc
  uint32_t border;
  uint32_t skyTop;
  uint32_t skyBottom;
  uint32_t backHills;
  uint32_t frontHills;
  double cloudAlpha;  // of white
  uint32_t spacedTitle;
  uint32_t heading;
  uint32_t ink;  // close cross and lesson titles
  uint32_t separator;
  uint32_t accent;  // selected tab, its underline, badge numbers, glyphs, footers
  uint32_t muted;   // other tabs, lesson lines, the quiet footer
  uint32_t tile;    // tab hover, icon tiles, key badges, footer band
};

// Light, then dark.
static const std::array<GuideTheme, 2> guideThemes = {{
    {0xFFFDF7, 0xBACCC1, 0x9EDDF0, 0xFFF6CC, 0x95D3B7, 0x61B697, 0.72, 0x2B6761, 0x193E3A, 0x193E3A,
     0xE4E8DE, 0x11745E, 0x526763, 0xE9F4EC},
    {0x18292F, 0x4C6469, 0x234064, 0x48888C, 0x376573, 0x26545C, 0.24, 0xB9E8DA, 0xFFF9E1, 0xF4F8F3,
     0x34474C, 0x7BE0C6, 0xC0D1D1, 0x2A4247},
}};

constexpr uint32_t white = 0xFFFFFF;
// Fixed seeds give the same ground on each render, which the test comparing two renders relies on.
constexpr uint64_t headerGroundSeed = 0x8A8043BCEABA8A76ull;
constexpr uint64_t iconGroundSeed = 0x9E3779B97F4A7C15ull;

// Three stacked bars of a cloud, widest at the bottom, from its lower left.
void drawCloud(CGContext& c, double x, double y, CGColor color) {
  fillRect(c, {x, y, 59, 5}, color);
  fillRect(c, {x + 9, y + 5, 36, 5}, color);
  fillRect(c, {x + 18, y + 10, 17, 5}, color);
}

void drawStrip(CGContext& c, const PixelBuffer& strip, CGRect rect) {
  c.drawImage(CGImage::fromPixels(strip.width, strip.height, strip.pixels), rect);
}

// The rectangle is centred on x 0 with its bottom at y 0, so callers translate to the point where
// the animal stands.
void drawSprite(CGContext& c, Species species, double time, double phase) {
  c.drawImage(FaunaArt::spriteFrame(species, Pose::idle, time, phase, 0), {-40, 0, 80, 60});
}

FaunaArt::Figure guideFigure(CGContext& c, Species species, Pose pose, double clock) {
  return FaunaArt::Figure{.ctx = c,
                          .species = species,
                          .pose = pose,
                          .clock = clock,
                          .wing = 1,
                          .palette = FaunaArt::speciesPalette(species)};
}

void drawTile(CGContext& c, const GuideTheme& theme) {
  fillRoundedRect(c, {-20, -20, 40, 40}, 13, CGColor::fromHex(theme.tile));
}

// A lesson's icon about the row origin.
void drawIcon(CGContext& c, Picture icon, const GuideTheme& theme) {
  // Several branches move or scale the context and leave it that way, so the caller has to save
  // and restore the state around each icon.
  switch (icon) {
    case Picture::dragon:
    case Picture::wings:
      c.translateBy(0, -19);
      c.scaleBy(0.54, 0.54);
      FaunaArt::drawFigure(guideFigure(
          c, icon == Picture::dragon ? Species::dragon : Species::rabbit, Pose::idle, 1));
      break;
    case Picture::grass:
    case Picture::rock: {
      // The 58 unit square shrinks to 46.4 and spans x -23 to 23.4 and y -24 to 22.4, which
      // roughly centres it on the row origin.
      c.translateBy(-23, 8);
      c.scaleBy(0.8, 0.8);
      PixelBuffer piece(29, 29, 8);
      if (icon == Picture::rock) {
        TerrainArt::paintRockStrip(piece, iconGroundSeed, false);
      } else {
        const double cells[] = {1};
        TerrainArt::paintSod(piece, iconGroundSeed, false, cells, cells, 0);
      }
      drawStrip(c, piece, {0, -40, 58, 58});
      break;
    }
    case Picture::arrival:
    case Picture::hunt:
      c.translateBy(0, -16);
      drawSprite(c, icon == Picture::arrival ? Species::rabbit : Species::fox, 1, 0);
      break;
    case Picture::profile:
      drawTile(c, theme);
      c.setFillColor(CGColor::fromHex(0xEF8272));
      // A heart: from the tip at the bottom one curve climbs the left side to the notch, and its
      // mirror image returns down the right.
      c.move({0, -10});
      c.drawOp(DrawOp::cubicTo, -24, 6, -6, 15, 0, 6);
      c.drawOp(DrawOp::cubicTo, 6, 15, 24, 6, 0, -10);
      c.closePath();
      c.fillPath();
      break;
    case Picture::stone:
      TerrainArt::drawStone(c, 17, 4);
      break;
    case Picture::move:
    case Picture::erase:
      drawTile(c, theme);
      c.saveGState();
      drawToolGlyph(c, theme.accent, icon == Picture::move ? 3 : 4);
      c.restoreGState();
      break;
    case Picture::egg:
      c.translateBy(0, -19);
      c.scaleBy(0.7, 0.7);
      FaunaArt::drawEgg(c, 1, 0.62);
      break;
  }
}

// Works in a frame whose origin is the header's lower left corner; 392 + 138 = 530 is the top of
// the card. The last restore drops both this frame and the clip, so the caller is back in card
// coordinates.
void drawHeader(CGContext& c, const GuideTheme& theme) {
  c.saveGState();
  c.translateBy(0, 392);
  c.addRect({0, 0, 552, 138});
  c.clip();
  const auto sky = CGGradient::fromColors(
      {CGColor::fromHex(theme.skyTop), CGColor::fromHex(theme.skyBottom)}, {0, 1});
  c.drawLinearGradient(*sky, {0, 138}, {0, 0});
  fillEllipse(c, {270, 68, 43, 43}, CGColor::fromHex(0xFFF6C0));
  const CGColor cloud = CGColor::fromHex(white, theme.cloudAlpha);
  drawCloud(c, 193, 64, cloud);
  drawCloud(c, 432, 103, cloud);
  drawCloud(c, 309, 48, cloud);
  for (int k = 0; k < 2; ++k) {
    const CGColor hill = CGColor::fromHex(k == 0 ? theme.backHills : theme.frontHills);
    for (int x = 0; x < 552; x += 4) {
      // Each range consists of columns 4 wide; the back one begins at 5 + 29 = 34. The front one
      // is 10 lower, shifted in phase and painted second to overlap it. The waves swing by at most
      // 12 together, so its columns stay at least 7 high.
      const double v = 0.035 * x + 2 * k;
      const int32_t h = toInt32(5 * std::cos(0.41 * v) + 29 - 10 * k + 7 * std::sin(v));
      fillRect(c, {static_cast<double>(x), 0, 4, static_cast<double>(h)}, hill);
    }
  }
  const CGColor starlight = CGColor::fromHex(0xFFFFE2);
  fillStar(c, 329, 102, 5, starlight);
  fillStar(c, 422, 67, 4, starlight);
  fillStar(c, 221, 96, 3, starlight);
  fillStar(c, 476, 51, 3, starlight);
  drawString(c, "B R I S V A L E", 32, 102, 11, theme.spacedTitle, true, TextAlign::left, 0);
  drawString(c, "玩法说明", 30, 65, 29, theme.heading, true, TextAlign::left, 0);

  // From here y 0 is the line the animals stand on. The strip starts 24 below it, so its lowest 13
  // units fall outside the header clip. Its 276 pixels fill 552 units, two units a pixel.
  c.translateBy(0, 11);
  PixelBuffer strip(276, 21, 8);
  const double cells[] = {1};
  TerrainArt::paintSod(strip, headerGroundSeed, true, cells, cells, 0);
  drawStrip(c, strip, {0, -24, 552, 42});

  c.saveGState();
  c.translateBy(249, 0);
  drawSprite(c, Species::rabbit, 1.1, 0.3);
  c.restoreGState();
  c.saveGState();
  c.translateBy(477, 0);
  c.scaleBy(-1, 1);
  drawSprite(c, Species::sheep, 1.1, 0.3);
  c.restoreGState();

  c.saveGState();
  c.translateBy(375, 27);
  c.scaleBy(-1.09, 1.09);
  FaunaArt::drawFigure(guideFigure(c, Species::dragon, Pose::fly, 0.23));
  c.restoreGState();
  c.restoreGState();
}

}  // namespace

void Gorsel::drawGuideCard(CGContext& c, int32_t flags) const {
  const GuideTheme& theme = guideThemes[flags & 1];
  // Read before the rounded clip is added below, because that clip would shrink the box.
  const CGRect box = c.boundingBoxOfClipPath;
  drawCardBackground(c, {box.x + 0.75, box.y + 0.75, box.width - 1.5, box.height - 1.5}, 19,
                     theme.cardFill, theme.border, 1.5);
  c.saveGState();
  c.addPath(
      CGMutablePath::roundedRect({box.x + 1, box.y + 1, box.width - 2, box.height - 2}, 18, 18));
  c.clip();

  drawHeader(c, theme);

  // guideHover 7 is the close button and 9 to 11 are the tabs. The disc comes after the header
  // because it lies over the sky.
  fillEllipse(c, {511, 489, 28, 28}, CGColor::fromHex(theme.cardFill, guideHover == 7 ? 1 : 0.8));
  drawCloseCross(c, {511, 489, 28, 28}, theme.ink);
  fillRect(c, {0, 348, 552, 1}, CGColor::fromHex(theme.separator));

  // The controller keeps the page in range; the clamp only guards the lookup.
  const int32_t selected = std::clamp(page, 0, 2);
  for (int32_t i = 0; i < 3; ++i) {
    const double centre = 100 + 176 * i;
    if (guideHover == 9 + i)
      fillRoundedRect(c, {centre - 80, 354, 160, 32}, 8, CGColor::fromHex(theme.tile));
    const bool chosen = i == selected;
    drawString(c, guideTabTitles()[static_cast<size_t>(i)], centre, 370, 14,
               chosen ? theme.accent : theme.muted, chosen, TextAlign::center, 0);
    if (chosen) fillRoundedRect(c, {centre - 31, 348, 62, 3}, 1.5, CGColor::fromHex(theme.accent));
  }

  // The tools page has five lessons of one line each and uses tighter rows, with titles from 326
  // down to 90. The other pages have four rows 75 apart, with titles from 327 down to 102.
  const bool tools = selected == 1;
  const double top = tools ? 315 : 307;
  const double step = tools ? 59 : 75;
  const auto& lessons = lessonPages()[static_cast<size_t>(selected)];
  for (size_t i = 0; i < lessons.size(); ++i) {
    const Lesson& lesson = lessons[i];
    const double y = top - static_cast<double>(i) * step;
    c.saveGState();
    c.translateBy(49, y);
    drawIcon(c, lesson.icon, theme);
    c.restoreGState();
    const double ty = y + (tools ? 11 : 20);
    drawString(c, lesson.title, 89, ty, 15, theme.ink, true, TextAlign::left, 0);
    // The first line sits 22 below the title and each further one 18 lower, so a title at 327 has
    // lines at 305 and 287. A width of 444 from x 89 ends at 533, inside the card.
    for (size_t j = 0; j < lesson.lines.size(); ++j)
      drawString(c, lesson.lines[j], 89, ty - 22 - 18 * static_cast<double>(j), 13, theme.muted,
                 false, TextAlign::left, 444);
    // The badge has a fixed place just right of the title, so a tool title much longer than two
    // characters would run into it.
    if (tools) {
      // The number key that picks the tool.
      fillRoundedRect(c, {130, ty - 8.5, 19, 17}, 5, CGColor::fromHex(theme.tile));
      drawString(c, std::to_string(i + 1), 139.5, ty, 11, theme.accent, true, TextAlign::center, 0);
    }
  }

  fillRect(c, {0, 0, 552, 44}, CGColor::fromHex(theme.tile));
  for (const FooterText& footer : guideFooters()[static_cast<size_t>(selected)])
    drawString(c, footer.text, footer.x, 22, 12, footer.muted ? theme.muted : theme.accent,
               footer.bold, TextAlign::center, 0);
  c.restoreGState();
}

}  // namespace brisvale
