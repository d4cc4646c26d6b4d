/*
 * Draws the two kinds of leg, each with a near and a far version, from the figure's pose, gait
 * phase, clock, stage and spread. Both functions first work out where the leg stands or how far it
 * turns, enter a local frame there, paint the limb and then its toes or its hoof or paw, and
 * restore the graphics state. Both follow the sine of the same phase with opposite signs for near
 * and far, so the near leg of one kind swings with the far leg of the other.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "core/art/art_paths.h"
#include "core/art/body_parts.h"
#include "core/art/oscillators.h"
#include "core/art/paint.h"

namespace brisvale::FaunaArt {
namespace {

// Dragon and rabbit have soft toes; the others hooves or dark paws.
bool hasToes(Species species) { return species == Species::dragon || species == Species::rabbit; }

}  // namespace

void drawLegA(bool far, const Figure& f) {
  const double t = f.clock;
  const double s = far ? 1 : -1;
  const size_t stage = static_cast<size_t>(figureStage(f));
  double strideLength = 0;
  // The stage is the index and must be 0 to 2. The running strides are 1.6 times the walking ones,
  // as in 5.0 * 1.6 = 8.0; other poses keep a stride of 0.
  if (f.pose == Pose::walk) strideLength = std::array{3.6, 5.4, 5.0}[stage];
  if (f.pose == Pose::run) strideLength = std::array{5.76, 8.64, 8.0}[stage];
  const double stride = std::sin(f.phase) * strideLength;
  double dangle = 0;
  // Falling gives 2.8 to 5.8, which spreads the two feet apart; dragging gives -3.3 to -0.3, which
  // draws them together.
  if (f.pose == Pose::fall) dangle = 1.5 * std::sin(7.2 * t) + 4.3;
  if (f.pose == Pose::drag) dangle = 1.5 * std::sin(7.2 * t) - 1.8;
  const double liftHeight = f.pose == Pose::walk ? 3 : f.pose == Pose::run ? 6 : 0;
  // A foot's speed along x follows s * cos(phase), so it lifts only while it moves toward positive
  // x and stays down on the way back. Walking at phase 0, the far foot is 3 up and the near one is
  // on the ground.
  const double footLift = std::max(s * std::cos(f.phase), 0.0) * liftHeight;
  // A full spread of 1 tucks the leg as far as flying does, so the two states meet without a jump.
  const double tuck = f.pose == Pose::fly ? 6.5 : 6.5 * f.spread;
  const bool dangling = isDangling(f);
  const double kick = dangling ? 1.4 * s * std::cos(6.5 * t) + 4 : 0;
  const double baseTurn = f.pose == Pose::fly ? -0.47 : dangling ? 0.21 * s - 0.35 : 0;
  const double gaitTurn = isGait(f) ? 0.15 * std::sin(f.phase) : 0;
  const double kx = (far ? 0.94 : 1) * (stage == 0 ? 1.14 : 1);
  enterFrame(f.ctx, (far ? 8 : -12) + s * stride + s * dangle, kick + tuck + footLift + 5.1,
             baseTurn - s * gaitTurn - 0.38 * f.spread, kx, 1);

  // The knee leans against the stride; the thigh top drops as the foot lifts.
  const double knee = -0.76 * s * stride - s * dangle - (dangling ? 4.3 : 0);
  // The path is drawn in the foot's frame, so the knee must move back against the foot to stay
  // under the body. A stride of 5 puts the far foot 5 forward and the knee at -3.8, leaving the
  // thigh only 1.2 ahead. A running lift of 6 lowers the top from 10 to 7.9.
  const double top = (dangling ? 13.2 : 10) - 0.35 * footLift;
  CGMutablePath leg;
  leg.move({-5, 0});
  leg.addQuadCurve({knee - 7, top}, {knee - 0.8, top});
  leg.addQuadCurve({knee + 4.9, top}, {4.5, 3.4});
  leg.addCurve({10, 2.6}, {11, -4.2}, {5, -4.2});
  leg.addLine({-0.5, -4.2});
  leg.addQuadCurve({-5.4, -4.2}, {-5, 0});
  leg.closeSubpath();
  const uint32_t colour = far ? f.palette.body : f.palette.accent;
  fillShaded(leg, colour, 1.85, std::nullopt, colour, f);

  if (hasToes(f.species)) {
    // Parsed once on the first call and shared by later ones, so the path must not depend on the
    // figure.
    static const CGMutablePath claws =
        parsePath("M 1.8,-3.7 Q 1.4,-1.7 2.4,-1 M 5.4,-3.7 Q 5,-1.5 6,-1");
    strokeIn(claws, f.palette.outline, 1, f);
    if (!far) fillFlat(boxEllipse(0.45 * knee - 3.8, 3.7, 3.6, 2.6), f.palette.highlight, 0, f);
  } else {
    static const CGMutablePath hoof =
        parsePath("M -4.7,1 Q 0,-1.7 5.6,2.8 Q 12,-3.9 5,-4.1 L -0.5,-4.1 Q -5.7,-4.1 -4.7,1");
    static const CGMutablePath cleft = parsePath("M 3,-3 Q 3,-1.5 3.8,-0.8");
    fillFlat(hoof, f.palette.outline, 0, f);
    strokeIn(cleft, f.palette.body, 1.05, f);
  }
  f.ctx.restoreGState();
}

void drawLegB(bool far, double angle, bool computed, const Figure& f) {
  const double t = f.clock;
  const double s = far ? -1 : 1;
  const double swing = std::sin(f.phase);
  double r = 0.065 * breath(f) + 0.22;
  // The order matters: the named poses replace the resting angle outright, while gait and idle
  // only add to it.
  if (!far && f.pose == Pose::drag)
    r = 0.37 * std::sin(7 * t) - 0.24;
  else if (!far && f.pose == Pose::fall)
    r = 0.19 * std::sin(14 * t) - 1.25;
  else if (!far && f.pose == Pose::fly)
    r = 0.77 - 0.17 * flapWave(f);
  else if (far && f.pose == Pose::fly)
    r = 1.13;
  else if (far && f.pose == Pose::fall)
    r = 1.46;
  else if (far && f.pose == Pose::drag)
    r = 0.59;
  else if (isGait(f))
    r += 0.68 * s * swing;
  else if (f.pose == Pose::idle)
    r += 0.34 * blink(f);
  // Spread and stage are added after the pose is chosen, so they also shift the replaced angles.
  // In a gait at stage 1 the swing grows from 0.68 to 0.89.
  if (f.spread > 0) r += (far ? 1.04 : 0.54) * f.spread;
  const int32_t stage = figureStage(f);
  if (stage == 1 && isGait(f)) r += 0.21 * s * swing;
  if (stage == 0) r += 0.21 * s * std::sin(5.2 * t) + 0.12;
  // A caller that passes computed as false keeps its own angle and the sum above is dropped.
  // Otherwise eating and sleeping hold the leg at 0.61, whatever spread or stage added.
  if (computed) angle = f.pose == Pose::eat || f.pose == Pose::sleep ? 0.61 : r;

  enterFrame(f.ctx, far ? 12 : -4, far ? 25 : 23, angle, 1, 1);
  static const CGMutablePath leg =
      parsePath("M -4,1 Q -6,-7 -2.1,-11 C 2,-15 6,-12 5,-8 Q 4,-5 4,0 Q 1,5 -4,1 Z");
  fillFlat(leg, far ? f.palette.body : f.palette.accent, 1.65, f);
  if (hasToes(f.species)) {
    static const CGMutablePath toes =
        parsePath("M 0,-11.8 Q -0.5,-10.8 -0.3,-10 M 2.8,-11.4 L 2.5,-9.8");
    strokeIn(toes, f.palette.outline, 0.98, f);
  } else {
    static const CGMutablePath paw =
        parsePath("M -3.8,-7 Q 0,-8.6 4.4,-6.6 Q 7,-13 1.7,-13 Q -3,-13 -3.8,-7");
    fillFlat(paw, f.palette.outline, 0, f);
  }
  f.ctx.restoreGState();
}

}  // namespace brisvale::FaunaArt
