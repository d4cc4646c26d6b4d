/*
 * Paints the world from back to front: ledges with their butterflies, talent features, nest and
 * egg, meat, animals, the succession, the hero with its bubble, then stones and sparks, and a held
 * egg on top. drawWorld sets this order and the origin of several pieces, while the helpers draw
 * in local coordinates and restore the state they save. looseEgg is asked once per frame, and its
 * answer decides both whether an egg is painted here and at which depth. The nest is built from
 * shapes that share one fixed dragon figure, so its colours do not depend on the current hero.
 */
#include <algorithm>
#include <cmath>

#include "core/art/egg_art.h"
#include "core/art/meat_sprite.h"
#include "core/art/paint.h"
#include "core/scene/scene.h"
#include "core/scene/stone_art.h"
#include "core/scene/talent_art.h"

namespace brisvale {

namespace {

// The adult dragon's record that the nest pieces are painted with.
FaunaArt::Figure nestFigure(CGContext& ctx, double now) {
  return FaunaArt::Figure{
      .ctx = ctx,
      .species = Species::dragon,
      .pose = Pose::idle,
      .clock = now,
      .phase = 0,
      .wing = 1,
      .palette = {0x193C47, 0x64E5BD, 0x21AC9F, 0xB3F8D2, 0xFFF1C6, 0xE9B87C, 0xFF9085},
      .stage = 2};
}

// A negative sx mirrors the clod, which lets the second one in a nest differ from the first. The
// restore here matches the save made by enterFrame.
void drawClodAt(const FaunaArt::Figure& figure, double x, double y, double angle, double sx,
                double sy) {
  FaunaArt::enterFrame(figure.ctx, x, y, angle, sx, sy);
  FaunaArt::drawClod(figure);
  figure.ctx.restoreGState();
}

// The leaf that sprouts from the twigs, with its vein.
void drawSprout(const FaunaArt::Figure& figure) {
  CGMutablePath leaf;
  leaf.move({0, -1});
  leaf.addQuadCurve({-7, 0}, {-7, 7});
  leaf.addQuadCurve({-1, 7}, {0, 2});
  leaf.addQuadCurve({2, 9}, {9, 9});
  leaf.addQuadCurve({9, 1}, {0, -1});
  leaf.closeSubpath();
  FaunaArt::fillShaded(leaf, 0xD5EB6C, 1.5, 0x34533D, 0x68B862, figure);
  CGMutablePath vein;
  vein.move({1, 1});
  vein.addLine({5, 5});
  FaunaArt::strokeIn(vein, 0x50834A, 1.3, figure);
}

// The shape is laid out for the right-hand side; a side of -1 mirrors it to the left, sprout
// included.
void drawTwigSpray(const FaunaArt::Figure& figure, double side) {
  CGContext& ctx = figure.ctx;
  FaunaArt::enterFrame(ctx, 0, 0, 0, side, 1);
  CGMutablePath twig;
  twig.move({12, 8});
  twig.addQuadCurve({19, 19}, {29, 18});
  twig.addQuadCurve({35, 24}, {42, 18});
  twig.addQuadCurve({49, 15}, {42, 9});
  twig.addQuadCurve({36, 1}, {20, 1});
  twig.addLine({13, 3});
  twig.closeSubpath();
  FaunaArt::fillShaded(twig, 0xE29857, 1.8, 0x502F31, 0x874633, figure);

  FaunaArt::enterFrame(ctx, 39, 18, -0.45, 0.8, 0.8);
  drawSprout(figure);
  // Closes the sprout's smaller, tilted frame, so that the strokes below are again in the twig's
  // own coordinates.
  ctx.restoreGState();

  CGMutablePath highlight;
  highlight.move({20, 12});
  highlight.addQuadCurve({30, 16}, {40, 15});
  FaunaArt::strokeIn(highlight, 0xFFCF78, 2.2, figure);
  CGMutablePath groove;
  groove.move({31, 10});
  groove.addQuadCurve({35, 13}, {41, 12});
  FaunaArt::strokeIn(groove, 0xA05B3C, 1.6, figure);
  ctx.addEllipse({35.55, 6.85, 2.9, 2.3});
  ctx.setFillColor(CGColor::fromHex(0xE29857));
  ctx.fillPath();
  ctx.restoreGState();
}

// Layered for depth: the back wall first, then the dark hollow, the straws standing in it, and the
// rim last, so that it covers the front edge of the hollow and the feet of what lies behind.
void drawBowl(const FaunaArt::Figure& figure, int32_t wool) {
  CGContext& ctx = figure.ctx;
  CGMutablePath back;
  back.move({-37, 17});
  back.addQuadCurve({-34, 22}, {-26, 19});
  back.addQuadCurve({-14, 21}, {0, 19});
  back.addQuadCurve({16, 22}, {26, 19});
  back.addQuadCurve({35, 22}, {37, 16});
  back.addQuadCurve({34, 7}, {0, 6});
  back.addQuadCurve({-31, 7}, {-37, 17});
  back.closeSubpath();
  FaunaArt::fillShaded(back, 0xB36A3B, 1.6, 0x502F31, 0x633335, figure);

  ctx.addEllipse({-27.8, 8.2, 55.6, 10.2});
  ctx.setFillColor(CGColor::fromHex(0x573137));
  ctx.fillPath();

  for (int32_t k = 0; k < 6; ++k) {
    // Six straws 9 points apart start at -25 to 20, and the last one ends at 27, just inside the
    // hollow's half width of 27.8.
    const double x0 = 9 * k - 25;
    CGMutablePath straw;
    straw.move({x0, 15.7});
    straw.addQuadCurve({x0 + 3, 16.2}, {x0 + 7, 18.6});
    FaunaArt::strokeIn(straw, k % 2 == 0 ? 0xFFCF78 : 0xE29857, 1.55, figure);
  }

  CGMutablePath rim;
  rim.move({-43, 14});
  rim.addQuadCurve({-36, 17}, {-29, 12});
  rim.addQuadCurve({-22, 13}, {-17, 10});
  rim.addQuadCurve({-5, 12}, {0, 9});
  rim.addQuadCurve({8, 12}, {17, 10});
  rim.addQuadCurve({22, 13}, {29, 12});
  rim.addQuadCurve({36, 17}, {43, 14});
  rim.addCurve({39, 4}, {30, 1}, {19, 2});
  rim.addQuadCurve({0, -0.6}, {-19, 2});
  rim.addCurve({-30, 1}, {-39, 4}, {-43, 14});
  rim.closeSubpath();
  FaunaArt::fillShaded(rim, 0xE29857, 1.75, 0x502F31, 0x884431, figure);

  for (const double side : {-1.0, 1.0}) {
    FaunaArt::enterFrame(ctx, 0, 0, 0, side, 1);
    FaunaArt::drawNestStraw(figure);
    ctx.restoreGState();
  }
  FaunaArt::enterFrame(ctx, -32, 11, 0.4, 0.64, 0.64);
  drawSprout(figure);
  ctx.restoreGState();
  // However much wool the nest has counted, 0 to 12 tufts are asked for.
  FaunaArt::drawNestTufts(std::clamp(wool, 0, 12), false, figure);
}

void drawMeatPiece(CGContext& ctx, const Food& food, double now) {
  ctx.saveGState();
  // Rounded to whole points so the sprite stays on the point grid; the picture is centred on x and
  // stands on y.
  ctx.translateBy(std::round(food.x), std::round(food.y));
  // Fades over the last 4 units of life: 2 left gives an opacity of 0.5.
  if (food.life < 4) ctx.setAlpha(food.life * 0.25);
  ctx.drawImage(FaunaArt::meatFrame(now, false), {-40, 0, 80, 60});
  ctx.restoreGState();
}

void drawFallingStone(CGContext& ctx, const Stone& stone) {
  ctx.saveGState();
  ctx.translateBy(stone.x, stone.y);
  // A fade of 0 means an intact stone. Otherwise it is squashed and lowered together, so that its
  // underside stays put: at 0.16 the centre drops by r / 2 and the half height is r / 2, which
  // still ends r below the stone's place.
  if (stone.fade > 0) {
    ctx.setAlpha(std::min(4 * stone.fade, 1.0));
    ctx.translateBy(0, -(1 - stone.fade / 0.32) * stone.r);
    ctx.scaleBy(1, std::max(stone.fade / 0.32, 0.0));
  }
  // Turned after the squash has been set up, so the stone flattens vertically whatever its angle.
  ctx.rotate(stone.angle);
  TerrainArt::drawStone(ctx, stone.r, stone.id);
  ctx.restoreGState();
}

}  // namespace

void Scene::drawNest(CGContext& ctx, const Nest& nest) const {
  const FaunaArt::Figure figure = nestFigure(ctx, w.now);
  ctx.saveGState();
  ctx.translateBy(nest.x, nest.y);
  if (nest.pieces >= 1) {
    ctx.saveGState();
    ctx.setRoundJoin();
    ctx.setRoundCap();
    // Up to three pieces show as loose parts: one clod, a second clod, then the left twig. From
    // the fourth on the clods give way to both twigs and the bowl, and wool appears only there.
    // With no pieces nothing is painted.
    if (nest.pieces <= 3) {
      drawClodAt(figure, -9, 6.4, -0.035, 1.27, 0.72);
      if (nest.pieces >= 2) drawClodAt(figure, 12, 6, 0.06, -1.33, 0.71);
      if (nest.pieces == 3) drawTwigSpray(figure, -1);
    } else {
      drawTwigSpray(figure, -1);
      drawTwigSpray(figure, 1);
      drawBowl(figure, nest.wool);
    }
    ctx.restoreGState();
  }
  ctx.restoreGState();
}

// Gives the egg that drawWorld has to paint, or null if there is none or the dragon hero is busy
// with it: carrying it, or guarding it on the ground or a perch. A stunned or dragged hero, or one
// of another species, does not count as busy. The pointer is borrowed from the brood.
const Egg* Scene::looseEgg() const {
  if (!w.brood || !w.brood->egg) return nullptr;
  const Brood& brood = *w.brood;
  const Egg& egg = *brood.egg;
  const Animal* hero = w.hero();
  if (hero && hero->species == Species::dragon && !(hero->stun > 0) && !w.dragging) {
    if (brood.act == BroodAct::carry && egg.place == Egg::Place::carried) return nullptr;
    if (brood.act == BroodAct::guardEgg &&
        (egg.place == Egg::Place::ground || egg.place == Egg::Place::perch))
      return nullptr;
  }
  return &egg;
}

void Scene::drawButterflies(CGContext& ctx, const Ledge& ledge) const {
  const double length = ledge.end - ledge.x;
  // Ledge 0 has three butterflies, other even ids one if the ledge is longer than 190, and the
  // rest none.
  const int32_t count = ledge.id == 0 ? 3 : (ledge.id % 2 != 0 || !(length > 190)) ? 0 : 1;
  for (int32_t i = 0; i < count; ++i) {
    const double h = (ledge.id + 17 * i) + 1.14 * w.now;
    // Each butterfly keeps to its own equal part of the ledge, between 0.17 and 0.83 of it, so
    // they neither meet nor leave it. On a ledge 300 long the middle one moves between 117 and
    // 183.
    const double x = length * (0.33 * std::sin(0.42 * h) + i + 0.5) / count + ledge.x;
    // The growth is looked up under the current position, so a butterfly vanishes while it crosses
    // a sparse cell and returns beyond it.
    if (ledge.growth[static_cast<size_t>(ledge.cellIndex(x))] < 0.38) continue;
    ctx.saveGState();
    ctx.translateBy(std::round(x),
                    std::round(ledge.y + 23 + 5 * std::sin(2.44 * h) + 8 * std::cos(h)));
    const CGColor wing = CGColor::fromHex(i % 2 ? 0xE67CAF : 0xFFB334);
    // The wings switch between two widths and grow outwards, their inner edges staying 1 point
    // from the middle.
    const double b = std::abs(std::sin(9 * h)) > 0.49 ? 4 : 2;
    const auto fillRect = [&](CGRect rect, CGColor color) {
      ctx.addRect(rect);
      ctx.setFillColor(color);
      ctx.fillPath();
    };
    fillRect({-1 - b, 0, b, 4}, wing);
    fillRect({1, 0, b, 4}, wing);
    fillRect({-3, -2, 6, 2}, CGColor::fromHex(0xFFEDAC));
    fillRect({-1, -2, 2, 5}, CGColor::fromHex(0x4A373D));
    ctx.restoreGState();
  }
}

void Scene::drawWorld(CGContext& ctx, CGRect dirty) {
  for (const auto& ledge : w.ledges) {
    const Ledge& l = *ledge;
    // Ledges are the one thing tested against the dirty rectangle here, over a band from 42 below
    // to 23 above their line.
    if (!(l.x < dirty.x + dirty.width && l.y - 42 < dirty.y + dirty.height && l.y + 23 > dirty.y &&
          l.end > dirty.x))
      continue;
    landscape.drawLedge(ctx, l, w.now);
    if (!l.rock) drawButterflies(ctx, l);
  }

  drawTalentFeatures(ctx, w);

  const Egg* loose = looseEgg();
  if (w.brood) {
    const Brood& brood = *w.brood;
    if (brood.nest) drawNest(ctx, *brood.nest);
    if (brood.fallingNest) drawNest(ctx, brood.fallingNest->nest);
    // Painted after the nest so that it lies on top. A held egg waits until the end of the method.
    if (loose && loose->place != Egg::Place::held) {
      ctx.saveGState();
      ctx.translateBy(loose->x, loose->y);
      const int32_t tufts = loose->place == Egg::Place::nest && brood.nest ? brood.nest->wool : 0;
      FaunaArt::drawEggInNest(ctx, tufts);
      ctx.restoreGState();
    }
    if (brood.fragments > 0) {
      ctx.saveGState();
      ctx.translateBy(brood.brokenX, brood.brokenY);
      ctx.setAlpha(std::min(brood.fragments, 1.0));
      FaunaArt::drawBrokenShell(ctx, w.now);
      ctx.restoreGState();
    }
  }

  for (const auto& food : w.meat) drawMeatPiece(ctx, *food, w.now);

  const Animal* hero = w.hero();
  for (const auto& animal : w.animals) {
    // The heir is left to drawLegacy, which paints it as sprite or winged figure; painting it here
    // too would double it. A succession without an heir matches no id, so no animal is skipped for
    // it.
    if (animal.get() == hero || (w.legacy && w.legacy->heir == animal->id)) continue;
    drawAnimal(ctx, *animal, 0, true);
  }
  if (w.legacy) drawLegacy(ctx, *w.legacy);
  if (hero) {
    drawAnimal(ctx, *hero, 0, true);
    drawHeroBubble(ctx, *hero);
  }

  for (const auto& stone : w.stones) drawFallingStone(ctx, *stone);
  for (const Spark& spark : w.sparks) drawSpark(ctx, spark);

  if (loose && loose->place == Egg::Place::held) {
    ctx.saveGState();
    // drawHeldEgg paints around the origin, so the move to the egg has to happen here.
    ctx.translateBy(loose->x, loose->y);
    drawHeldEgg(ctx, *loose);
    ctx.restoreGState();
  }
}

}  // namespace brisvale
