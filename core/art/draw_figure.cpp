/*
 * Draws a whole creature from its figure record by layering body parts in nested frames.
 * drawFigure tilts everything about one point, then paints far parts before near ones in three
 * body groups that share a lift and a squash, with one pair of legs drawn between the groups. The
 * head comes next, in a frame from headPlacement, and the stun stars or sleep letter go on top.
 * Each frame opened here is closed by a matching restoreGState, so state set inside it does not
 * leak into the next part.
 */
#include "core/art/draw_figure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "core/art/art_paths.h"
#include "core/art/body_parts.h"
#include "core/art/head.h"
#include "core/art/oscillators.h"
#include "core/art/paint.h"

namespace brisvale::FaunaArt {
namespace {

double squash(const Figure& f) {
  switch (f.pose) {
    case Pose::sleep:
      return 0.67;
    case Pose::stun:
      return 0.78;
    case Pose::eat:
      return 0.79;
    default:
      return 1;
  }
}

// Each body group bobs and squashes about the bobbed ground line.
void enterBodyGroup(const Figure& f, double lift, double sq) {
  // The caller must close the frame with restoreGState. Asleep, a point at height 30 lands at 30 *
  // 0.67 = 20.1 plus the lift.
  enterFrame(f.ctx, 0, lift, 0, 1, sq);
}

void drawStunStars(const Figure& f) {
  const double y0 = f.species == Species::rabbit                                  ? 77
                    : f.species == Species::dragon || f.species == Species::sheep ? 68
                                                                                  : 73;
  for (int i = 0; i < 3; ++i) {
    // 2.0944 is a third of a turn, which spaces the three stars evenly. The same sine sets height
    // and size, so a star grows from 3 to 5 as it rises.
    const double a = 2.0944 * i + 5 * f.clock;
    fillShaded(star(19 * std::cos(a) + 11, y0 + 3.4 * std::sin(a), 4 + std::sin(a)), f.gold, 1.1,
               std::nullopt, std::nullopt, f);
  }
}

void drawSleepLetter(const Figure& f) {
  // Keeps the fraction of the cycle, so the letter starts again about every 2.13 s: at clock 3,
  // 1.41 becomes 0.41.
  const double rise = f.clock * 0.47 - std::floor(f.clock * 0.47);
  // The sine is 0 at both ends of the rise, which hides the jump back to the start. The alpha is
  // set outside the letter's own frame and lasts until drawFigure's closing restore, so nothing
  // else should be drawn after the letter.
  f.ctx.setAlpha(0.87 * std::sin(std::numbers::pi * rise));
  const double size = 0.8 + 0.6 * rise;
  enterFrame(f.ctx, 5 * rise + 40, 19 * rise + 39, 0.15, size, size);
  static const CGMutablePath letter = parsePath("M 0,5 L 5,5 L 0,0 L 5,0");
  strokeIn(letter, f.palette.outline, 3.4, f);
  strokeIn(letter, f.cream, 1.65, f);
  f.ctx.restoreGState();
}

}  // namespace

double bodyLift(const Figure& f) { return bob(f) + (isDangling(f) ? 5 : 0); }

double figureTilt(const Figure& f) {
  if (f.pose == Pose::fall) return 0.05 * std::sin(14 * f.clock);
  if (f.pose == Pose::drag) return 0.118 * std::sin(5.4 * f.clock);
  return 0;
}

HeadPlacement headPlacement(const Figure& f) {
  const double t = f.clock;
  const double look = blink(f);
  const double breathing = breath(f);
  const double lift = bodyLift(f) + 0.8 * breathing + look;
  const double gaitTurn = isGait(f) ? 0.035 * std::sin(f.phase) : 0;
  const double turn0 = 0.115 * look + 0.028 * std::sin(2 * t) - gaitTurn;
  const double sway = 0.5 * std::sin(1.9 * t) - look;

  // The steps below build on each other in order: pose, then upset and tired, then mood 9, then
  // stage. At clock 0 a sleeping stage 0 figure goes from (1, -17) to (-0.8, -12.5).
  HeadPlacement h{sway, lift, turn0, 1};
  bool upsetAdjusts = true;
  switch (f.pose) {
    case Pose::idle:
    case Pose::walk:
      break;
    case Pose::run:
      h = {2, lift, turn0 - 0.11, 1};
      break;
    case Pose::eat:
      h = {4.5, -3.6 * chew(f) - 14, -0.11 * chew(f) - 0.42, 1};
      upsetAdjusts = false;
      break;
    case Pose::fly:
      h = {2, lift, 0.026 * flapWave(f) + 0.095, 1};
      break;
    case Pose::drag:
      // Turns the head against the swing of the body, cancelling three quarters of the tilt.
      h.turn = -0.75 * figureTilt(f) - 0.075;
      break;
    case Pose::stun:
      h = {1.45 * std::sin(27 * t), -8, 0.1 * std::sin(13 * t), 1};
      upsetAdjusts = false;
      break;
    case Pose::sleep:
      h = {1, 0.6 * breathing - 17, -0.12, 1};
      upsetAdjusts = false;
      break;
    case Pose::fall:
      h.turn = 0.05 * std::sin(14 * t) + 0.13;
      break;
  }
  if (upsetAdjusts && f.upset) {
    h.y -= 1.25;
    h.turn -= 0.067;
  }
  // Upset and tired leave the eating, stunned and sleeping head alone.
  if (f.tired && upsetAdjusts) {
    // While walking or running the head dips only on the positive half of the stride; otherwise it
    // follows the breath.
    const double g = isGait(f) ? std::max(std::sin(f.phase), 0.0) : 0.34 * (1 + breathing);
    h.y -= 1.85 * g + 1.35;
    h.turn -= 0.04 * g + 0.071;
  }
  // Replaces the whole placement, even for eating and sleeping, but the stage changes below still
  // apply.
  if (f.mood == 9) h = {0, 0.52 * breathing + 4, 0.53 + 0.034 * std::sin(8 * t), 1};

  switch (figureStage(f)) {
    case 0:
      h.y += f.pose == Pose::eat || f.pose == Pose::sleep ? 4.5 : 2.4;
      h.turn += isGait(f) ? -0.085 * std::sin(f.phase) : 0.046 * breathing;
      h.x -= 1.8;
      h.scale = 1.225;
      break;
    case 1:
      if (isGait(f)) {
        h.y += 0.9 + 0.7 * std::sin(f.phase);
        h.turn -= 0.075;
      } else {
        h.y += 0.9;
        h.turn += 0.06 * look;
      }
      h.scale = 1.085;
      break;
    default:
      h.scale = 1;
      break;
  }
  return h;
}

void drawFigure(const Figure& f) {
  CGContext& ctx = f.ctx;
  ctx.saveGState();
  ctx.setRoundJoin();
  ctx.setRoundCap();
  const double sq = squash(f);
  const double lift = bodyLift(f);
  ctx.translateBy(0, 53);
  ctx.rotate(figureTilt(f));
  ctx.translateBy(0, -53);

  enterBodyGroup(f, lift, sq);
  drawTail(f);
  if ((f.pose == Pose::fly || f.spread > 0) && f.wing > 0) drawWing(true, 0, true, 1, 1, f);
  ctx.restoreGState();

  // Drawn outside the body groups, so these feet stay down while the body bobs and squashes.
  drawLegA(true, f);

  enterBodyGroup(f, lift, sq);
  drawLegB(true, 0, true, f);
  drawBody(f);
  ctx.restoreGState();

  drawLegA(false, f);

  enterBodyGroup(f, lift, sq);
  if (f.wing > 0) drawWing(false, 0, true, 1, 1, f);
  drawLegB(false, 0, true, f);
  ctx.restoreGState();

  const HeadPlacement head = headPlacement(f);
  // Moving to the pivot plus the offset and then back by (11, 42) makes turn and scale act about
  // the pivot. The body's squash does not reach the head.
  enterFrame(ctx, head.x + 11, head.y + 42, head.turn, head.scale, head.scale);
  ctx.translateBy(-11, -42);
  drawHead(f);
  ctx.restoreGState();

  // Drawn after the head's frame is closed, so both follow the figure's tilt but not the head's
  // turn or scale.
  if (f.pose == Pose::stun) drawStunStars(f);
  if (f.pose == Pose::sleep) drawSleepLetter(f);
  ctx.restoreGState();
}

}  // namespace brisvale::FaunaArt
