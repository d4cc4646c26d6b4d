/*
 * Draws dragon and animals in a grid, one row per species and growth stage, one column per
 * variation. columns() lists the variations as small functions, each changing a few fields of a
 * calm, idle figure. drawFigureSheet paints the page and headings, then for each cell draws guide
 * lines, builds a fresh figure, applies the column's change and draws it scaled with its origin on
 * the ground line.
 */
#include "tools/figure_sheet.h"

#include <array>
#include <cmath>
#include <string>

#include "core/art/draw_figure.h"
#include "core/art/head.h"
#include "core/draw/text.h"
#include "tools/art_grid.h"

namespace brisvale {
namespace {

using FaunaArt::Figure;

// A calm moment: no idle look-up and the eyelids open.
constexpr double kClock = 1.0;
constexpr double kPhase = 0.9;

// The clock at which the idle look-up peaks: 1.12 t - 1.8 = pi / 2.
double lookUpPeak() { return (1.8 + std::numbers::pi / 2) / 1.12; }

// The first clock after 0 at which the eyelids are fully shut, by bisection on
// the rising wavering clock.
double blinkPeak() {
  // The bracket holds exactly one crossing of 3.58: the sum is 0 at clock 0 and about 4.25 at
  // 4.35, and its slope never falls below 1 - 0.735. The search ends near 3.94.
  double low = 0;
  double high = 4.35;
  // Sixty halvings shrink the bracket below what a double can resolve here, so no tolerance test
  // is needed.
  for (int i = 0; i < 60; ++i) {
    const double middle = (low + high) / 2;
    if (middle + 0.525 * std::sin(1.4 * middle) < 3.58)
      low = middle;
    else
      high = middle;
  }
  return low;
}

// apply changes only the fields its column is about; the rest stay as drawFigureSheet set them.
struct Column {
  const char* caption;
  void (*apply)(Figure&);
};

// Matched by position with the poses array in columns(), so both must keep the same order.
const std::array<const char*, 9> kPoseNames = {"idle", "walk", "run",   "eat", "fly",
                                               "drag", "stun", "sleep", "fall"};

std::array<Column, 25> columns() {
  // Nine poses, ten moods and six special cases fill the 25 places exactly. The index is not
  // checked, so a new column needs this size, the one in the return type and kFigureSheetColumns
  // raised together.
  std::array<Column, 25> list{};
  size_t at = 0;
  // Poses first: a captureless lambda per pose keeps the table plain.
  const std::array<void (*)(Figure&), 9> poses = {
      [](Figure& f) { f.pose = Pose::idle; }, [](Figure& f) { f.pose = Pose::walk; },
      [](Figure& f) { f.pose = Pose::run; },  [](Figure& f) { f.pose = Pose::eat; },
      [](Figure& f) { f.pose = Pose::fly; },  [](Figure& f) { f.pose = Pose::drag; },
      [](Figure& f) { f.pose = Pose::stun; }, [](Figure& f) { f.pose = Pose::sleep; },
      [](Figure& f) { f.pose = Pose::fall; }};
  for (size_t i = 0; i < poses.size(); ++i) list[at++] = {kPoseNames[i], poses[i]};
  const std::array<void (*)(Figure&), 10> moods = {
      [](Figure& f) { f.mood = 0; }, [](Figure& f) { f.mood = 1; }, [](Figure& f) { f.mood = 2; },
      [](Figure& f) { f.mood = 3; }, [](Figure& f) { f.mood = 4; }, [](Figure& f) { f.mood = 5; },
      [](Figure& f) { f.mood = 6; }, [](Figure& f) { f.mood = 7; }, [](Figure& f) { f.mood = 8; },
      [](Figure& f) { f.mood = 9; }};
  const std::array<const char*, 10> moodNames = {"mood 0", "mood 1", "mood 2", "mood 3", "mood 4",
                                                 "mood 5", "mood 6", "mood 7", "mood 8", "mood 9"};
  for (size_t i = 0; i < moods.size(); ++i) list[at++] = {moodNames[i], moods[i]};
  list[at++] = {"tired", [](Figure& f) { f.tired = true; }};
  list[at++] = {"upset", [](Figure& f) { f.upset = true; }};
  // Other columns keep wing at 1, so this one shows flight with the wing value at zero.
  list[at++] = {"fly, wing 0", [](Figure& f) {
                  f.pose = Pose::fly;
                  f.wing = 0;
                }};
  list[at++] = {"spread 1, growth 0", [](Figure& f) {
                  f.spread = 1;
                  f.growth = 0;
                }};
  // The peak falls at a clock of about 3.01.
  list[at++] = {"look-up", [](Figure& f) { f.clock = lookUpPeak(); }};
  list[at++] = {"blink", [](Figure& f) { f.clock = blinkPeak(); }};
  return list;
}

}  // namespace

void drawFigureSheet(CGContext& ctx) {
  ctx.setFillColor(CGColor::fromHex(0xEEF3E6));
  ctx.beginPath();
  ctx.addRect({0, 0, kFigureSheetWidth, kFigureSheetHeight});
  ctx.fillPath();

  const std::array<Column, 25> list = columns();
  // y points up, so rows are counted downwards from just below the heading band.
  const double top = kFigureSheetHeight - kFigureHeadingHeight;
  for (size_t column = 0; column < list.size(); ++column) {
    const double x = kFigureLabelWidth + static_cast<double>(column) * kFigureCellWidth;
    drawString(ctx, list[column].caption, x + kFigureCellWidth / 2, top + 8, 10, 0x1D2B3A, true,
               TextAlign::center, kFigureCellWidth - 4);
  }
  constexpr std::array<double, 3> kStageScale = {0.66, 0.84, 1};
  for (int32_t row = 0; row < kFigureSheetRows; ++row) {
    // Three rows in turn share a species: row 7 is species index 2 at stage 1. The 18 rows
    // therefore rely on allSpecies having at least six entries.
    const Species species = allSpecies[static_cast<size_t>(row / 3)];
    const int32_t stage = row % 3;
    // Row 0 has its bottom at 1912 and its ground line at 1934; row 17 ends at 8, which leaves the
    // page's 8-unit margin.
    const double bottom = top - (row + 1) * kFigureCellHeight;
    const double groundY = bottom + kFigureGroundInset;
    drawString(ctx, std::string(caseName(species)) + " " + std::to_string(stage), 6, groundY + 30,
               11, 0x1D2B3A, true, TextAlign::left, 0);
    for (size_t column = 0; column < list.size(); ++column) {
      const double left = kFigureLabelWidth + static_cast<double>(column) * kFigureCellWidth;
      const double originX = left + kFigureOriginInset;
      strokeSegment(ctx, {left + 2, groundY}, {left + kFigureCellWidth - 2, groundY}, 0x8FA67A,
                    0.8);
      // A short red mark shows the figure's origin on the ground line. The guides come before the
      // figure, so the art lies over them.
      strokeSegment(ctx, {originX, groundY - 5}, {originX, groundY + 5}, 0xC0392B, 0.8);
      strokeSegment(ctx, {left, bottom}, {left, bottom + kFigureCellHeight}, 0xD4DCCB, 0.6);

      // Built anew for each cell, so one column's change cannot carry over into the next.
      Figure figure{.ctx = ctx,
                    .species = species,
                    .pose = Pose::idle,
                    .clock = kClock,
                    .phase = kPhase,
                    .wing = 1,
                    .palette = FaunaArt::speciesPalette(species),
                    .stage = stage};
      list[column].apply(figure);
      const double scale = kStageScale[static_cast<size_t>(stage)];
      ctx.saveGState();
      // Moving first and scaling second shrinks the figure towards its origin on the ground line,
      // so smaller stages still stand on the line instead of floating above it.
      ctx.translateBy(originX, groundY);
      ctx.scaleBy(scale, scale);
      FaunaArt::drawFigure(figure);
      ctx.restoreGState();
    }
  }
}

}  // namespace brisvale
