/*
 * Draws the marks that talents leave in the world and the effects around a hero animal that is
 * using one. drawTalentFeatures places burrows, flowers, caches, tufts and echoes at their world
 * positions, while drawTalentActivity draws around the animal's own origin in two passes, chosen
 * by its front flag. Motion is computed from the clock, birth times and work progress, so nothing
 * is remembered between frames. Shapes are built as a path and then painted, with later shapes
 * covering earlier ones, and moves, turns and fades are kept inside saved graphics states.
 */
#include "core/scene/talent_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace brisvale {

namespace {

constexpr double pi = std::numbers::pi;

void moveTo(CGContext& ctx, double x, double y) {
  // Starts a fresh path, so anything added earlier but not yet painted is dropped. The quad calls
  // that follow continue from this point.
  ctx.beginPath();
  ctx.move({x, y});
}

void quad(CGContext& ctx, double cx, double cy, double x, double y) {
  ctx.addQuadCurve({cx, cy}, {x, y});
}

void ellipse(CGContext& ctx, double x, double y, double width, double height) {
  // Does not begin a path of its own: it relies on the previous shape having been painted already.
  ctx.addEllipse({x, y, width, height});
}

void fill(CGContext& ctx, uint32_t color) {
  ctx.setFillColor(CGColor::fromHex(color));
  ctx.fillPath();
}

void stroke(CGContext& ctx, uint32_t color, double width) {
  ctx.setStrokeColor(CGColor::fromHex(color));
  ctx.setLineWidth(width);
  ctx.strokePath();
}

// One path filled in `color` and outlined in `line`.
void fillStroke(CGContext& ctx, uint32_t color, uint32_t line, double width) {
  ctx.setFillColor(CGColor::fromHex(color));
  ctx.setStrokeColor(CGColor::fromHex(line));
  ctx.setLineWidth(width);
  ctx.fillStrokePath();
}

// An ellipse filled, then issued again and stroked.
void ellipseFillThenStroke(CGContext& ctx, CGRect r, uint32_t color, uint32_t line, double width) {
  ellipse(ctx, r.x, r.y, r.width, r.height);
  fill(ctx, color);
  // Filling uses up the path, so the ellipse must be added again before it can be stroked.
  ellipse(ctx, r.x, r.y, r.width, r.height);
  stroke(ctx, line, width);
}

// Saves, places the origin at (x, y) turned by `angle` and scaled by `scale`.
void enter(CGContext& ctx, double x, double y, double angle, double scale) {
  // Leaves the state saved, so the caller must restore it after drawing. Scaling comes last, which
  // keeps x and y in the caller's units.
  ctx.saveGState();
  ctx.translateBy(x, y);
  ctx.rotate(angle);
  ctx.scaleBy(scale, scale);
}

void leafAt(CGContext& ctx, double x, double y, double angle, double scale) {
  enter(ctx, x, y, angle, scale);
  drawLeaf(ctx);
  ctx.restoreGState();
}

void woolTuftAt(CGContext& ctx, double x, double y, double angle, double scale) {
  enter(ctx, x, y, angle, scale);
  drawWoolTuft(ctx);
  ctx.restoreGState();
}

// Wraps negative values upwards too: -0.25 gives 0.75.
double fraction(double v) { return v - std::floor(v); }

double clamp01(double v) { return std::min(std::max(v, 0.0), 1.0); }

// Left, right, bottom and top of a mark's box, relative to its position.
struct Box {
  double left, right, bottom, top;
};

// Edges that merely touch do not count. A burrow at x = 100 with offsets -34 and 34 spans 66 to
// 134 and is skipped when the clip starts at 134.
bool meetsClip(const CGContext& ctx, double x, double y, Box box) {
  const CGRect& clip = ctx.boundingBoxOfClipPath;
  return x + box.left < clip.x + clip.width && x + box.right > clip.x &&
         y + box.bottom < clip.y + clip.height && y + box.top > clip.y;
}

void drawEcho(CGContext& ctx, const Talents::Site& echo, double now) {
  // Runs from 0 to 1 within 0.62 of the birth time and then stays at 1, where the sine below is
  // practically zero, so an older echo still in the list is invisible.
  const double u = clamp01((now - echo.born) / 0.62);
  ctx.saveGState();
  ctx.translateBy(echo.x, echo.y);
  // The tint is used as a horizontal scale here: -1 mirrors the arcs.
  ctx.scaleBy(echo.tint, 1);
  ctx.setAlpha(std::sin(pi * u));
  for (const double s : {5 * u - 6, 5 * u - 2}) {
    // The wide dark stroke goes first and the narrow light one on top, which leaves a dark rim on
    // both sides.
    for (const auto& [color, width] : {std::pair{0x354468u, 2.8}, std::pair{0xC6F2FFu, 1.45}}) {
      moveTo(ctx, s, 4);
      quad(ctx, s + 6, 2, s + 4, -4);
      stroke(ctx, color, width);
    }
  }
  ctx.restoreGState();
}

void drawDeerLeaves(CGContext& ctx, const Talents& talents, double now, bool front) {
  for (int32_t i = -2; i <= 2; ++i) {
    const bool odd = i % 2 != 0;
    // The front pass draws leaves -2, 0 and 2 and the back pass -1 and 1, so the two passes
    // together draw each leaf once. The test against zero matters because -1 % 2 is -1.
    if (front == odd) continue;
    const int32_t w = i + 2;
    // Each leaf is a fifth of a cycle after its neighbour. When c wraps from 1 to 0 the leaf jumps
    // from the top back to the bottom, unseen because its alpha is near zero at both ends.
    const double c = fraction(0.2 * w + 1.1 * now);
    const double dx = 8 * std::sin(3 * c + w) + 18 * i;
    ctx.saveGState();
    // The leaves reach full strength once sprouting is 0.25.
    ctx.setAlpha(std::sin(pi * c) * std::min(4 * talents.sprouting, 1.0));
    leafAt(ctx, dx, 34 * c + 3, odd ? 2.8 * c : -2.8 * c, 0.8);
    ellipseFillThenStroke(ctx, {dx - 7.5, 32 * c + 6.5, 3, 3}, 0xFFF170, 0xAA823F, 0.7);
    ctx.restoreGState();
  }
}

void drawFleece(CGContext& ctx, const Talents& talents, const Animal& animal, double now, double p,
                bool front) {
  const double fleece = talents.fleece;
  // A quick shiver inside a slow envelope: it is zero at p = 0, so a sheep without work stays
  // still, and it dies away again towards p = 1.
  const double c = std::sin(pi * p) * std::sin(27 * p);
  const double d = animal.pose == Pose::eat     ? -4
                   : animal.pose == Pose::sleep ? -6
                   : animal.pose == Pose::fly   ? 3
                                                : 0;
  // Tuft size follows the fleece: without shiver, a fleece of 1 gives 0.98 and one of 0.2 gives
  // 0.444.
  const double z = (1 + 0.1 * c) * (0.67 * fleece + 0.31);
  if (front) {
    const std::array<double, 3> scales = {0.69 * z, 0.9 * z, 0.69 * z};
    for (int32_t h = 0; h < 3; ++h)
      woolTuftAt(ctx, 8 * h - 22 + c, 1.7 * std::cos(2.6 * h) + 15 + 0.45 * d, 0.22 * h, scales[h]);
    if (animal.pose == Pose::idle || animal.pose == Pose::walk || animal.pose == Pose::run)
      woolTuftAt(ctx, 2 * c + 3, 3 * fleece + std::sin(2 * now) + 62, 0.3, 0.86 * z);
    // A loose tuft drifts back and up during the middle of the work. The divisor is 0.95 - 0.12,
    // so q covers 0 to 1 and the tuft fades in and out without a jump.
    if (p > 0.12 && p < 0.95) {
      const double q = (p - 0.12) / 0.83;
      ctx.saveGState();
      ctx.setAlpha(std::sin(pi * q));
      woolTuftAt(ctx, -10 * q - 24, 12 * q + 24, -2 * q, 0.7);
      ctx.restoreGState();
    }
  } else {
    const double x = 2 * c - 3 * fleece - 23;
    const std::array<double, 4> ys = {11, 17.5, 24, 30.5};
    for (int32_t k = 0; k < 4; ++k) woolTuftAt(ctx, x, ys[k] + d, 0.35 * k, z);
  }
}

void drawPaw(CGContext& ctx, double x, double y, double angle, uint32_t color) {
  ctx.saveGState();
  ctx.translateBy(x, y);
  ctx.rotate(angle);
  ellipseFillThenStroke(ctx, {-6.2, -3.2, 12.4, 6.4}, color, 0x582E35, 1.45);
  ellipse(ctx, 3.2, -1.7, 2.2, 1.8);
  fill(ctx, 0xFFFCE3);
  ctx.restoreGState();
}

void drawEarthWork(CGContext& ctx, const Talents::Work& work, const Animal& animal, double now,
                   double p, bool front) {
  const bool digging = work.kind == Talents::Activity::digging;
  // Converts the work position into the animal's mirrored frame. With face -1, the animal at 100
  // and the work at 80, b is 20, which is in front of it.
  const double b = animal.face * (work.x - animal.x);
  if (front) {
    // Four full circles over the work; the second paw is half a turn behind the first.
    const double e = 8 * pi * p;
    const uint32_t color = digging ? 0xFFF4DB : 0xEE7A32;
    drawPaw(ctx, 6 * std::cos(e) + 14, 3.5 * std::sin(e) + 7, 0.3 * std::sin(e) - 0.2, color);
    drawPaw(ctx, 6 * std::cos(e + pi) + 22, 3.5 * std::sin(e + pi) + 7,
            0.3 * std::sin(e + pi) - 0.2, color);
  } else {
    // The pit widens from a half width of 8 to 18 while digging or hiding; uncovering plays the
    // same change backwards.
    const double g = work.kind == Talents::Activity::uncovering ? 1 - p : p;
    const double rx = 10 * g + 8;
    const double ry = 4 * g + 1;
    ellipseFillThenStroke(ctx, {b - rx, 1 - ry, 2 * rx, 2 * ry}, 0x59383D, 0x8D502F, 1.6);
    if (digging) {
      ctx.saveGState();
      ctx.translateBy(b, 0);
      // The burrow rises out of the ground with progress. The added 0.01 keeps the vertical scale
      // above zero at p = 0, where the transform could not be inverted.
      ctx.scaleBy(0.58, 0.78 * p + 0.01);
      drawBurrow(ctx, now);
      ctx.restoreGState();
    }
  }
  // Clods 0 and 1 belong to the front pass and 2 to 5 to the back pass.
  for (int32_t i = front ? 0 : 2; i < (front ? 2 : 6); ++i) {
    const double e = fraction(0.18 * i + 3.3 * p);
    // Clods fly backwards from the pit, further for higher i. With b = -10, clod 5 would end near
    // -74, so the clamp holds it at -53.
    const double cx = std::clamp(b - (8 * i + 24) * e, -53.0, 53.0);
    const double cy = (4 * i + 5) * std::sin(pi * e) + 3;
    ctx.saveGState();
    ctx.setAlpha(std::sin(pi * e));
    ellipseFillThenStroke(ctx, {cx - 2.4, cy - 1.9, 4.8, 3.8}, i % 2 ? 0x915237 : 0xDC9150,
                          0x673B33, 0.8);
    ctx.restoreGState();
  }
}

void drawHowl(CGContext& ctx, double p, bool front) {
  const double v = std::sin(pi * p);
  if (front) {
    for (int32_t k = 0; k < 3; ++k) {
      // Three waves a third of a cycle apart move from (39, 44) towards (51, 58), each fading at
      // both ends of its path.
      const double c = fraction(2.1 * p + k / 3.0);
      const double x0 = 12 * c + 39;
      const double y0 = 14 * c + 44;
      ctx.saveGState();
      ctx.setAlpha(std::sin(pi * c) * std::max(v, 0.0));
      for (const auto& [color, width] : {std::pair{0x284263u, 3.6}, std::pair{0xC3F9FFu, 1.95}}) {
        moveTo(ctx, x0 - 6, y0 + 6);
        quad(ctx, x0 + 4, y0 + 3, x0 + 3, y0 - 6);
        stroke(ctx, color, width);
      }
      ctx.restoreGState();
    }
  } else {
    for (int32_t k = 0; k < 2; ++k) {
      // Two rings half a cycle apart spread along the ground from a half width of 29 to 53.
      const double c = fraction(1.7 * p + 0.5 * k);
      const double half = 24 * c + 29;
      const double height = 7 * c + 7;
      ctx.saveGState();
      ctx.setAlpha(std::sin(pi * c) * 0.8 * v);
      ellipse(ctx, -half, 2 - height / 2, 2 * half, height);
      stroke(ctx, 0xA7E7FC, 1.7);
      ctx.restoreGState();
    }
  }
}

}  // namespace

