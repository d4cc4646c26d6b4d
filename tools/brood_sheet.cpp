/*
 * Builds the rows of the brood page as captions paired with drawing closures; nothing is painted
 * until the art grid runs a cell. Each act gives three rows, one per growth stage, with a cell for
 * each time in kActTimes, and three guarding rows follow. The cells share actFigure for the
 * dragon's state, with moodOf choosing the face where it changes during an act. Closures hold
 * copies of what they need, because they run after the loops that made them have ended.
 */
#include "tools/brood_sheet.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "core/art/brood_poses.h"
#include "core/art/egg_art.h"

namespace brisvale {
namespace {

constexpr std::array<double, 7> kActTimes = {0, 0.2, 0.45, 0.8, 1.1, 2, 4};
// Indexed by growth stage, 0 to 2, so the stage loops below must not run past 2.
constexpr std::array<double, 3> kStageScale = {0.66, 0.84, 1};

struct ActRow {
  BroodAct act;
  Pose pose;
  int32_t mood;  // -1: the dig stroke's own
  // The point that stays fixed when the figure is scaled for its stage.
  CGPoint pivot;
  const char* name;
};

constexpr std::array<ActRow, 11> kActs = {{
    {BroodAct::dig, Pose::idle, -1, {0, 0}, "dig"},
    {BroodAct::haul, Pose::fly, 2, {0, 0}, "haul"},
    {BroodAct::build, Pose::idle, -1, {0, 0}, "build"},
    {BroodAct::lay, Pose::idle, 4, {0, 0}, "lay"},
    {BroodAct::dive, Pose::fly, 1, {17, 12}, "dive"},
    {BroodAct::carry, Pose::fly, 2, {24, 37}, "carry"},
    {BroodAct::shock, Pose::idle, 6, {0, 0}, "shock"},
    {BroodAct::flare, Pose::idle, 7, {0, 0}, "flare"},
    {BroodAct::rage, Pose::fly, 7, {0, 0}, "rage, flying"},
    {BroodAct::rage, Pose::run, 7, {0, 0}, "rage, running"},
    {BroodAct::mourn, Pose::idle, 8, {0, 0}, "mourn"},
}};

// Digging flips between two moods with the stroke: at 0.2 s sin(2.6) is positive and gives 3, at
// 0.45 s sin(5.85) is negative and gives 1. Building switches once, at 0.42 s, so the 0.2 s cell
// shows 2 and the 0.45 s cell 4.
int32_t moodOf(const ActRow& row, double x) {
  if (row.act == BroodAct::dig) return std::sin(13 * x) > 0 ? 3 : 1;
  if (row.act == BroodAct::build) return x < 0.42 ? 2 : 4;
  return row.mood;
}

// Clock and phase both follow the act time, so the cells of a row differ in more than the act
// itself.
FaunaArt::Figure actFigure(CGContext& ctx, Pose pose, int32_t mood, int32_t stage, double x) {
  return FaunaArt::Figure{.ctx = ctx,
                          .species = Species::dragon,
                          .pose = pose,
                          .clock = 10 + x,
                          .phase = 9 * x,
                          .wing = 1,
                          .palette = FaunaArt::speciesPalette(Species::dragon),
                          .mood = mood,
                          .stage = stage};
}

std::string seconds(double x) {
  char text[32];
  std::snprintf(text, sizeof text, "%g s", x);
  return text;
}

}  // namespace

std::vector<ArtRow> broodSheetRows() {
  std::vector<ArtRow> rows;
  for (const ActRow& act : kActs) {
    for (int32_t stage = 0; stage <= 2; ++stage) {
      ArtRow row{std::string(act.name) + " " + std::to_string(stage), {}};
      for (const double x : kActTimes)
        row.cells.push_back({seconds(x), [=](CGContext& ctx) {
                               const double s = kStageScale[static_cast<size_t>(stage)];
                               // Move to the pivot, scale, move back: the pivot keeps its place.
                               // For carry at stage 0 the pivot (24, 37) stays put while the
                               // origin moves to (8.16, 12.58).
                               ctx.translateBy(act.pivot.x, act.pivot.y);
                               ctx.scaleBy(s, s);
                               ctx.translateBy(-act.pivot.x, -act.pivot.y);
                               FaunaArt::drawBroodAct(
                                   x, act.act, actFigure(ctx, act.pose, moodOf(act, x), stage, x));
                             }});
      rows.push_back(row);
    }
  }
  for (int32_t stage = 0; stage <= 2; ++stage) {
    ArtRow row{"guarding " + std::to_string(stage), {}};
    for (const double x : kActTimes)
      row.cells.push_back({seconds(x), [=](CGContext& ctx) {
                             const double clock = 10 + x;
                             const double s = kStageScale[static_cast<size_t>(stage)];
                             // The saved state confines the stage scale to the dragon, so the egg
                             // is drawn at full size, 24 units to the right.
                             ctx.saveGState();
                             ctx.scaleBy(s, s);
                             FaunaArt::drawGuardingDragon(actFigure(ctx, Pose::idle, 5, stage, x),
                                                          std::sin(2.3 * clock));
                             ctx.restoreGState();
                             ctx.translateBy(24, 0);
                             FaunaArt::drawEgg(ctx, 0, 0);
                           }});
    rows.push_back(row);
  }
  return rows;
}

}  // namespace brisvale
