/*
 * Draws the dragon's brood acts as functions of the act's time and the figure's clock, pose and
 * stage. drawBroodAct picks the act and wraps it in one saved state. Each act fills in a Skeleton,
 * drawSkeleton lays out tail, wings, legs, body and head from back to front, and the act adds its
 * props before or after that, which decides what covers what. drawGuardingDragon builds its lying
 * pose by itself. Every enterFrame saves a state, so each needs its own restoreGState on every way
 * out.
 */
#include "core/art/brood_poses.h"

#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "core/art/art_paths.h"
#include "core/art/body_parts.h"
#include "core/art/draw_figure.h"
#include "core/art/egg_art.h"
#include "core/art/head.h"
#include "core/art/oscillators.h"
#include "core/art/paint.h"
#include "core/art/timing.h"

namespace brisvale::FaunaArt {
namespace {

constexpr double kPi = std::numbers::pi;
// Pivots in the head's own coordinates. A Skeleton's headPoint picks the point the head turns and
// scales about, and headAt says where that point lands.
constexpr CGPoint kMouth{22.5, 31.2};
constexpr CGPoint kNeck{11, 42};

double headScale(const Figure& f) {
  // Younger heads are larger for their body. The index is unchecked, so figureStage must stay
  // within 0 to 2.
  constexpr std::array<double, 3> kScale = {1.225, 1.085, 1};
  return kScale[static_cast<size_t>(figureStage(f))];
}

// The wing beat that the body rides on in flight, by stage.
double rideWave(const Figure& f) {
  // Radians per second: the youngest beats about 3.3 times a second, the oldest about 2.2 times.
  constexpr std::array<double, 3> kRate = {20.5, 17, 14};
  return std::sin(kRate[static_cast<size_t>(figureStage(f))] * f.clock - 1.1);
}

// The act's values for the shared skeleton.
struct Skeleton {
  // Lift raises everything but the head; squash scales heights above the lifted ground line and
  // leaves the hind legs and the head alone.
  double lift = 0;
  double squash = 1;
  double tailAngle = 0;
  std::optional<double> wingAngle = std::nullopt;  // absent: the rig's own angle
  double wingX = 1;
  double wingY = 1;
  bool farWing = false;
  bool mirroredFarWing = false;                 // flare: the far wing is a mirrored near wing
  std::optional<double> farLeg = std::nullopt;  // absent: computed
  std::optional<double> nearLeg = std::nullopt;
  bool hasNearLeg = true;
  // With both points equal the head stays in place, and its stage scale grows it about the mouth.
  CGPoint headPoint = kMouth;
  CGPoint headAt = kMouth;
  double headTurn = 0;
};

void drawWingOf(bool far, const Skeleton& s, const Figure& f) {
  // The 0 is only a filler: without an angle the computed flag is set and the wing follows the
  // pose.
  drawWing(far, s.wingAngle.value_or(0), !s.wingAngle, s.wingX, s.wingY, f);
}

void drawLegOf(bool far, const std::optional<double>& angle, const Figure& f) {
  drawLegB(far, angle.value_or(0), !angle, f);
}

void drawSkeleton(const Skeleton& s, const Figure& f) {
  CGContext& ctx = f.ctx;
  enterFrame(ctx, 0, s.lift, 0, 1, s.squash);
  // Turns the tail about its root: the frame moves to (-12, 15) and rotates, and the shift back
  // lets drawTail keep the figure's coordinates.
  enterFrame(ctx, -12, 15, s.tailAngle, 1, 1);
  ctx.translateBy(12, -15);
  drawTail(f);
  ctx.restoreGState();
  if (s.mirroredFarWing) {
    // A scale of -1 after the shift by 1 maps x to 1 - x. The angle is passed as given, so an act
    // that mirrors the wing must set wingAngle or it is drawn at 0.
    enterFrame(ctx, 1, 0, 0, -1, 1);
    drawWing(false, s.wingAngle.value_or(0), false, 0.98 * s.wingX, 0.98 * s.wingY, f);
    ctx.restoreGState();
  } else if (s.farWing) {
    drawWingOf(true, s, f);
  }
  ctx.restoreGState();

  // The hind legs take the lift but no squash, so they keep their length while the body flattens.
  // That is why the squashed frame is closed and opened again around each leg instead of being
  // held throughout.
  enterFrame(ctx, 0, s.lift, 0, 1, 1);
  drawLegA(true, f);
  ctx.restoreGState();

  enterFrame(ctx, 0, s.lift, 0, 1, s.squash);
  drawLegOf(true, s.farLeg, f);
  drawBody(f);
  ctx.restoreGState();

  enterFrame(ctx, 0, s.lift, 0, 1, 1);
  drawLegA(false, f);
  ctx.restoreGState();

  enterFrame(ctx, 0, s.lift, 0, 1, s.squash);
  drawWingOf(false, s, f);
  if (s.hasNearLeg) drawLegOf(false, s.nearLeg, f);
  ctx.restoreGState();

  const double hs = headScale(f);
  // The head gets neither lift nor squash, so an act that moves the body must put the matching
  // motion into headAt itself.
  enterFrame(ctx, s.headAt.x, s.headAt.y, s.headTurn, hs, hs);
  ctx.translateBy(-s.headPoint.x, -s.headPoint.y);
  drawHead(f);
  ctx.restoreGState();
}

// Fire flecks: behind the dragon in flare (to both sides of the head) and
// rage (streaming backward).
void drawFlecks(bool flare, double x, const Figure& f) {
  static const CGMutablePath fleck =
      parsePath("M 0,1.8 Q -0.22,0.4 -0.65,-0.2 C -1.1,-1.6 1.3,-1.4 0.56,0.1 Z");
  static const CGMutablePath core = boxEllipse(-0.34, -0.74, 0.68, 0.84);
  const int count = flare ? 10 : 6;
  for (int i = 0; i < count; ++i) {
    // Each fleck lives 1 / 1.9, about 0.53, seconds, and the steps of 0.319 spread the starts.
    const double p = fractional(0.319 * i + 1.9 * x);
    // The size is 0 at both ends of a life, which hides the jump back to the start. Tiny flecks
    // are skipped before a frame is opened, so no restore is owed.
    const double z = std::sin(kPi * p) * (i % 3 == 0 ? 4.3 : 3.2);
    if (z <= 0.22) continue;
    if (flare) {
      // Even flecks go right and odd ones left. In the height below, i / 3 is a whole-number
      // division, so the starts repeat 36, 42, 48: i = 2 gives 48 and i = 3 gives 36 again.
      const double g = i % 2 == 0 ? 1 : -1;
      enterFrame(f.ctx, g * (26 + 42 * p) + 6 * std::sin(4.0 * i),
                 36 + 6 * i - 18 * (i / 3) + 48 * p, -0.41 * g, z, z);
    } else {
      enterFrame(f.ctx, -26 - 43 * p, 13 + 7 * i + 5 * p, 1.27, z, z);
    }
    fillShaded(fleck, 0xFFBA43, 0.31, 0xAE3036, 0xFF4537, f);
    fillFlat(core, 0xFFF2B1, 0, f);
    f.ctx.restoreGState();
  }
}

void drawDig(double x, const Figure& f) {
  // Fades the digging out and the find in, between 0.78 and 1.05 seconds.
  const double T = smoothStep(x, 0.78, 1.05);
  // The stroke runs from 0 to 1 and back about every 0.48 s. The factor 1 - T brings it to rest at
  // 0.
  const double o = (std::sin(13 * x) + 1) / 2 * (1 - T);
  drawSkeleton({.squash = 0.88 - 0.17 * o,
                .tailAngle = -0.17 * o,
                .wingAngle = -0.26 * o + 0.07,
                .farLeg = 0.28 * o + 0.31,
                .hasNearLeg = false,
                .headAt = {22 + 2 * o, 15 - 6.5 * o + 7 * T},
                .headTurn = -0.22 * o - 0.29},
               f);

  // The paw moves by the cosine while its height follows the sine, so it circles instead of going
  // back and forth on one line. This arm stands in for the near foreleg, which the skeleton leaves
  // out.
  const double u = 9.7 + 5.8 * std::cos(13 * x) - 5 * T;
  const double h = 5.2 + 4.8 * (1 - o);
  CGMutablePath arm;
  arm.move({-6, 18});
  arm.addQuadCurve({-8, 9}, {u - 4, h - 3.2});
  arm.addQuadCurve({u + 4, h - 7.4}, {u + 5, h});
  arm.addQuadCurve({u + 5, h + 3.5}, {u - 1, h + 4});
  arm.addQuadCurve({2, 14}, {1, 18});
  arm.addQuadCurve({-3, 21}, {-6, 18});
  arm.closeSubpath();
  fillShaded(arm, f.palette.accent, 1.72, std::nullopt, f.palette.body, f);
  CGMutablePath claws;
  claws.move({u, h - 3.6});
  claws.addLine({u - 0.45, h - 1.65});
  claws.move({u + 2.8, h - 3.6});
  claws.addLine({u + 2.35, h - 1.65});
  strokeIn(claws, f.palette.outline, 1.07, f);

  enterFrame(f.ctx, 21, 2.7, 0, 0.84, 0.29);
  drawClod(f);
  f.ctx.restoreGState();

  // Each clod flies back from x = 15 on a parabola, a quarter cycle apart.
  for (int k = 0; k < 4; ++k) {
    const double p = fractional(2.05 * x + 0.25 * k);
    // The first clod peaks 3.5 above its start and lands at x = -6, the last peaks 6.5 above and
    // lands at -18. Subtracting r and 0.8 r centres the box on that curve.
    const double r = k % 2 == 0 ? 1.45 : 1.02;
    fillShaded(boxEllipse(15 - (4 * k + 21) * p - r, (4 * k + 14) * p * (1 - p) + 1.4 - 0.8 * r,
                          2 * r, 1.6 * r),
               k % 2 == 0 ? 0xE29857 : 0xA05B3C, 0.65, 0x502F31, std::nullopt, f);
  }

  // Grows from nothing, so there is no scale to draw with before T leaves 0. The sprig shares the
  // head's x and stroke but hardly rises, so the head ends 6.8 above it.
  if (T > 0) {
    enterFrame(f.ctx, 22 + 2 * o, 15 - 6.5 * o + 0.2 * T, 0, T, T);
    drawSprig(0, 0, 0, f);
    f.ctx.restoreGState();
  }
}

void drawHaul(const Figure& f) {
  const double w = rideWave(f);
  const double flap = flapWave(f);
  drawSkeleton({.lift = 1.35 * w,
                .tailAngle = -0.16,
                .farWing = f.pose == Pose::fly,
                .farLeg = 0.97,
                .nearLeg = 0.64,
                .headAt = {24, 33 + 1.3 * w},
                .headTurn = 0.028 * flap - 0.054},
               f);
  // Sprig and spikes repeat the head's 24 and 33 + 1.3 * w; change all three together or the load
  // slips from the mouth. They come after the skeleton and so lie over the head.
  drawSprig(24, 33 + 1.3 * w - 7.4, 0.07 * flap, f);
  drawSpikePair(24, 33 + 1.3 * w, f);
}

void drawCarry(const Figure& f) {
  // Between 4.3 and 5.9. Only the body rides on it: the mouth is pinned at (24, 37), which keeps
  // the egg still.
  const double g = 5.1 + 0.8 * rideWave(f);
  drawSkeleton({.lift = g,
                .tailAngle = -0.16,
                .farWing = f.pose == Pose::fly,
                .farLeg = 0.97,
                .hasNearLeg = false,
                .headAt = {24, 37},
                .headTurn = 0.028 * flapWave(f) - 0.054},
               f);
  // The egg hangs from the mouth by its top at its adult size.
  constexpr std::array<double, 3> kUnscale = {1 / 0.66, 1 / 0.84, 1};
  const double e = kUnscale[static_cast<size_t>(figureStage(f))];
  enterFrame(f.ctx, 24, 37, 0, e, e);
  // Shifted inside the scaled frame, so the egg's own y = 54 meets the mouth at every stage.
  f.ctx.translateBy(0, -54);
  drawEgg(f.ctx, 0, 0);
  f.ctx.restoreGState();

  // The shoulder rides with the body; the paw stays on the egg.
  CGMutablePath arm;
  arm.move({-7, g + 20});
  arm.addQuadCurve({-7, 12}, {5, 13});
  arm.addQuadCurve({12, 14}, {9, 20});
  arm.addQuadCurve({7, 22}, {4, 20});
  arm.addQuadCurve({2, 20}, {1, g + 20});
  arm.addQuadCurve({-3, g + 24}, {-7, g + 20});
  arm.closeSubpath();
  fillFlat(arm, f.palette.accent, 1.63, f);
  static const CGMutablePath claws = parsePath("M 5,14 L 4.4,16.3 M 7.8,15.7 L 7,17.6");
  strokeIn(claws, f.palette.outline, 0.98, f);
  drawSpikePair(24, 37, f);
}

void drawBuild(double x, const Figure& f) {
  const double b = smoothStep(x, 0, 0.42);
  // Follows b down, then returns to 0 between 0.48 and 0.71: the head bows and comes up again.
  const double a = b * (1 - smoothStep(x, 0.48, 0.71));
  drawSkeleton({.squash = 1 - 0.18 * a,
                .wingAngle = 0.11 * a - 0.09,
                .nearLeg = 0.42 * a + 0.55,
                .headAt = {24 + 3 * b, 31 - 15 * a},
                .headTurn = -0.32 * a - 0.043},
               f);
  // Takes b and not a, so the sprig stays down at 7.8 when the head rises. At the start it hangs
  // 7.7 below the mouth.
  drawSprig(24 + 3 * b, 23.3 - 15.5 * b, 0.04 * (1 - b), f);
  // The spikes show only while the sprig is held; by 0.42 it has reached its place.
  if (x < 0.42) drawSpikePair(24 + 3 * b, 31 - 15 * a, f);
}

void drawLay(double x, const Figure& f) {
  // The crouch: down by 0.48, held, and up again from 1.28 to 1.65. The wings open from 1.18,
  // before the rise begins, and stay open.
  const double d = smoothStep(x, 0, 0.48) - smoothStep(x, 1.28, 1.65);
  const double v = smoothStep(x, 1.18, 1.65);
  // Strains between 0 and 1 about every 0.66 s. In the full crouch this moves the neck between 32
  // and 29.
  const double k = 0.5 * std::cos(9.5 * x) + 0.5;
  drawSkeleton({.squash = 1 - 0.29 * d,
                .tailAngle = 0.18 * d,
                .wingAngle = -0.31 * v + 0.23 * d,
                .wingX = 1 + 0.28 * v,
                .wingY = 1 + 0.36 * v,
                .nearLeg = 0.46,
                .headPoint = kNeck,
                .headAt = {11 + 3 * d, 42 - (3 * k + 10) * d},
                .headTurn = 0.1 * v - 0.18 * d},
               f);
  // The sparkles rise 37 units a second.
  for (int j = 0; j < 4; ++j) {
    // The four sparkles are a quarter of a second apart. Each has size 0 at both ends of its
    // one-second life, and the test below leaves out the smallest.
    const double p = fractional(x + 0.25 * j);
    const double r = 3.6 * std::sin(kPi * p);
    if (r > 0.74)
      fillShaded(star(23 * j - 23, 40 + 37 * p, r), 0xFFF2A6, 0.7, std::nullopt, std::nullopt, f);
  }
}

void drawDive(double x, const Figure& f) {
  // Head down about the mouth, steepening at first and trembling.
  enterFrame(f.ctx, 17, 12, -0.79 - 0.38 * smoothStep(x, 0, 0.17) + 0.031 * std::sin(12 * f.clock),
             1, 1);
  // The skeleton keeps its default head pivot, also the mouth, so the mouth stays exactly at (17,
  // 12) while the rest turns about it.
  f.ctx.translateBy(-kMouth.x, -kMouth.y);
  drawSkeleton({.tailAngle = -0.33,
                .wingAngle = 0.075 * flapWave(f) + 0.19,
                .wingX = 1.02,
                .wingY = 0.6,
                .farWing = f.pose == Pose::fly,
                .farLeg = 0.69,
                .nearLeg = 0.98},
               f);
  f.ctx.restoreGState();
  for (int j = 0; j < 3; ++j) {
    // Drawn after the frame is closed, so the streaks do not tilt with the dragon. The middle one
    // is 4.5 longer than the others at the same point of its life.
    const double p = fractional(3.6 * x + 0.34 * j);
    const double sx = -14 - 14 * j - 8 * p;
    const double sy = 48 - 6 * j + 19 * p;
    const double L = 11 + 12 * std::sin(kPi * p) + (j % 2 == 1 ? 4.5 : 0);
    CGMutablePath streak;
    streak.move({sx, sy});
    streak.addQuadCurve({sx - 0.31 * L, sy + 0.48 * L}, {sx - 0.55 * L, sy + L});
    streak.addQuadCurve({sx - 0.17 * L, sy + 0.48 * L}, {sx, sy});
    streak.closeSubpath();
    fillShaded(streak, 0xA4FAEC, 0.88, 0x30646A, std::nullopt, f);
  }
}

void drawShock(double x, const Figure& f) {
  // A single hop, up and back within 0.33 s, while q below rises to 1 and holds the startled pose.
  const double B = std::sin(kPi * smoothStep(x, 0, 0.33));
  const double q = smoothStep(x, 0, 0.16);
  drawSkeleton({.lift = 3.6 * B,
                .squash = 1 + 0.09 * B,
                .tailAngle = -0.09,
                .wingAngle = -0.38 * q - 0.11,
                .wingX = 1.15,
                .wingY = 1.13,
                .farLeg = 1.29,
                .nearLeg = 1.24,
                .headPoint = kNeck,
                .headAt = {11 - 4.5 * q, 42 + 7.3 * B},
                .headTurn = -0.09 * q},
               f);
  // Three marks fan out at -1.01, -0.56 and -0.11 radians and ride up with the hop.
  for (int m = -1; m <= 1; ++m) {
    enterFrame(f.ctx, 31, 64 + 3 * B, 0.45 * m - 0.56, 1, 1);
    CGMutablePath mark;
    mark.move({0, 4});
    mark.addLine({0, 10.5 + 3 * B});
    // The wide dark stroke goes first; the narrower one over it leaves a rim of about 1.08 on each
    // side.
    strokeIn(mark, f.palette.outline, 4.6, f);
    strokeIn(mark, 0xFFD266, 2.45, f);
    f.ctx.restoreGState();
  }
}

void drawFlare(double x, const Figure& f) {
  // The body rears up and settles by 0.51 s, while the wings grow from 1.04 to 2.13 and stay
  // spread.
  const double c = std::sin(kPi * smoothStep(x, 0, 0.51));
  const double n = 1.04 + 1.09 * smoothStep(x, 0, 0.34);
  drawFlecks(true, x, f);
  drawSkeleton({.lift = 3 + 4 * c,
                .tailAngle = -0.35,
                .wingAngle = 0.115 + 0.055 * std::sin(17 * f.clock),
                .wingX = n,
                .wingY = n + 0.12,
                .mirroredFarWing = true,
                .farLeg = 0.85,
                .nearLeg = -0.77,
                .headPoint = kNeck,
                .headAt = {8, 46 + 5 * c},
                .headTurn = 0.09 + 0.025 * breath(f)},
               f);
}

void drawRage(double x, const Figure& f) {
  drawFlecks(false, x, f);
  double F = 0;
  // Values for standing and running. Flight replaces all of them below; a run changes only the
  // wing angle.
  Skeleton s{.squash = 0.89, .tailAngle = -0.17, .wingAngle = 0.08, .wingX = 1.65, .wingY = 1.24};
  double y0 = 35;
  if (f.pose == Pose::fly) {
    const double flap = flapWave(f);
    F = 0.55 * flap;
    s.lift = 2 + 1.4 * flap;
    s.squash = 1;
    s.tailAngle = -0.56;
    s.wingAngle = 0.2 * std::sin(19 * f.clock);
    s.wingX = 1.31;
    s.wingY = 0.93;
    s.farWing = true;
    y0 = 41;
  } else if (f.pose == Pose::run) {
    // F stays 0 in other poses, which holds the legs and head still.
    F = 0.92 * std::sin(f.phase);
    s.wingAngle = 0.08 + 0.05 * std::sin(f.phase);
  }
  s.farLeg = 1.25 + 0.2 * F;
  s.nearLeg = 0.92 - 0.56 * F;
  s.headPoint = kNeck;
  // Reads s.lift, so it must follow the branches above. The absolute value makes the head bob
  // twice in each swing of F.
  s.headAt = {18 + F, y0 + s.lift + 2.7 * std::abs(F)};
  s.headTurn = -0.17 - 0.042 * F;
  drawSkeleton(s, f);
}

void drawMourn(double x, const Figure& f) {
  // Bowed by 0.48 s, held, and upright again between 3.48 and 4.
  const double d = smoothStep(x, 0, 0.48) - smoothStep(x, 3.48, 4);
  // Short sobs with rests between them: the fourth power narrows the peaks, 0.5 becoming 0.06.
  // Without the clip at 0 the even power would turn each negative half wave into another sob.
  const double s = std::pow(std::max(std::sin(4.7 * x), 0.0), 4);
  const CGPoint head{10 - 6 * d, 41 - (10.8 + 1.65 * s) * d};
  const double e = -0.075 - 0.31 * d;
  drawSkeleton({.squash = 1 - 0.31 * d,
                .tailAngle = 0.32 * d,
                .wingAngle = 0.76 * d + 0.08,
                .wingX = 1.03,
                .wingY = 1 - 0.33 * d,
                .farLeg = 0.38,
                .nearLeg = 0.48,
                .headPoint = kNeck,
                .headAt = head,
                .headTurn = e},
               f);
  if (x < 0.55 || x >= 3.7) return;
  // One tear every 1 / 0.94 s, from beside the eye down to the ground.
  const double p = fractional(0.94 * (x - 0.55));
  // Swells over the first seventh of the fall and, by the next line, shrinks over the last sixth.
  double z = std::min(7 * p, 1.0);
  if (6 * (1 - p) < 1) z *= 6 * (1 - p);
  if (z <= 0.06) return;
  // The point (-5.5, -4) from the neck, turned with the head. From there the tear falls to y = 2
  // by p squared, a quarter of the way at half time.
  const double y1 = head.y - 5.5 * std::sin(e) - 4 * std::cos(e);
  enterFrame(f.ctx, head.x - 5.5 * std::cos(e) + 4 * std::sin(e) + 1.4 * p, y1 - (y1 - 2) * p * p,
             0, z, z);
  static const CGMutablePath tear = parsePath("M 0,3 C -1,1 -4,-2 0,-3.2 C 4,-2 1,1 0,3 Z");
  fillShaded(tear, 0xC4F6FF, 1.02, 0x235673, 0x6FCDF4, f);
  fillFlat(boxEllipse(-1.18, -1.5, 1.22, 1.56), f.cream, 0, f);
  f.ctx.restoreGState();
}

}  // namespace

void drawBroodAct(double actTime, BroodAct act, const Figure& figure) {
  // NaN fails the comparison too and is taken as the act's first frame.
  const double x = actTime > 0 ? actTime : 0;
  CGContext& ctx = figure.ctx;
  // Settles whether an act is drawn here before any state is saved, so these returns owe no
  // restore. An unlisted value gets the plain figure.
  switch (act) {
    case BroodAct::guardEgg:
      return;
    case BroodAct::dig:
    case BroodAct::haul:
    case BroodAct::build:
    case BroodAct::lay:
    case BroodAct::dive:
    case BroodAct::carry:
    case BroodAct::shock:
    case BroodAct::flare:
    case BroodAct::rage:
    case BroodAct::mourn:
      break;
    default:
      drawFigure(figure);
      return;
  }
  ctx.saveGState();
  // Set inside the saved state, so the caller's line style comes back at the end.
  ctx.setRoundJoin();
  ctx.setRoundCap();
  switch (act) {
    case BroodAct::dig:
      drawDig(x, figure);
      break;
    case BroodAct::haul:
      drawHaul(figure);
      break;
    case BroodAct::build:
      drawBuild(x, figure);
      break;
    case BroodAct::lay:
      drawLay(x, figure);
      break;
    case BroodAct::dive:
      drawDive(x, figure);
      break;
    case BroodAct::carry:
      drawCarry(figure);
      break;
    case BroodAct::shock:
      drawShock(x, figure);
      break;
    case BroodAct::flare:
      drawFlare(x, figure);
      break;
    case BroodAct::rage:
      drawRage(x, figure);
      break;
    // Only mourn can get here. An act added to the list above but not to this switch would be
    // drawn as mourning.
    default:
      drawMourn(x, figure);
      break;
  }
  ctx.restoreGState();
}

void drawSprig(double x, double y, double angle, const Figure& f) {
  static const CGMutablePath leaf =
      parsePath("M 0,-1 Q -7,0 -7,7 Q -1,7 0,2 Q 2,9 9,9 Q 9,1 0,-1 Z");
  static const CGMutablePath vein = parsePath("M 1,1 L 5,5");
  enterFrame(f.ctx, x, y, angle, 1, 1);
  drawClod(f);
  // The leaf's frame lies inside the clod's, so the sprig's angle turns both. The two restores
  // close them in turn.
  enterFrame(f.ctx, 9, 4, -0.65, 0.55, 0.55);
  fillShaded(leaf, 0xD5EB6C, 1.5, 0x34533D, 0x68B862, f);
  strokeIn(vein, 0x50834A, 1.3, f);
  f.ctx.restoreGState();
  f.ctx.restoreGState();
}

void drawSpikePair(double x, double y, const Figure& f) {
  for (const double c : {x - 3.6, x + 3.6}) {
    CGMutablePath fang;
    fang.move({c - 1.45, y});
    // A quadratic curve goes only halfway to its control point, so the tip ends 2.85 below y.
    fang.addQuadCurve({c, y - 5.7}, {c + 1.5, y});
    fang.closeSubpath();
    fillFlat(fang, f.cream, 0.92, f);
  }
}

void drawGuardingDragon(const Figure& f, double sway) {
  CGContext& ctx = f.ctx;
  ctx.saveGState();
  ctx.setRoundJoin();
  ctx.setRoundCap();
  // Flattened beside the egg.
  enterFrame(ctx, -12, 0, 0, 1, 1);
  // Squashes tail, forelegs and body to 0.68 but, as in drawSkeleton, not the hind legs, so this
  // frame too is opened anew around them.
  enterFrame(ctx, 0, 0, 0, 1, 0.68);
  enterFrame(ctx, -12, 15, 0.21, 1, 1);
  ctx.translateBy(12, -15);
  drawTail(f);
  ctx.restoreGState();
  ctx.restoreGState();

  drawLegA(true, f);
  enterFrame(ctx, 0, 0, 0, 1, 0.68);
  drawLegB(true, 0, true, f);
  drawBody(f);
  ctx.restoreGState();
  drawLegA(false, f);
  enterFrame(ctx, 0, 0, 0, 1, 0.68);
  drawLegB(false, 0.73, false, f);
  ctx.restoreGState();
  ctx.restoreGState();

  // The head has its own saved state, outside the shift.
  const double hs = headScale(f);
  // The hs - 1 terms move a larger head to fit and vanish at scale 1; at 1.225 they give -1.125
  // and 1.8. The sway moves and tilts the head alone.
  enterFrame(ctx, -15 - 5 * (hs - 1), 32 + 0.6 * sway + 8 * (hs - 1), 0.026 * sway - 0.2, hs, hs);
  ctx.translateBy(-kNeck.x, -kNeck.y);
  drawHead(f);
  ctx.restoreGState();
  ctx.restoreGState();
}

}  // namespace brisvale::FaunaArt