void drawLeaf(CGContext& ctx) {
  // The leaf's base is the origin and its tip is at height 10, so leafAt turns and scales it about
  // the point where it is attached.
  moveTo(ctx, 0, 0);
  quad(ctx, -4, 5, 0, 10);
  quad(ctx, 5, 6, 0, 0);
  ctx.closePath();
  fillStroke(ctx, 0x8AD74B, 0x375E40, 1.05);
  moveTo(ctx, 0, 1);
  quad(ctx, 0, 4, 0, 6);
  stroke(ctx, 0xD8F58B, 0.95);
}

void drawFlowerHead(CGContext& ctx, int32_t tint) {
  static constexpr std::array<uint32_t, 3> petals = {0xFF96AC, 0xFFFCEF, 0xC9B2FA};
  // Brings a negative tint into range as well: -1 % 3 is -1, and adding 3 gives index 2.
  const uint32_t petal = petals[static_cast<size_t>((tint % 3 + 3) % 3)];
  for (int32_t k = 0; k < 5; ++k) {
    ctx.saveGState();
    ctx.rotate(2 * pi * k / 5);
    ellipseFillThenStroke(ctx, {-2.9, -0.2, 5.8, 7.2}, petal, 0x754860, 0.85);
    ellipse(ctx, -1.6, 3.2, 1.8, 2.2);
    fill(ctx, 0xFFF9EB);
    ctx.restoreGState();
  }
  // Painted after the petals to cover their inner ends.
  ellipseFillThenStroke(ctx, {-2.8, -2.8, 5.6, 5.6}, 0xFFBD38, 0xA55933, 1);
  ellipse(ctx, -1.7, 0.1, 2.2, 1.8);
  fill(ctx, 0xFFF381);
}

