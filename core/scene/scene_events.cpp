/*
 * Paints the passing events of a scene: the succession to an heir, sparks, a held egg and the
 * bubbles. The methods are const and work each frame out from the world's clock and the item's own
 * elapsed or remaining time, so nothing carries over between frames. The succession captions and
 * the hero's status both end in drawBubble, which fits the bubble to the world. Y grows upwards,
 * and drawHeldEgg relies on its caller to have moved the origin to the egg.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/art/egg_art.h"
#include "core/art/meat_sprite.h"
#include "core/draw/text.h"
#include "core/scene/scene.h"

namespace brisvale {

namespace {

constexpr double pi = std::numbers::pi;
constexpr double heirDuration = 3.6;
constexpr double emberDuration = 22;
// A share of the succession, not seconds: with 3.6 seconds in total the winged figure takes over
// after 0.58 x 3.6 = 2.088 seconds.
constexpr double reveal = 0.58;
constexpr double bubbleHeight = 28;
constexpr double sideMargin = 6;
constexpr double topMargin = 18;
constexpr double hungerLine = 0.18;

constexpr std::string_view welcomeHint = "双击我看角色，右键画草地";
constexpr std::string_view grassHunger = "想吃青草…";
constexpr std::string_view meatHunger = "肚子饿了…";

void starAt(CGContext& ctx, CGPoint at, double radius, CGColor color) {
  ctx.setFillColor(color);
  ctx.saveGState();
  ctx.translateBy(at.x, at.y);
  ctx.fillSparkle(radius);
  ctx.restoreGState();
}

void fillRoundedRect(CGContext& ctx, CGRect rect, double radius, CGColor color) {
  ctx.addPath(CGMutablePath::roundedRect(rect, radius, radius));
  ctx.setFillColor(color);
  ctx.fillPath();
}

// Expects m within 0 to 1, hence the clamp at the call. Both ends map to themselves with zero
// slope, so the comet starts and stops gently.
double smoothstep(double m) { return (3 - 2 * m) * m * m; }

}  // namespace

// Focus and centre coincide, so the light is circular, and the zero alpha of the last stop leaves
// no visible rim at the radius.
void drawGlow(CGContext& ctx, uint32_t color, double alpha, CGPoint centre, double radius) {
  const std::optional<CGGradient> glow =
      CGGradient::fromColors({CGColor::fromHex(color, alpha), CGColor::fromHex(color, 0.48 * alpha),
                              CGColor::fromHex(color, 0)},
                             {0, 0.48, 1});
  ctx.drawRadialGradient(*glow, centre, 0, centre, radius);
}

double measureText(CGContext& ctx, std::string_view text, double size, bool bold) {
  return drawString(ctx, text, 0, 0, size, 0, bold, TextAlign::measure, 0);
}

void Scene::drawLegacy(CGContext& ctx, const Legacy& legacy) const {
  const double duration = legacy.heir ? heirDuration : emberDuration;
  const double H = std::min(legacy.elapsed / duration, 1.0);
  // An heir who has left the world gives null here and falls through to the egg below, still timed
  // with the 3.6 seconds chosen above.
  const Animal* heir = legacy.heir ? w.animal(legacy.heir) : nullptr;
  if (heir) {
    const double hx = heir->x;
    const double hy = heir->y;
    const double lx = legacy.x;
    const double ly = legacy.y;
    const double wave = std::sin(pi * H);
    drawGlow(ctx, 0xFFE684, 0.85 * wave, {hx, hy + 36}, 92 + 19 * wave);

    if (H < 0.6) {
      // The flight lasts from H = 0.13 to 0.56, so the comet has landed before the reveal. At H =
      // 0.2 the clamped value is 0.07 / 0.43 = 0.163 and M about 0.071.
      const double M = smoothstep(std::clamp((H - 0.13) / 0.43, 0.0, 1.0));
      // A farther heir gets a higher arc, up to 121 points from a distance of 475 on: 45 + 0.16 x
      // 475 = 121.
      const double arc = std::min(45 + 0.16 * std::abs(hx - lx), 121.0);
      const auto along = [&](double o) {
        return CGPoint{lx + (hx - lx) * o,
                       (ly + 20) + (hy + 30 - ly - 20) * o + arc * std::sin(pi * o)};
      };
      // Star n trails the head by 0.03 x n of the path and is skipped until it has left the start:
      // with M = 0.071 stars 2 and 1 show. Counting down paints the small, faint tail first, under
      // the brighter stars.
      for (int32_t n = 8; n >= 1; --n) {
        const double o = std::max(M - 0.03 * n, 0.0);
        if (!(o > 0)) continue;
        const CGPoint p = along(o);
        starAt(ctx, {p.x, p.y + 10}, 9 - 0.78 * n, CGColor::fromHex(0xFFEF9B, 1 - n / 10.0));
      }
      const CGPoint head = along(M);
      drawGlow(ctx, 0xFFD147, 0.87, {head.x, head.y + 8}, 32);
      ctx.saveGState();
      ctx.translateBy(head.x, head.y);
      ctx.scaleBy(1.28, 1.28);
      FaunaArt::drawMeat(ctx, w.now, true);
      ctx.restoreGState();
    }

    // 0.42 is what remains after the reveal, so the figure's progress runs from 0 at H = 0.58 to 1
    // at H = 1.
    if (H < reveal)
      drawAnimal(ctx, *heir, 0, true);
    else
      drawAnimal(ctx, *heir, (H - reveal) / 0.42, false);

    // Brightest at the reveal and gone 1/12 of the duration either side, which is 0.3 seconds, so
    // it covers the change of figure.
    drawGlow(ctx, 0xFFFDEA, std::max(1 - 12 * std::abs(H - reveal), 0.0), {hx, hy + 31}, 66);

    for (int32_t i = 0; i < 9; ++i) {
      // 0.698 radians is about 40 degrees, which spreads the nine stars evenly round the ellipse.
      const double t = 0.698 * i + 1.7 * w.now;
      starAt(ctx, {hx + 56 * std::cos(t), hy + 42 + 47 * std::sin(t)},
             6 + 2 * std::sin(t + 7 * w.now),
             CGColor::fromHex(i % 2 == 0 ? 0xFFCC50 : 0xFFFBD6, wave));
    }

    const std::string name(displayName(heir->species));
    // The generation is widened to 64 bits before 1 is added, so the largest 32-bit value does not
    // overflow.
    if (H < reveal)
      drawBubble(ctx, "星光选中了" + name, hx, hy + 115, 126);
    else
      drawBubble(ctx,
                 "第" + std::to_string(int64_t{w.generation} + 1) + "代 · " + name + "长出了翅膀",
                 hx, hy + 115, 181);
    return;
  }

  ctx.saveGState();
  ctx.translateBy(legacy.x, legacy.y);
  drawGlow(ctx, 0xFFDF84, 0.27 + 0.17 * H, {0, 24}, 51 + 4 * std::sin(3 * w.now));
  FaunaArt::drawEgg(ctx, w.now, H);
  fillRoundedRect(ctx, {-23, 66, 46, 5}, 2.5, CGColor::fromHex(0x173435, 0.81));
  if (H > 0.04) fillRoundedRect(ctx, {-22, 67, 44 * H, 3}, 1.5, CGColor::fromHex(0xFFDA79));
  ctx.restoreGState();
}

void Scene::drawSpark(CGContext& ctx, const Spark& spark) const {
  ctx.saveGState();
  ctx.translateBy(spark.x, spark.y);
  double f = spark.ttl / spark.total;
  // A total of 0 divides to infinity, taken as 1, or for 0 / 0 to NaN, which fails both
  // comparisons and becomes 0.
  f = f > 1 ? 1 : f > 0 ? f : 0;
  ctx.setAlpha(std::min(2 * f, 1.0));
  const auto flake = [&](uint32_t color) {
    ctx.rotate(spark.vx * f * 0.09);
    ctx.addRect({-3, -1.5, 6, 3});
    ctx.setFillColor(CGColor::fromHex(color));
    ctx.fillPath();
  };
  switch (spark.style) {
    case Spark::Style::leaf:
      flake(0x81CE39);
      break;
    case Spark::Style::dust:
      flake(spark.vx > 0 ? 0xDEAA68 : 0x986645);
      break;
    case Spark::Style::chip:
      flake(0x575F82);
      break;
    case Spark::Style::feather:
      flake(0xFF9E76);
      break;
    case Spark::Style::shine:
    case Spark::Style::glint:
      ctx.setFillColor(CGColor::fromHex(spark.vx > 0 ? 0xFFCC43 : 0xFFF5BF));
      ctx.fillSparkle(1 + 6 * f);
      break;
    case Spark::Style::heart:
      drawString(ctx, "♥", 0, 0, 17, 0xF65C64, true, TextAlign::center, 0);
      break;
    case Spark::Style::alert:
      drawString(ctx, "!", 0, 0, 17, 0xFF8217, true, TextAlign::center, 0);
      break;
    case Spark::Style::shock: {
      // The ring widens from nothing to 83 as f falls, while its line thins and fades to zero.
      const double r = 83 * (1 - f);
      ctx.addEllipse({-r, -8, 2 * r, 16});
      ctx.setStrokeColor(CGColor::fromHex(0xFFE5AF, 0.9 * f));
      ctx.setLineWidth(2 * f);
      ctx.strokePath();
      break;
    }
    case Spark::Style::clod:
    case Spark::Style::wool:
      // Turns with the time lived, not the share left: vx 2 after one second gives 1 x 2 x 0.12 =
      // 0.24 radians.
      ctx.rotate((spark.total - spark.ttl) * spark.vx * 0.12);
      FaunaArt::drawSparkPiece(ctx, spark.style == Spark::Style::wool);
      break;
  }
  ctx.restoreGState();
}

void Scene::drawHeldEgg(CGContext& ctx, const Egg& egg) const {
  const bool landing = w.eggLanding(egg).kind != EggLanding::Kind::none;
  drawGlow(ctx, landing ? 0x90FFCF : 0xFFEFB0, landing ? 0.68 : 0.36, {0, 26}, 42);
  if (landing) {
    const CGColor mark = CGColor::fromHex(0xC6FFDD, 0.87);
    ctx.addEllipse({-21, -3, 42, 7});
    ctx.setFillColor(mark);
    ctx.fillPath();
    starAt(ctx, {25, 12}, 4, mark);
    starAt(ctx, {-21, 46}, 3, mark);
  }
  FaunaArt::drawEgg(ctx, 0, 0);
}

std::optional<std::string> Scene::heroStatus(const Animal& hero) const {
  if (morph) return std::nullopt;
  if (hover) return w.heroName();
  if (welcome > 0) return std::string(welcomeHint);
  // Hunger shows during the first two of every seven seconds: at 15.9 the remainder is 1.9 and it
  // shows, at 16 it is 2 and it does not.
  if (hero.food < hungerLine && std::fmod(w.now, 7) < 2)
    return std::string(isHerbivore(hero.species) ? grassHunger : meatHunger);
  return std::nullopt;
}

double Scene::bubbleAnchor(const Animal& hero) const {
  static constexpr std::array<double, 3> dragonHeights = {74, 88, 100};
  const double above = hero.species == Species::dragon
                           ? dragonHeights[static_cast<size_t>(std::clamp(w.growthStage(), 0, 2))]
                           : 102;
  return std::min(hero.y + above, w.height - topMargin);
}

void Scene::drawHeroBubble(CGContext& ctx, const Animal& hero) const {
  const std::optional<std::string> text = heroStatus(hero);
  if (!text) return;
  // Size and weight must match the text drawn in drawBubble, or the padding of 12 a side no longer
  // holds.
  const double width = measureText(ctx, *text, 12, true);
  drawBubble(ctx, *text, hero.x, bubbleAnchor(hero), std::max(48.0, std::ceil(width) + 24));
}

void Scene::drawBubble(CGContext& ctx, std::string_view text, double x, double y,
                       double width) const {
  const double half = width / 2;
  // The left limit is applied last and wins when the bubble is wider than the world: width 126 in
  // a world of 100 gives min(x, 31), then 69.
  const double cx = std::max(std::min(x, w.width - half - sideMargin), sideMargin + half);
  const double cy = std::min(y, w.height - topMargin);
  const CGMutablePath body = CGMutablePath::roundedRect(
      {cx - half, cy - bubbleHeight / 2, width, bubbleHeight}, bubbleHeight / 2, bubbleHeight / 2);
  ctx.saveGState();
  ctx.addPath(body);
  ctx.setFillColor(CGColor::fromHex(0x193B40, 0.94));
  ctx.fillPath();
  ctx.setStrokeColor(CGColor::fromHex(0xFFFAE6, 0.92));
  ctx.setLineWidth(1.5);
  ctx.addPath(body);
  ctx.strokePath();
  drawString(ctx, text, cx, cy, 12, 0xFFF7D9, true, TextAlign::center, 0);
  ctx.restoreGState();
}

}  // namespace brisvale
