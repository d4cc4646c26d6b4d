/*
 * Draws an animal's tail in a local frame whose origin is the tail's root, so the species shapes
 * are fixed curves that reach toward negative x. The entry point enters that frame with the angle
 * and length, picks the shape by species and restores the context afterwards. Fox and wolf share
 * one shape, as do rabbit and sheep. Motion comes from the figure's clock and gait phase through
 * the angle, and the dragon's tail also bends by a wave.
 */
#include <array>
#include <cmath>

#include "core/art/art_paths.h"
#include "core/art/body_parts.h"
#include "core/art/oscillators.h"
#include "core/art/paint.h"

namespace brisvale::FaunaArt {
namespace {

// Sums a resting lift by stage, a tilt by pose, a slow sway and a faster wag. The stage indexes
// three-entry arrays, so it must be 0 to 2.
double tailAngle(const Figure& f) {
  const double t = f.clock;
  const size_t stage = static_cast<size_t>(figureStage(f));
  const bool limp =
      f.pose == Pose::fly || f.pose == Pose::drag || f.pose == Pose::fall || f.pose == Pose::sleep;
  // In the limp poses the tilt below replaces the lift; in the others the tilt stays 0.
  const double lift = limp ? 0 : std::array{0.28, 0.14, 0.0}[stage];
  double tilt = 0;
  if (f.pose == Pose::fly) tilt = 0.44;
  if (f.pose == Pose::drag) tilt = 0.51;
  if (f.pose == Pose::fall) tilt = -0.28;
  if (f.pose == Pose::sleep) tilt = 0.27;
  // Fox and wolf tails tilt less: 0.44 in flight becomes about 0.16.
  if (isCanid(f.species)) tilt *= 0.37;
  // A gait adds a second sine, so the sway can reach twice its amplitude, up to 0.19 or, for
  // canids, 0.13.
  const double sway = (std::sin(3.3 * t + 0.5) + (isGait(f) ? std::sin(f.phase) : 0)) *
                      (isCanid(f.species) ? 0.065 : 0.095);
  const double wag = std::array{0.085, 0.112, 0.0}[stage] * std::sin(6.9 * t - 0.3);
  return lift + tilt + sway + wag;
}

// The wave moves the tip and nearby points while the root points stay put, so the tail bends
// instead of shifting. The fin is painted first and the tail covers its base.
void dragonTail(const Figure& f, double wave) {
  const Palette& c = f.palette;
  const double tipY = 10 + wave;
  if (figureStage(f) != 0) {
    CGMutablePath fin;
    fin.move({-19.5, 0.5 * wave + 2});
    fin.addQuadCurve({-19, tipY}, {-17, 9 + wave});
    fin.addLine({-12, 0.2 * wave + 2});
    fin.addLine({-15, 0});
    fin.closeSubpath();
    fillShaded(fin, f.gold, 1.25, c.outline, std::nullopt, f);
  }
  CGMutablePath tail;
  tail.move({2, 9});
  tail.addCurve({-8, 10}, {-11, -3}, {-24, 8 + wave});
  tail.addQuadCurve({-26, tipY}, {-26, 7 + wave});
  tail.addCurve({-25, -5}, {-13, -11}, {3, -8});
  tail.closeSubpath();
  fillShaded(tail, c.accent, 2, std::nullopt, c.body, f);

  CGMutablePath stripe;
  stripe.move({-22, wave + 3});
  stripe.addQuadCurve({-17, -5}, {-7, -4.5});
  strokeIn(stripe, c.belly, 2.15, f);

  // The star has its own nested frame at the moving tip, closed by the restore below so that it
  // does not affect the outer one. At stage 0 it is stretched 1.38 times along one axis.
  enterFrame(f.ctx, -26, tipY, -0.35, figureStage(f) == 0 ? 1.38 : 1, 1);
  fillShaded(star(0, 0, 7.7), f.mood == 7 ? 0xFF6846 : f.gold, 1.65, std::nullopt, std::nullopt, f);
  fillFlat(star(-0.6, 0.9, 3.2 + 1.1 * blink(f)), f.cream, 0, f);
  f.ctx.restoreGState();
}

void deerTail(const Figure& f) {
  // The shape never depends on the figure, so it is parsed once, on the first call.
  static const CGMutablePath tail = parsePath("M 0,-3 Q -21,1 -17,15 Q -1,13 0,-3 Z");
  static const CGMutablePath inner = parsePath("M -3,5 Q -12,2 -16,13 Q -8,12 -3,5");
  fillFlat(tail, f.palette.belly, 1.8, f);
  fillFlat(inner, f.palette.accent, 0, f);
}

void brushTail(const Figure& f) {
  // The height of the brush's end; the pale tip starts at e - 1.8, which is 20.2 for the fox and
  // 13.2 for the wolf, and so follows it.
  const double e = f.species == Species::fox ? 22 : 15;
  CGMutablePath tail;
  tail.move({3, 5});
  tail.addCurve({-9, 7}, {-18, 0}, {-25, e});
  tail.addQuadCurve({-33, 17}, {-31, 6});
  tail.addLine({-34, 8});
  tail.addCurve({-32, -8}, {-21, -13}, {1, -9});
  tail.closeSubpath();
  fillShaded(tail, f.palette.accent, 2, std::nullopt, f.palette.body, f);

  CGMutablePath tip;
  tip.move({-25.3, e - 1.8});
  tip.addQuadCurve({-32, 15}, {-29.5, 3.5});
  tip.addLine({-32.4, 5.4});
  tip.addQuadCurve({-30, -3}, {-24, -5.5});
  tip.addLine({-25.3, 0});
  tip.addLine({-20, -1});
  tip.addLine({-21, 6});
  tip.addLine({-17, 7});
  tip.addQuadCurve({-22, 9}, {-25.3, e - 1.8});
  tip.closeSubpath();
  fillFlat(tip, f.palette.belly, 0, f);
}

void puffTail(const Figure& f) {
  static const CGMutablePath puff =
      parsePath("M -6,-2 C -13,-6 -22,-2 -19,4 C -22,9 -16,14 -12,12 C -8,16 -2,11 -4,6 Z");
  fillShaded(puff, f.cream, 1.85, std::nullopt, f.palette.tan, f);
}

}  // namespace

void drawTail(const Figure& figure) {
  constexpr std::array<double, 3> kLength = {0.78, 0.935, 1};
  // Only the length is scaled, not the thickness. A growth of 0 at stage 0 gives 0.54 x 0.78 =
  // 0.42, and a growth of 1 at stage 2 gives the full 1.
  const double length =
      (0.54 + 0.46 * figure.growth) * kLength[static_cast<size_t>(figureStage(figure))];
  enterFrame(figure.ctx, -12, 15, tailAngle(figure), length, 1);
  switch (figure.species) {
    case Species::dragon:
      // The wave stays within 2.2 either way, so the tip's height runs from 7.8 to 12.2.
      dragonTail(figure, 2.2 * std::sin(4 * figure.clock - 1.1));
      break;
    case Species::deer:
      deerTail(figure);
      break;
    case Species::fox:
    case Species::wolf:
      brushTail(figure);
      break;
    case Species::rabbit:
    case Species::sheep:
      puffTail(figure);
      break;
  }
  // The cases break rather than return, so this restore always balances the frame entered above.
  figure.ctx.restoreGState();
}

}  // namespace brisvale::FaunaArt