void drawFlower(CGContext& ctx, double seed, int32_t tint, double clock) {
  // The seed shifts the phase, so flowers with different seeds sway out of step. It also sets the
  // height, between 16 and 20.
  const double sway = 1.9 * std::sin(seed + 2.2 * clock);
  const double top = 18 + 2 * std::sin(seed);
  moveTo(ctx, 0, 0);
  quad(ctx, -2, 9, sway, top);
  stroke(ctx, 0x285E4F, 2.9);
  moveTo(ctx, 0, 1);
  // Must end at the same point as the dark stem beneath it; the head is moved to that point too
  // and so stays attached while swaying.
  quad(ctx, -2, 9, sway, top);
  stroke(ctx, 0x9ADE63, 1.2);
  leafAt(ctx, -1, 5, 1.13, 0.87);
  leafAt(ctx, -1, 8, -0.99, 0.9);
  // Compares the raw tint: tint 4 gets the same petals as tint 1 but not the third leaf.
  if (tint == 1) leafAt(ctx, 1, 2, -1.31, 0.66);
  ctx.saveGState();
  ctx.translateBy(sway, top);
  ctx.rotate(0.09 * sway);
  drawFlowerHead(ctx, tint);
  ctx.restoreGState();
}

void drawWoolTuft(CGContext& ctx) {
  // The outline surrounds the origin, so a turning tuft spins about its middle.
  moveTo(ctx, -9, -1);
  quad(ctx, -10, 4, -6, 4);
  quad(ctx, -4, 10, 1, 6);
  quad(ctx, 8, 8, 8, 2);
  quad(ctx, 13, -4, 5, -6);
  quad(ctx, 2, -9, -3, -6);
  quad(ctx, -8, -7, -9, -1);
  ctx.closePath();
  fillStroke(ctx, 0xFDF0DB, 0x614454, 1.5);
  moveTo(ctx, -7, -3);
  quad(ctx, 1, -7, 5, -4);
  stroke(ctx, 0xE0BCD2, 2.2);
  moveTo(ctx, -6, 2);
  quad(ctx, -3, 6, 1, 4);
  stroke(ctx, 0xFFFFFF, 2.8);
  moveTo(ctx, -3, 0);
  quad(ctx, -1, 4, 3, 2);
  stroke(ctx, 0xCE9EAF, 1.4);
  moveTo(ctx, 3, 2);
  quad(ctx, 6, -2, 0, -2);
  stroke(ctx, 0xCE9EAF, 1.3);
}

