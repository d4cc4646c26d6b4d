/*
 * Draws one eye of a figure with its brow, and the blush, and works out the blink from the clock.
 * drawEye first sends the strong moods to a closed, wide or fierce eye and returns. The others
 * take the calm route, where pose and eyelidClosure choose between a spiral, a single closed line
 * and openEye, and calmBrow follows. Eye shapes are drawn in a frame centred on the eye, the calm
 * brow in the caller's frame.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "core/art/art_paths.h"
#include "core/art/head.h"
#include "core/art/oscillators.h"
#include "core/art/paint.h"

namespace brisvale::FaunaArt {
namespace {

void closedEye(const Figure& f) {
  if (f.mood == 3 && !f.upset) {
    static const CGMutablePath chevron = parsePath("M -5.1,3.7 L 4.1,0.3 L -4.7,-3.6");
    strokeIn(chevron, f.palette.outline, 2.25, f);
    return;
  }
  // The arc's middle reaches about half the control height: 5.5 arches it up to 2.5, -5.7 lets it
  // sag to -3.1. Being upset takes moods 3 and 4 to the sagging arc and adds the brow below.
  const double bend = f.mood == 4 && !f.upset ? 5.5 : -5.7;
  CGMutablePath arc;
  arc.move({-5.6, -0.45});
  arc.addQuadCurve({0, bend}, {5.3, -0.5});
  strokeIn(arc, f.palette.outline, 2.15, f);
  const bool strained = f.mood == 3 || f.mood == 4;
  if (f.mood == 5 || f.mood == 8 || (strained && f.upset)) {
    static const CGMutablePath brow = parsePath("M -3.4,5.1 Q 0,4.6 3.2,7.3");
    strokeIn(brow, f.palette.outline, 1.65, f);
  }
  if (f.mood == 8) {
    fillFlat(centreEllipse(-2.7, -3.45, 2.05, 1.32), 0x91EAFF, 0.68, f);
    fillFlat(centreEllipse(-3.55, -2.99, 0.77, 0.48), f.cream, 0, f);
  }
}

void wideEye(const Figure& f) {
  static const CGMutablePath brow = parsePath("M -3.1,9.4 Q 0,11.5 3.1,10.1");
  fillFlat(centreEllipse(0, 0, 6.25, 7.4), f.cream, 1.6, f);
  fillFlat(centreEllipse(0.95, -1.6, 2.7, 3.65), f.palette.outline, 0, f);
  fillFlat(centreEllipse(0.1, -0.7, 0.93, 1.04), f.cream, 0, f);
  strokeIn(brow, f.palette.outline, 1.45, f);
}

void fierceEye(const Figure& f) {
  static const CGMutablePath eye =
      parsePath("M -5.6,5.8 Q 0,2.5 5.9,1.45 C 7.2,-9.5 -6.3,-10 -5.6,5.8 Z");
  static const CGMutablePath glint = parsePath("M -3.4,-3.1 Q -1.8,-5.9 1.1,-5.1");
  static const CGMutablePath brow = parsePath("M -7.8,7.6 Q -4.1,6.5 6.6,2.1");
  static const CGMutablePath brow2 = parsePath("M -4.2,9.5 Q -0.2,9.1 4.1,6.3");
  fillShaded(eye, 0xA80032, 1.6, 0x3E172B, 0xFF5124, f);
  fillFlat(centreEllipse(0.6, -2, 1.65, 3.85), 0x511934, 0, f);
  fillFlat(centreEllipse(-1.3, 0.46, 1.43, 1.34), 0xFFFEDA, 0, f);
  strokeIn(glint, f.gold, 1.35, f);
  strokeIn(brow, 0x3E172B, 2.45, f);
  strokeIn(brow2, 0xA63B2E, 1.25, f);
}

uint32_t irisColour(Species species) {
  if (species == Species::dragon) return 0x33AEAC;
  if (species == Species::wolf) return 0x77B5DD;
  return 0xED9855;
}

// The open eye of the calm moods, with its lids. `lid` is the eyelid closure.
void openEye(const Figure& f, double mirror, double lid, double z) {
  const bool dangling = isDangling(f);
  CGContext& ctx = f.ctx;
  ctx.saveGState();
  // The caller's frame has already widened x by z, so this stretches y to match; z is 1.1 only for
  // a dangling figure that is not upset.
  ctx.scaleBy(1, z);
  if (f.upset || (lid > 0 && !dangling)) {
    const double top = f.upset ? 5.2 : 8;
    // The opening closes from both edges: `lidTop` falls from 8 (5.2 when upset) to -1 while the
    // lower corners rise from -3.8 to -1. At lid 1 both curves would run between the same corners
    // with control -4.5, leaving nothing open.
    const double lidTop = top * (1 - lid) - lid;
    // Raises the lid on the side facing x = 16. The frame is not mirrored on this route, so the
    // sign has to come from `mirror`.
    const double slant = f.upset ? 1.95 * mirror * (1 - lid) : 0;
    CGMutablePath clip;
    clip.move({-6, lidTop - slant});
    clip.addQuadCurve({0, lidTop - 3.5 * lid}, {6, lidTop + slant});
    clip.addLine({6, 2.8 * lid - 3.8});
    clip.addQuadCurve({0, 8.5 * lid - 13}, {-6, 2.8 * lid - 3.8});
    clip.closeSubpath();
    ctx.addPath(clip);
    ctx.clip();
  }
  fillShaded(centreEllipse(0, 0, 5.15, 6.85), 0x1B2536, 1.15, 0x172234, 0x38566A, f);
  fillFlat(centreEllipse(0, -3.35, 3.48, 2.62), irisColour(f.species), 0, f);
  const double look = blink(f);
  const bool moving = isGait(f) || f.pose == Pose::fly;
  const double gx = 0.84 * look + (moving ? 0.6 : 0);
  const double gy =
      f.upset ? 0.13 * breath(f) - 1.05 : 0.63 * look + (f.pose == Pose::drag ? 0.9 : 0);
  fillFlat(centreEllipse(gx + 0.1, gy + 0.65, 3.93, 5.24), 0x151E31, 0, f);
  fillFlat(f.upset ? centreEllipse(gx - 1.65, gy + 3, 1.72, 1.7)
                   : centreEllipse(gx - 1.65, gy + 3, 2.05, 2.1),
           f.cream, 0, f);
  if (figureStage(f) == 0) fillFlat(star(gx + 1.45, gy + 0.34, 1.75), 0xFFEEAF, 0, f);
  fillFlat(centreEllipse(gx + 2.12, gy - 1.6, 0.94, 0.94), f.cream, 0, f);
  fillFlat(centreEllipse(1, -4.8, 1.05, 0.48), 0xFFF8CE, 0, f);
  ctx.restoreGState();

  // Drawn after the restore so that the clip cannot cut it. For an eye that is not upset 8 - 9 x
  // lid equals `lidTop`, 3.5 at lid 0.5, so the line follows the lid's edge.
  if (!f.upset && lid > 0.27 && !dangling) {
    const double halfWidth = std::min(5.5 * lid, 2.45) + 2.8;
    const double lineY = 8 - 9 * lid;
    CGMutablePath line;
    line.move({-halfWidth, lineY});
    line.addQuadCurve({0, lineY - 3.5 * lid}, {halfWidth, lineY});
    strokeIn(line, f.palette.outline, 1.55, f);
  }
}

void calmBrow(const Figure& f, double x, double y, double size, double mirror) {
  const uint32_t colour = f.species == Species::rabbit ? 0xAF6C5C : f.palette.outline;
  // Used as an index below, so the stage must be 0, 1 or 2.
  const size_t stage = static_cast<size_t>(figureStage(f));
  const bool asleep = f.pose == Pose::sleep;
  if (f.upset) {
    const double browY = y + (asleep ? 4.2 : 7.95) + (stage == 0 ? 1 : 0);
    CGMutablePath brow;
    brow.move({x - 3.45 * mirror * size, browY - 0.85});
    brow.addQuadCurve({x + 0.8 * mirror * size, browY - 0.55},
                      {x + 3.4 * mirror * size, browY + 1.5});
    strokeIn(brow, colour, 1.38, f);
    return;
  }
  if (asleep || f.species == Species::sheep) return;
  const bool dangling = isDangling(f);
  const double lift =
      dangling ? std::array{3.2, 2.05, 1.6}[stage] : std::array{1.6, 0.45, 0.0}[stage];
  // The first matching case wins. `tilt` moves only the right end of the brow: through `mirror`
  // both brows slope down towards x = 16 for moods 1 and 2 and away from it when tired, while
  // running tips both the same way.
  double tilt = 0.1;
  if (f.mood == 1 || f.mood == 2)
    tilt = -2.1 * mirror;
  else if (f.tired)
    tilt = 1.5 * mirror;
  else if (f.pose == Pose::run && (f.species == Species::fox || f.species == Species::wolf))
    tilt = -2.35;
  else if (dangling)
    tilt = 1;
  CGMutablePath brow;
  brow.move({x - 3 * size, y + 8.5 + lift});
  brow.addQuadCurve({x - 1, y + 10.7 + lift}, {x + 2 * size, y + 9 + tilt + lift});
  strokeIn(brow, colour, 1.24, f);
}

}  // namespace

double eyelidClosure(double clock) {
  // The sine makes the time between blinks uneven. Its slope is at most 0.525 x 1.4 = 0.735, below
  // 1, so the sum never runs backwards.
  const double wavering = clock + 0.525 * std::sin(1.4 * clock);
  double phi = std::fmod(wavering, 4.35);
  // fmod keeps the sign of its argument, so a negative phase is moved up into the cycle.
  if (phi < 0) phi += 4.35;
  // A triangle from 3.45 to 3.71 with its peak at 3.58: phi = 3.5 gives 1 - 0.08 / 0.13 = 0.38,
  // and the rest of the cycle gives 0.
  return std::max(0.0, 1 - std::abs(phi - 3.58) / 0.13);
}

void drawBlush(double x, double y, double w, const Figure& f) {
  if (f.upset) {
    f.ctx.saveGState();
    f.ctx.setAlpha(0.65);
  }
  fillFlat(centreEllipse(x, y, w, 1.95), f.palette.blush, 0, f);
  CGMutablePath ticks;
  ticks.move({x - 1.1, y - 0.4});
  ticks.addLine({x - 0.45, y + 0.5});
  ticks.move({x + 0.8, y - 0.4});
  ticks.addLine({x + 1.3, y + 0.5});
  strokeIn(ticks, 0xFFD3B4, 0.85, f);
  if (f.upset) f.ctx.restoreGState();
}

void drawEye(double x, double y, double size, const Figure& f) {
  const double mirror = x < 16 ? 1 : -1;
  CGContext& ctx = f.ctx;
  const int32_t mood = f.mood;
  if (mood == 3 || mood == 4 || mood == 5 || mood == 8 || mood == 9) {
    enterFrame(ctx, x, y, 0, mirror * size, 1);
    closedEye(f);
    ctx.restoreGState();
    return;
  }
  if (mood == 6) {
    enterFrame(ctx, x, y, 0, size, 1);
    wideEye(f);
    ctx.restoreGState();
    return;
  }
  if (mood == 7) {
    enterFrame(ctx, x, y, 0, mirror * size, 0.07 * size + 0.93);
    fierceEye(f);
    ctx.restoreGState();
    return;
  }

  const double lid = eyelidClosure(f.clock);
  const bool happy = f.pose == Pose::eat && chew(f) > 0.34 && !f.upset;
  const double z = isDangling(f) ? (f.upset ? 1.0 : 1.1) : 1;
  enterFrame(ctx, x, y, 0, size * z, 0.67 * size + 0.33);
  if (f.pose == Pose::stun) {
    static const CGMutablePath spiral =
        parsePath("M -5,-2 C -8,6 4,9 5,2 C 6,-5 -3,-7 -3,-1 Q -3,2 1,1");
    strokeIn(spiral, f.palette.outline, 2, f);
  } else if (f.pose == Pose::sleep || happy || lid > 0.84) {
    // Shared by the sleeping, the happily chewing and the nearly shut eye, so openEye never gets a
    // lid above 0.84.
    CGMutablePath line;
    line.move({-4.8, -1});
    line.addQuadCurve({0, happy ? 6.48 : -5.04}, {4.5, -1});
    strokeIn(line, f.palette.outline, 2.05, f);
  } else {
    openEye(f, mirror, lid, z);
  }
  ctx.restoreGState();
  // Called after the restore, since calmBrow applies x, y and size itself.
  calmBrow(f, x, y, size, mirror);
}

}  // namespace brisvale::FaunaArt
