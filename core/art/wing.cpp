/*
 * Draws one wing, near or far, in a local frame at its root on the body. The pose first gives how
 * far the wing is open and how strongly it swings; from these and the flap wave come the angle,
 * the scale and a ripple of the outer edge. Stage 0 has a small simple wing and later stages a
 * ribbed membrane. The shapes only place points and colours, as all turning and scaling is done by
 * the frame around them.
 */
#include <array>
#include <cmath>

#include "core/art/art_paths.h"
#include "core/art/body_parts.h"
#include "core/art/oscillators.h"
#include "core/art/paint.h"

namespace brisvale::FaunaArt {
namespace {

// `open` runs from 0 for folded to 1 in flight, `swing` is the amplitude of the flap angle and
// `stretch` scales the wing's length.
struct Opening {
  double open;
  double swing;
  double stretch;
};

Opening opening(const Figure& f) {
  // The spread sets the opening unless one of the three airborne poses below overrides it.
  Opening o{f.spread, 0.53 * f.spread, 0};
  if (f.pose == Pose::fly) o = {1, figureStage(f) == 0 ? 0.38 : 0.51, 0};
  if (f.pose == Pose::drag) o = {0.27, 0.18, 0};
  if (f.pose == Pose::fall) o = {0.73, 0.18, 0};
  // Must follow the overrides, which leave the stretch at 0. A dragged figure gets 1 + 0.31 x 0.27
  // = 1.08; flight gets the same 1.31 that the formula gives at an opening of 1.
  o.stretch = f.pose == Pose::fly ? 1.31 : 1 + 0.31 * o.open;
  return o;
}

// The ripple shifts only the points near the outer tip, so the root stays joined to the body.
void smallWing(const Figure& f, uint32_t wc, double ripple) {
  CGMutablePath wing;
  wing.move({2, 0});
  wing.addQuadCurve({-5, 20}, {-19, ripple + 20});
  wing.addQuadCurve({-26, ripple + 20}, {-23, ripple + 14});
  wing.addQuadCurve({-20, 11}, {-21, 7});
  wing.addQuadCurve({-23, 2}, {-18, 3});
  wing.addQuadCurve({-12, 5}, {-9, -1});
  wing.addQuadCurve({-6, -3}, {-4, -1});
  wing.addQuadCurve({-1, -5}, {2, 0});
  wing.closeSubpath();
  fillFlat(wing, wc, 2.3, f);

  CGMutablePath membrane;
  membrane.move({-2, 2});
  membrane.addQuadCurve({-9, 16}, {-19, ripple + 17});
  membrane.addQuadCurve({-15, 11}, {-18, 6});
  membrane.addQuadCurve({-12, 9}, {-8, 2});
  membrane.addQuadCurve({-6, 4}, {-2, 2});
  fillShaded(membrane, 0xFF938C, 1.25, 0x9F5156, 0xFFD295, f);

  fillShaded(boxEllipse(-18, ripple + 15, 4, 4), f.gold, 0.95, std::nullopt, std::nullopt, f);
}

void membraneWing(const Figure& f, bool far, uint32_t wc, double ripple) {
  const Palette& c = f.palette;
  CGMutablePath wing;
  wing.move({2, 1});
  wing.addQuadCurve({-4, 16}, {-11, 18});
  wing.addQuadCurve({-16, 21}, {-24, ripple + 20});
  wing.addQuadCurve({-26, ripple + 19}, {-24, ripple + 17});
  wing.addQuadCurve({-18, 12}, {-23, ripple + 4});
  wing.addQuadCurve({-24, ripple + 2}, {-22, ripple + 2.6});
  wing.addQuadCurve({-15, 6}, {-12, -1});
  wing.addQuadCurve({-11, -2}, {-10, -1});
  wing.addQuadCurve({-6, 3}, {-2, -3});
  wing.addQuadCurve({2, -5}, {2, 1});
  wing.closeSubpath();
  // The near wing is given one colour for both shades, while the far wing blends into the body
  // colour.
  fillShaded(wing, wc, 1.85, std::nullopt, far ? c.body : wc, f);

  CGMutablePath panel;
  panel.move({-2, 2});
  // The panel takes 0.6 and 0.7 of the ripple where the outline takes all of it, so the inside
  // moves less than the edge.
  panel.addQuadCurve({-7, 15}, {-20, 0.6 * ripple + 17});
  panel.addQuadCurve({-16, 11}, {-20, 0.7 * ripple + 5});
  panel.addQuadCurve({-14, 7}, {-11, 1.4});
  panel.addQuadCurve({-6, 5}, {-2, 2});
  panel.closeSubpath();
  const bool fierce = f.mood == 7;
  // Mood 7 is tested first and so overrides the darker tone of a far wing.
  const uint32_t panelTop = fierce ? 0xDB234A : far ? 0xD6625C : 0xFF7B74;
  fillShaded(panel, panelTop, 0.95, 0x924458, fierce ? 0xFF993C : 0xFFC28C, f);

  // The ribs and the edge highlight ignore the ripple, which lets their paths be parsed once and
  // reused.
  static const CGMutablePath rib = parsePath("M -11,2 Q -10,11 -16,15.5");
  static const CGMutablePath ribShine = parsePath("M -11.9,3.5 Q -11.4,10 -16.3,14.7");
  static const CGMutablePath edge = parsePath("M -18,18.5 Q -11,18 -7,13");
  strokeIn(rib, 0x9F4E52, 1.18, f);
  strokeIn(ribShine, 0xFFD5A7, 0.83, f);
  strokeIn(edge, c.highlight, 1.4, f);
  fillShaded(boxEllipse(-18, 16, 3, 3), f.gold, 0.7, std::nullopt, std::nullopt, f);

  if (figureStage(f) == 1) {
    static const CGMutablePath shine = parsePath("M -17.4,7.3 Q -14.6,8.9 -12.8,6");
    strokeIn(shine, 0xFFEDB6, 1.47, f);
    fillFlat(boxEllipse(-8.5, 3.8, 2.5, 2.7), 0xFFF4C9, 0, f);
  }
  if (fierce) {
    CGMutablePath streak;
    streak.move({-19.1, 0.6 * ripple + 6.4});
    streak.addQuadCurve({-15.3, 8}, {-12.2, 4.4});
    strokeIn(streak, 0xFFE169, 0.84, f);
    fillFlat(star(-16.5, 17.5, 1.25), f.cream, 0, f);
  }
}

}  // namespace

void drawWing(bool far, double angle, bool computed, double sx, double sy, const Figure& f) {
  const size_t stage = static_cast<size_t>(figureStage(f));
  const Opening o = opening(f);
  const double wave = flapWave(f);
  // With `computed` false the caller's angle is used as it is, without flap, breath or tiredness.
  // Otherwise it is replaced: asleep both wings share the base 0.45, and being tired adds 0.16
  // except in flight.
  if (computed) {
    const double base = f.pose == Pose::sleep ? 0.45 : far ? -0.17 : -0.04;
    angle = base + o.swing * wave + 0.048 * breath(f) + (f.tired && f.pose != Pose::fly ? 0.16 : 0);
  }
  const bool plainWing = f.species == Species::rabbit || f.species == Species::sheep;
  const uint32_t wc = plainWing ? f.palette.belly : f.palette.accent;

  const double rootX = far ? -2 : stage == 0 ? -13 : -10;
  const double rootY = far ? 29 : 25;
  const double kx = stage == 0 ? (f.pose == Pose::fly ? 1.02 : 0.84) : stage == 1 ? 0.955 : 1;
  const double ky = std::array{0.78, 1.045, 1.0}[stage];
  const double scaleX = sx * f.wing * o.stretch * kx * (far ? 0.88 : 1);
  // The flap also changes the height: fully open, the middle factor is 1.30 at a wave of 1 and
  // 1.74 at -1, while a folded wing keeps it at 1.
  const double scaleY = sy * f.wing * (1 + (0.52 - 0.22 * wave) * o.open) * ky * (far ? 0.89 : 1);
  enterFrame(f.ctx, rootX, rootY, angle, scaleX, scaleY);

  const bool beating = f.pose == Pose::fly || f.spread > 0;
  const double rate = beating ? flightBeatRate(f) : 10;
  // Proportional to the opening, so a folded wing has no ripple and a dragged one at most 2.35 x
  // 0.27 = 0.63.
  const double ripple = 2.35 * o.open * std::cos(rate * f.clock);
  if (stage == 0)
    smallWing(f, wc, ripple);
  else
    membraneWing(f, far, wc, ripple);
  // Ends the frame entered above, so the next part is drawn in the caller's coordinates.
  f.ctx.restoreGState();
}

}  // namespace brisvale::FaunaArt