void drawBurrow(CGContext& ctx, double clock) {
  // Painted from back to front: ground shadow, mound, opening, floor and straw, then the grass
  // cap, plants and stones. Moving a block changes what it hides.
  ellipse(ctx, -28, -4.6, 56, 9.2);
  fill(ctx, 0x48332E);

  moveTo(ctx, -26, 1);
  quad(ctx, -22, 22, -5, 23);
  quad(ctx, 14, 26, 24, 2);
  quad(ctx, 3, -3, -26, 1);
  ctx.closePath();
  fillStroke(ctx, 0xC27945, 0x512F31, 1.7);

  moveTo(ctx, -15, 1);
  quad(ctx, -15, 15, -3, 16);
  quad(ctx, 11, 17, 14, 1);
  quad(ctx, -3, -1, -15, 1);
  ctx.closePath();
  fillStroke(ctx, 0x3D2734, 0x643A35, 2);

  ellipseFillThenStroke(ctx, {-16, -1.9, 30, 6.8}, 0xA85B36, 0x653836, 1);

  for (int32_t k = -3; k <= 3; ++k) {
    moveTo(ctx, 3.5 * k - 2, 2);
    quad(ctx, 3.5 * k, 3.3, 3.5 * k + 2, k % 2 ? 2.8 : 3.8);
    stroke(ctx, 0xFEC46F, 1.6);
  }

  moveTo(ctx, -26, 4);
  quad(ctx, -24, 22, -8, 24);
  quad(ctx, 8, 30, 19, 17);
  quad(ctx, 26, 9, 25, 4);
  quad(ctx, 22, 3, 18, 9);
  quad(ctx, 15, 5, 12, 14);
  quad(ctx, 8, 13, 6, 18);
  quad(ctx, -4, 15, -7, 18);
  quad(ctx, -12, 11, -15, 14);
  quad(ctx, -18, 6, -21, 9);
  quad(ctx, -22, 4, -26, 4);
  ctx.closePath();
  fillStroke(ctx, 0x5BA947, 0x34503C, 1.65);

  moveTo(ctx, -21, 14);
  quad(ctx, -14, 24, -1, 24);
  stroke(ctx, 0xBAE959, 2.2);
  moveTo(ctx, 2, 24);
  quad(ctx, 10, 24, 15, 18);
  stroke(ctx, 0xA7D946, 2.3);

  leafAt(ctx, -6, 23, 0.72 + 0.12 * std::sin(1.9 * clock), 0.91);
  leafAt(ctx, -5, 23, -0.48, 0.69);

  // The small flower gets a fixed seed and tint, so it looks alike on each burrow and moves only
  // with the clock.
  enter(ctx, 10, 17, 0.2, 0.48);
  drawFlower(ctx, 1, 1, clock);
  ctx.restoreGState();

  ellipseFillThenStroke(ctx, {13.6, -0.7, 8.8, 5.4}, 0xF4A75C, 0x6C4839, 1.25);
  ellipseFillThenStroke(ctx, {-26.7, -1, 9.4, 6}, 0xD78847, 0x643D35, 1.1);
  ellipseFillThenStroke(ctx, {-19.9, -0.9, 5.8, 3.8}, 0xF4BB65, 0x663A30, 1);

  leafAt(ctx, 20, 1, -0.77, 0.89);
  leafAt(ctx, 23, 1, -1.19, 0.76);
}

