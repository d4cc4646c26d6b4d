/*
 * Draws one frame of the change from a creature's old species into a dragon, as a pure function of
 * the frame's progress from 0 to 1. The main function turns progress into strengths that rise and
 * fall in overlapping windows, and hands them to the painters of glow, rays, halo, ribbons,
 * leaves, creature, cocoon, crystal and sparkles. Ribbons and leaves are painted in two passes,
 * behind and in front of the creature, so that they seem to circle it. Each painter that enters a
 * local frame restores it before returning, so the order of calls alone decides what covers what.
 */
#include "core/art/morph_art.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/art/art_paths.h"
#include "core/art/draw_figure.h"
#include "core/art/faded_group.h"
#include "core/art/paint.h"
#include "core/art/timing.h"

namespace brisvale::FaunaArt {
namespace {

constexpr double kPi = std::numbers::pi;

// A round glow of one colour, its alpha falling through 0.46 of it at 0.52
// of the radius to nothing at the rim.
void drawGlow(CGContext& ctx, CGPoint centre, double radius, uint32_t colour, double alpha) {
  const CGColor c = CGColor::fromHex(colour);
  // Three stops of four components each. The rim keeps the same red, green and blue with alpha 0,
  // so the glow thins out without shifting toward another colour.
  const auto gradient = CGGradient::init({c.srgbRed, c.green, c.blue, alpha, c.srgbRed, c.green,
                                          c.blue, 0.46 * alpha, c.srgbRed, c.green, c.blue, 0},
                                         std::vector<double>{0, 0.52, 1}, 3);
  ctx.drawRadialGradient(*gradient, centre, 0, centre, radius);
}

void drawRays(double R, const MorphFrame& frame) {
  const double L = 27 + 23 * smoothWindow(0.454, 0.724, frame);
  // Ten rays 0.62832 apart, a tenth of a full turn, close the circle. R scales the width and both
  // ends about L, so the rays shrink to nothing as R falls, while L carries them outward from 27
  // to 50.
  for (int i = 0; i < 10; ++i) {
    enterFrame(frame.figure.ctx, 0, 49, 0.2 + 0.62832 * i, 1, 1);
    CGMutablePath ray;
    ray.move({L - 13 * R, 0});
    ray.addLine({L, 1.28 * R});
    ray.addLine({L + 8.06 * R, 0});
    ray.addLine({L, -1.28 * R});
    ray.closeSubpath();
    fillFlat(ray, i % 2 == 0 ? frame.shine : frame.honey, 0, frame.figure);
    frame.figure.ctx.restoreGState();
  }
}

void drawCrystal(double G, const MorphFrame& frame) {
  const Figure& f = frame.figure;
  // The star's size runs from 10.8 at G = 0 to 16 at G = 1, and the glow behind it reaches 1.8
  // times as far.
  const double h = 10.8 + 5.2 * G;
  drawGlow(f.ctx, {0, 49}, 1.8 * h, frame.shine, 0.84);
  fillFlat(star(0, 49, h), 0xFFCA54, 1.15, f);
  fillFlat(star(0, 49, 0.63 * h), frame.shine, 0, f);
}

void drawSparkles(double W, const MorphFrame& frame) {
  const Figure& f = frame.figure;
  const double p = frame.progress;
  const double spread = 6 * smoothWindow(0.44, 0.728, frame);
  for (int i = 0; i < 15; ++i) {
    const double q = (std::sin(3.1 * i + 15.2 * p) + 1) / 2;
    // The size is at most 4.5 * W, so below W of about 0.127 no sparkle passes the limit of 0.57.
    // At the low point of its twinkle a sparkle needs W of at least 0.475, so sparkles drop out
    // one by one as W falls.
    const double K = (1.2 + 3.3 * q) * W;
    if (K < 0.57) continue;
    // A golden-angle spiral about the creature's middle.
    const double a = 2.39996 * i + 2.7 * p;
    // Brighter sparkles sit up to 10 farther out, and the whole spiral widens by 6 late in the
    // change. The factors 1.12 and 0.91 stretch it sideways.
    const double d = 39 + 10 * q + spread;
    const double x = 1.12 * d * std::cos(a);
    const double y = 49 + 0.91 * d * std::sin(a);
    switch (i % 3) {
      case 0:
        if (0.59 * W > 0.001) drawGlow(f.ctx, {x, y}, 1.9 * K, frame.honey, 0.59 * W);
        fillFlat(star(x, y, K), frame.honey, 0.7, f);
        fillFlat(star(x, y, 0.58 * K), frame.shine, 0, f);
        break;
      case 1:
        fillFlat(star(x, y, 0.89 * K), frame.mint, 0.61, f);
        break;
      default:
        // The box starts half its side of 0.74 * K to the left and below, which centres the bead
        // on the spiral point.
        fillShaded(boxEllipse(x - 0.37 * K, y - 0.37 * K, 0.74 * K, 0.74 * K), frame.honey, 0.6,
                   frame.amber, std::nullopt, f);
        break;
    }
  }
}

struct Strand {
  double phase;
  uint32_t top;
  uint32_t bottom;
  uint32_t edge;
  double widthFactor;
};

void paintRun(const std::vector<CGPoint>& tops, const std::vector<CGPoint>& bottoms,
              const Strand& strand, double strength, const MorphFrame& frame) {
  CGMutablePath outline;
  outline.addLines(tops);
  // The lower edge is walked backwards so the outline closes into a band without crossing itself.
  // Both lists must have the same length and at least two points; the callers check the latter.
  for (auto point = bottoms.rbegin(); point != bottoms.rend(); ++point) outline.addLine(*point);
  outline.closeSubpath();
  fillShaded(outline, strand.top, 0.67 * strength, strand.edge, strand.bottom, frame.figure);
  CGMutablePath crest;
  crest.addLines(tops);
  strokeIn(crest, frame.shine, 0.95 * strength, frame.figure);
}

}  // namespace

double smoothWindow(double a, double b, const MorphFrame& frame) {
  return smoothStep(frame.progress, a, b);
}

void drawMorph(const MorphFrame& frame) {
  CGContext& ctx = frame.figure.ctx;
  const auto S = [&](double a, double b) { return smoothWindow(a, b, frame); };
  const double p = frame.progress;
  // Products of this form rise in the first window and fall in the second. W covers nearly the
  // whole change: full by 0.23, fading from 0.71 and gone at 0.986.
  const double W = S(0, 0.23) * (1 - S(0.71, 0.986));
  const double G = S(0.388, 0.528) * (1 - S(0.528, 0.718));
  const double R = S(0.454, 0.54) * (1 - S(0.54, 0.724));
  const double halo =
      std::max(S(0, 0.19) * (1 - S(0.41, 0.64)), S(0.79, 0.861) * (1 - S(0.861, 0.997)));
  const double Q = S(0.056, 0.29) * (1 - S(0.5, 0.73));
  // The creature fades out from 0.382 to 0.435, stays hidden until 0.49 and is back at 0.554. The
  // switch of species at 0.465 falls inside that gap, and the cocoon, present from 0.31 to 0.628,
  // covers it. Moving one of these windows means checking the others.
  const double creature = 1 - (1 - S(0.49, 0.554)) * S(0.382, 0.435);
  const double C = S(0.31, 0.438) * (1 - S(0.49, 0.628));

  if (0.38 * W > 0.001) drawGlow(ctx, {0, 48}, 54, 0x52E7D3, 0.38 * W);
  if (0.92 * G > 0.001) drawGlow(ctx, {0, 48}, 49, 0xFFE688, 0.92 * G);
  if (R > 0.02) drawRays(R, frame);
  if (halo > 0.01) {
    // The radius jumps from 51 to 23 at 0.68. This does not show, because the first halo has faded
    // out by 0.64 and the second starts at 0.79.
    const double r = p < 0.68 ? 20 + 31 * S(0, 0.45) : 23 + 34 * S(0.785, 1);
    drawFaded(ctx, halo, [&] { drawHalo(r, frame); });
  }
  // The back halves must come before the creature, and the front halves after it.
  drawRibbons(false, Q, frame);
  drawLeafWhirl(false, W, frame);
  drawFaded(ctx, creature, [&] { drawMorphCreature(frame); });
  if (C > 0.001) {
    drawFaded(ctx, C, [&] {
      const double k = S(0.35, 0.459);
      // The cocoon is drawn about its own origin, so this frame lifts it to the height of 49 and
      // lets it grow from about four fifths to full size.
      enterFrame(ctx, 0, 49, 0, 0.78 + 0.22 * k, 0.81 + 0.19 * k);
      drawCocoon(frame);
      ctx.restoreGState();
    });
    // With the cocoon visible, the front ribbons go over it but under the crystal. The other
    // branch draws them too, so they appear once either way.
    drawRibbons(true, Q, frame);
    drawFaded(ctx, C, [&] { drawCrystal(G, frame); });
  } else {
    drawRibbons(true, Q, frame);
  }
  drawLeafWhirl(true, W, frame);
  if (W > 0.01) drawSparkles(W, frame);
}

void drawHalo(double r, const MorphFrame& frame) {
  const Figure& f = frame.figure;
  const CGMutablePath ring = centreEllipse(0, 3.3, r, 0.126 * r);
  strokeIn(ring, frame.teal, 2.25, f);
  strokeIn(ring, frame.shine, 1.1, f);
  // The inner ring is 4 narrower and 1.6 flatter than the outer one. Its height stays positive
  // only for r above about 12.7; drawMorph passes at least 20.
  strokeIn(centreEllipse(0, 3.3, r - 4, 0.126 * r - 1.6), frame.honey, 1.28, f);
  fillFlat(star(-(r - 2), 3.3, 3.1), frame.shine, 0, f);
  fillFlat(star(r - 2, 3.3, 3.1), frame.shine, 0, f);
}

void drawRibbons(bool front, double strength, const MorphFrame& frame) {
  if (strength <= 0.08) return;
  const double p = frame.progress;
  // The ribbon spans t0 to t1 along its path. The head runs up first, between 0.048 and 0.306, and
  // the tail follows from 0.48 to 0.72, where the ribbon has no length left.
  const double t0 = smoothWindow(0.48, 0.72, frame);
  const double t1 = smoothWindow(0.048, 0.306, frame);
  const double b = 3 * smoothWindow(0.45, 0.65, frame);
  // A phase half a turn apart keeps the two ribbons on opposite sides of the creature.
  const std::array<Strand, 2> strands = {
      {{0, 0xFFF9CC, 0xF9B04E, 0xC27A39, 3.44}, {kPi, frame.mint, 0x42D4C9, 0x2D9EA7, 2.65}}};
  std::vector<CGPoint> tops;
  std::vector<CGPoint> bottoms;
  for (const Strand& strand : strands) {
    // The tail end has caught up with the head end: nothing is left.
    if (!(t0 < t1)) continue;
    tops.clear();
    bottoms.clear();
    for (int j = 0; j <= 48; ++j) {
      const double s = j / 48.0;
      const double u = t0 + s * (t1 - t0);
      const double E = strand.phase + 10.8 * p + 5.4 * u;
      // The radius is 38 at both ends of the path and 48 in the middle, plus up to 3 later on. The
      // height climbs from 5.6 to 89.6, with a ripple of 4.4.
      const double cx = (38 + 10 * std::sin(kPi * u) + b) * std::cos(E);
      const double cy = 5.6 + 84 * u + 4.4 * std::sin(E);
      // The sine tapers the band to nothing at both ends. Clamping it at 0 matters, since a
      // negative base with a fractional exponent would give NaN.
      const double w =
          std::pow(std::max(std::sin(kPi * s), 0.0), 0.64) * strand.widthFactor * strength;
      // A run takes the first sample of the other side as well, and ends there.
      const bool inPass = front ? std::sin(E) > 0 : std::sin(E) <= 0;
      // Samples before a run are skipped. Because the other pass ends its run on the first sample
      // of this side, each stretch between samples is painted by one pass, with neither a gap nor
      // an overlap.
      if (!inPass && tops.empty()) continue;
      tops.push_back({cx, cy + w});
      bottoms.push_back({cx, cy - w});
      if (!inPass) {
        if (tops.size() >= 2) paintRun(tops, bottoms, strand, strength, frame);
        tops.clear();
        bottoms.clear();
      }
    }
    // A run still open after the last sample has not been painted by the loop.
    if (tops.size() >= 2) paintRun(tops, bottoms, strand, strength, frame);
  }
}

void drawLeafWhirl(bool front, double strength, const MorphFrame& frame) {
  if (strength <= 0.015) return;
  static const CGMutablePath leaf =
      parsePath("M 0,-7 Q -6,-1 -2,5 Q 0,9 6,11 Q 7,6 4,3 L 6,3 Q 5,0 2,-1 L 4,-1 Q 2,-5 0,-7 Z");
  static const CGMutablePath midrib = parsePath("M 0,-7.7 Q -1,0 4.2,7.6");
  static const CGMutablePath glint = parsePath("M 0.3,-4 Q 0.1,1.1 4,6.2");
  const Figure& f = frame.figure;
  const double p = frame.progress;
  const double c = smoothWindow(0.44, 0.665, frame);
  const double g = smoothWindow(0, 0.33, frame);
  const double h = kPi * smoothWindow(0.675, 0.95, frame);
  const double fall = 24 * smoothWindow(0.703, 1, frame);
  // The turn stops growing at progress 0.44, at 3.344 radians. From then on each leaf keeps its
  // side and its pass, so none jumps from behind the creature to the front while being flung out.
  const double turn = 7.6 * std::min(p, 0.44);
  const double size = (front ? 0.91 : 0.68) * strength;
  for (int i = 0; i < 7; ++i) {
    const double r = 2 * kPi * i / 7 + turn;
    if ((std::sin(r) > 0) != front) continue;
    const double D = std::cos(r) >= 0 ? 1 : -1;
    // Gives each leaf a fixed, uneven value from 0 to 1, so the same leaf lands at the same
    // distance in every frame: 42 to 55 to its side.
    const double B = std::abs(std::sin(2.39 * i));
    // Circling until 0.44, then flung out to the sides and up, swinging, falling.
    const double X =
        42 * std::cos(r) + ((13 * B + 42) * D - 42 * std::cos(r)) * c + 3.4 * D * std::sin(h);
    // The leaves start at one height and spread upward, by 11 for the first and 58.4 for the last.
    // The c terms add an arc that peaks half-way through the fling and then bring the heights a
    // little closer together.
    const double Y = 13 + (7.9 * i + 11) * g + 7.1 * std::sin(2 * r) + 12 * std::sin(kPi * c) +
                     (11 - 2 * i) * c - fall;
    const double angle = -0.82 * std::cos(r) + c * std::sin(2.7 * r) + 4 * D * (p - 0.56) * c;
    const bool even = i % 2 == 0;
    const uint32_t edge = even ? 0xCB873F : 0x20888D;
    enterFrame(f.ctx, X, Y, angle, size, size);
    fillShaded(leaf, frame.shine, 1.03, edge, even ? frame.honey : frame.aqua, f);
    strokeIn(midrib, edge, 0.86, f);
    strokeIn(glint, frame.shine, 0.8, f);
    f.ctx.restoreGState();
  }
}

void drawMorphCreature(const MorphFrame& frame) {
  const auto S = [&](double a, double b) { return smoothWindow(a, b, frame); };
  const double p = frame.progress;
  const double d = S(0.19, 0.45);
  const double e = S(0.472, 0.7);
  const double f = S(0.713, 0.873);
  const double g = S(0.09, 0.414) * (1 - f);
  // A half sine over a window starts and ends at 0, so these pulses leave no step in size or
  // height at their borders.
  const double h = std::sin(kPi * S(0, 0.16));
  const double l = std::sin(kPi * S(0.824, 0.945));
  const double m = std::sin(kPi * S(0.9, 0.999));

  // The old species sheds its wings; from 0.465 the dragon grows and opens its own.
  const bool dragon = p >= 0.465;
  // At the switch the scale goes from 0.73 to 0.61 and the wing from 0.21 to 0.11. Both jumps
  // happen while drawMorph has the creature fully faded out.
  const Species species = dragon ? Species::dragon : frame.from;
  Figure figure{.ctx = frame.figure.ctx,
                .species = species,
                .pose = Pose::idle,
                .clock = frame.figure.clock,
                .phase = 0,
                .wing = dragon ? 0.11 + 0.89 * S(0.519, 0.717) : 1 - 0.79 * d,
                .palette = speciesPalette(species),
                .tired = frame.tired,
                .mood = p > 0.22 && p < 0.623 ? 4 : 0,
                .stage = dragon ? frame.stage : 2,
                .upset = frame.figure.upset,
                .growth = dragon ? e : 1,
                .spread = dragon ? (1 - f) * S(0.487, 0.644) : 0.32 * g};
  const double v = dragon ? 0.61 + 0.39 * e : 1 - 0.27 * d;
  const double tilt = dragon ? (0.049 - 0.08 * (1 - e)) * g : 0.11 * g;

  CGContext& ctx = frame.figure.ctx;
  // A squash pulse at the start and near the end, wider and lower.
  const double n = 0.084 * l + 0.071 * h;
  // The two squash windows do not overlap, so n is at most 0.084. That makes the figure about 4.5
  // percent wider and 8.4 percent lower. The g term lifts it by up to 21.4 and returns to 0 by
  // 0.873, before the small last hop.
  enterFrame(ctx, 0, 1.45 * m + (16 + 5.4 * e) * g, tilt, (1 + 0.54 * n) * v, (1 - n) * v);
  constexpr std::array<double, 3> kStageScale = {0.66, 0.84, 1};
  // The stage selects the scale and must be 0 to 2.
  const double stageScale = kStageScale[static_cast<size_t>(figureStage(figure))];
  // A second saved state holds the stage scale, which is why two restores follow: one for it and
  // one for the frame entered above.
  ctx.saveGState();
  ctx.scaleBy(stageScale, stageScale);
  drawFigure(figure);
  ctx.restoreGState();
  ctx.restoreGState();
}

void drawCocoon(const MorphFrame& frame) {
  static const CGMutablePath body = parsePath(
      "M 0,43 C 16,42 36,17 35,-4 C 34,-29 17,-40 0,-40 C -17,-40 -34,-29 -35,-4 "
      "C -36,17 -16,42 0,43 Z");
  const Figure& f = frame.figure;
  fillShaded(body, frame.shine, 2.15, 0xF3B650, 0x79E8D1, f);
  strokeIn(body, frame.shine, 0.95, f);
  // The wing is drawn once as it is and once with x scaled by -1, so the two halves are exact
  // mirror images. The stars come afterwards and lie over both.
  for (const double side : {-1.0, 1.0}) {
    enterFrame(f.ctx, 0, 0, 0, side, 1);
    drawCocoonWing(frame);
    f.ctx.restoreGState();
  }
  fillFlat(star(0, 29, 5.6), 0xFFD56E, 0, f);
  fillFlat(star(0, 29, 3.15), frame.shine, 0, f);
}

void drawCocoonWing(const MorphFrame& frame) {
  static const CGMutablePath outer = parsePath("M 0,-35 C 23,-32 38,-12 37,11 Q -1,-31 0,-35 Z");
  static const CGMutablePath inner = parsePath(
      "M -3,-27 Q 22,-19 31,23 Q 36,15 33,4 L 37,8 Q 35,-7 27,-14 L 31,-13 Q 19,-31 2,-33 Z");
  static const CGMutablePath vein = parsePath("M 3,-30 Q 24,-20 30,9");
  static const CGMutablePath rim = parsePath("M 8,32 Q 21,22 24,12");
  const Figure& f = frame.figure;
  // The broad shapes go first so that the vein, rim and star stay visible on top. Coordinates are
  // for the right half; drawCocoon's mirrored frame makes the left one.
  fillShaded(outer, frame.mint, 1.25, frame.teal, 0x3EBEBD, f);
  fillShaded(inner, frame.shine, 1.4, 0x5ABFB0, 0x8FFBDD, f);
  strokeIn(vein, frame.shine, 1.9, f);
  strokeIn(rim, frame.honey, 1.4, f);
  fillFlat(star(14, 14, 3.6), frame.shine, 0.71, f);
}

}  // namespace brisvale::FaunaArt