void drawCache(CGContext& ctx) {
  ellipse(ctx, -17.6, -3, 35.2, 6);
  fill(ctx, 0x5C3B35);

  // The tilted pale shape and the red round one come before the brown heap, which hides their
  // lower parts and leaves them looking half buried.
  ctx.saveGState();
  ctx.translateBy(6, 9);
  ctx.rotate(-0.62);
  ellipseFillThenStroke(ctx, {-2, -5.3, 4, 12.6}, 0xFFF2D4, 0x603E38, 1.2);
  ellipseFillThenStroke(ctx, {-4.2, 4.1, 4.8, 4.2}, 0xFFFAE1, 0x603E38, 1);
  ellipseFillThenStroke(ctx, {-0.75, 4.1, 4.8, 4.2}, 0xFFFAE1, 0x603E38, 1);
  ellipse(ctx, -1.8, 2.6, 3.6, 4);
  fill(ctx, 0xFFFAE1);
  ctx.restoreGState();

  ellipseFillThenStroke(ctx, {-8, -0.6, 16, 12.2}, 0xD84D42, 0x573339, 1.35);
  moveTo(ctx, -5, 7);
  quad(ctx, -4, 11, 3, 9);
  stroke(ctx, 0xFFD8A5, 1.6);

  moveTo(ctx, -17, 1);
  quad(ctx, -14, 11, -7, 9);
  quad(ctx, -2, 13, 4, 7);
  quad(ctx, 13, 9, 17, 1);
  quad(ctx, 2, -3, -17, 1);
  ctx.closePath();
  fillStroke(ctx, 0xB96939, 0x583738, 1.55);
  moveTo(ctx, -13, 6);
  quad(ctx, -9, 9, -6, 8);
  stroke(ctx, 0xF7A950, 2.2);

  ellipse(ctx, 2.9, 1.8, 4.2, 2.4);
  fill(ctx, 0x834731);
  ellipse(ctx, 8, 4, 2, 2);
  fill(ctx, 0xECB15D);

  leafAt(ctx, -10, 7, 0.93, 0.76);
  leafAt(ctx, -10, 7, -0.34, 0.63);
}

void drawTalentFeatures(CGContext& ctx, const World& world) {
  if (!world.talents || !world.talents->hasMarks()) return;
  const Talents& talents = *world.talents;
  const double t = world.now;
  // Caps and joins are set once for all marks; the saves inside the loops inherit them and the
  // final restore undoes them.
  ctx.saveGState();
  ctx.setRoundCap();
  ctx.setRoundJoin();
  for (const Talents::Site& burrow : talents.burrows) {
    // The offsets have to enclose all that drawBurrow paints, leaves and flower included. If the
    // drawing outgrows them, it vanishes while part of it should still show at the clip's edge.
    if (!meetsClip(ctx, burrow.x, burrow.y, {-34, 34, -8, 38})) continue;
    ctx.saveGState();
    ctx.translateBy(burrow.x, burrow.y);
    drawBurrow(ctx, t);
    ctx.restoreGState();
  }
  for (const Talents::Site& flower : talents.flowers) {
    if (!meetsClip(ctx, flower.x, flower.y, {-16, 16, -3, 33})) continue;
    const double age = t - flower.born;
    // A flower grows to full size in about 0.59 time units. The floor of 0.01 keeps the scale
    // positive at age zero or below.
    const double k = std::max(std::min(1.7 * age, 1.0), 0.01);
    ctx.saveGState();
    ctx.translateBy(flower.x, flower.y);
    ctx.scaleBy(k, k);
    // Fully opaque until an age of about 66.5, then fading to nothing at 68.
    ctx.setAlpha(clamp01((68 - age) * 0.65));
    drawFlower(ctx, flower.x, flower.tint, t);
    ctx.restoreGState();
  }
  for (const Talents::Site& cache : talents.caches) {
    if (!meetsClip(ctx, cache.x, cache.y, {-22, 22, -6, 26})) continue;
    ctx.saveGState();
    ctx.translateBy(cache.x, cache.y);
    drawCache(ctx);
    ctx.restoreGState();
  }
  for (const Talents::Tuft& tuft : talents.tufts) {
    if (!meetsClip(ctx, tuft.x, tuft.y, {-14, 14, -13, 13})) continue;
    const double age = t - tuft.born;
    ctx.saveGState();
    ctx.translateBy(tuft.x, tuft.y);
    // A tucked tuft only rocks by up to 0.13 radians; a free one keeps turning with its age.
    ctx.rotate(tuft.tucked ? 0.13 * std::sin(2 * age) : 2.1 * age);
    ctx.scaleBy(0.94, 0.94);
    // Fades over the last 4 units of age, from 146 to 150.
    ctx.setAlpha(clamp01((150 - age) * 0.25));
    drawWoolTuft(ctx);
    ctx.restoreGState();
  }
  for (const Talents::Site& echo : talents.echoes) {
    if (!meetsClip(ctx, echo.x, echo.y, {-13, 13, -12, 12})) continue;
    drawEcho(ctx, echo, t);
  }
  ctx.restoreGState();
}

void drawTalentActivity(CGContext& ctx, const World& world, const Animal& animal, bool front) {
  if (!world.talents || !animal.hero) return;
  const Talents& talents = *world.talents;
  // The talents belong to one animal, so another hero, or the owner after a change of species,
  // gets no effects.
  if (talents.owner != animal.id || talents.species != animal.species || !talents.needsUpdate())
    return;
  const double t = world.now;
  double p = 0;
  if (talents.work) p = std::min((t - talents.work->start) / talents.work->duration, 1.0);
  // Written as a negation to catch NaN as well as negative progress: a zero duration at the very
  // start gives 0 / 0, which becomes 0 here.
  if (!(p > 0)) p = 0;

  ctx.saveGState();
  ctx.setRoundCap();
  ctx.setRoundJoin();
  if (animal.species == Species::deer && talents.sprouting > 0)
    drawDeerLeaves(ctx, talents, t, front);
  if (animal.species == Species::sheep && talents.fleece > 0.16)
    drawFleece(ctx, talents, animal, t, p, front);
  // Comes on top of the species effects above, so a sheep that is working gets both its fleece and
  // the effect of its work.
  if (talents.work) {
    switch (talents.work->kind) {
      case Talents::Activity::digging:
      case Talents::Activity::hiding:
      case Talents::Activity::uncovering:
        drawEarthWork(ctx, *talents.work, animal, t, p, front);
        break;
      case Talents::Activity::howling:
        drawHowl(ctx, p, front);
        break;
      // These two draw nothing of their own here, but their progress p has already moved the wool
      // in drawFleece.
      case Talents::Activity::dozing:
      case Talents::Activity::shedding:
        break;
    }
  }
  ctx.restoreGState();
}

}  // namespace brisvale
