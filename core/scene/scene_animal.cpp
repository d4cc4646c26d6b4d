/*
 * Draws a single animal with its shadow, its hit glow and whatever it is busy with. Control enters
 * at drawAnimal, which paints the shadow in world coordinates, moves to the animal's origin and
 * facing, then takes the first branch that fits: sprite, transformation, brood act or plain
 * figure. The brood branch sends guarding to drawGuardingScene, which layers wings and egg around
 * the dragon, and asks actLook for the pose and mood of the other acts. The branches share the
 * context's stack of saved states, so whatever a path opens it must also close.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "core/art/brood_poses.h"
#include "core/art/draw_figure.h"
#include "core/art/egg_art.h"
#include "core/art/morph_art.h"
#include "core/art/paint.h"
#include "core/art/sprite_frame.h"
#include "core/scene/scene.h"
#include "core/scene/talent_art.h"

namespace brisvale {

namespace {

constexpr FaunaArt::Palette dragonPalette = {0x193C47, 0x64E5BD, 0x21AC9F, 0xB3F8D2,
                                             0xFFF1C6, 0xE9B87C, 0xFF9085};
// Body scale for stages 0, 1 and 2. The plain figure and the brood acts share it, so a hero keeps
// its size when an act begins.
constexpr std::array<double, 3> stageScale = {0.66, 0.84, 1};
// The wings shrink less than the body (0.84 against 0.66 for a baby), while the egg beneath them
// is drawn at one size for every stage.
constexpr std::array<double, 3> guardingWingScale = {0.84, 0.93, 1};
constexpr double morphDelay = 0.4;
// The old form stands until morphDelay, then progress runs for morphSpan, so the dragon is
// complete from 0.4 + 1.6 = 2.0 on.
constexpr double morphSpan = 1.6;

// Clamps, so a stage outside 0 to 2 still picks an entry of the three-element tables: -1 gives 0
// and 5 gives 2.
size_t stageIndex(int32_t stage) { return static_cast<size_t>(std::clamp(stage, 0, 2)); }

// Draws with the growth-stage scale about the origin below the adult stage.
template <typename Draw>
void drawAtStage(CGContext& ctx, int32_t stage, Draw draw) {
  if (stage >= 2) {
    draw();
    return;
  }
  const double s = stageScale[stageIndex(stage)];
  ctx.saveGState();
  ctx.scaleBy(s, s);
  draw();
  ctx.restoreGState();
}

// The sprite flag decides first: a rabbit drawn as a sprite gets 11.57, a rabbit drawn as a figure
// gets 32. The stage matters for a dragon figure only.
double shadowHalfWidth(const Animal& animal, bool sprite, int32_t stage) {
  if (sprite) return animal.species == Species::rabbit ? 11.57 : 16.91;
  if (animal.species == Species::dragon) return std::array{20.0, 26.0, 32.0}[stageIndex(stage)];
  return 32;
}

// The pose and mood of the hero dragon's figure in a brood act.
std::pair<Pose, int32_t> actLook(BroodAct act, double elapsed, Pose pose) {
  switch (act) {
    case BroodAct::seek:
    case BroodAct::returnNest:
      return {pose, 1};
    case BroodAct::dig:
      // The sine changes sign every pi / 13, about 0.24 of elapsed time, and the mood flips with
      // it: 0.1 gives sin 1.3 > 0 and mood 3, 0.3 gives sin 3.9 < 0 and mood 1.
      return {Pose::idle, std::sin(13 * elapsed) > 0 ? 3 : 1};
    case BroodAct::haul:
    case BroodAct::carry:
      return {Pose::fly, 2};
    case BroodAct::build:
      return {Pose::idle, elapsed < 0.42 ? 2 : 4};
    case BroodAct::lay:
      return {Pose::idle, 4};
    case BroodAct::dive:
      return {Pose::fly, 1};
    case BroodAct::guardEgg:
      return {Pose::idle, 5};
    case BroodAct::shock:
      return {Pose::idle, 6};
    case BroodAct::flare:
      return {Pose::idle, 7};
    case BroodAct::rage:
      // Airborne poses stay in flight; any other pose, standing still included, becomes a run.
      return {pose == Pose::fly || pose == Pose::fall ? Pose::fly : Pose::run, 7};
    case BroodAct::returnToShell:
      return {Pose::fly, 0};
    case BroodAct::mourn:
      return {Pose::idle, 8};
    case BroodAct::idle:
      break;
  }
  return {pose, 0};
}

// The four-pointed stun stars circling a dazed sprite animal.
void drawStunStars(CGContext& ctx, double clock) {
  for (int32_t i = 0; i < 3; ++i) {
    // 2.095 is close to a third of a turn, which spaces the three stars evenly. The unequal radii
    // 13 and 4 flatten their circle into an ellipse.
    const double t = 2.095 * i + 6 * clock;
    ctx.setFillColor(CGColor::fromHex(0xFFCD42));
    ctx.saveGState();
    ctx.translateBy(13 * std::cos(t), 29 + 4 * std::sin(t));
    ctx.fillSparkle(4);
    ctx.restoreGState();
  }
}

void fillStrokeClaw(CGContext& ctx, CGRect rect, double width) {
  ctx.addEllipse(rect);
  ctx.setFillColor(CGColor::fromHex(0xFFD66A));
  ctx.setStrokeColor(CGColor::fromHex(0x193C47));
  ctx.setLineWidth(width);
  ctx.fillStrokePath();
}

void strokeRib(const FaunaArt::Figure& figure, CGPoint from, CGPoint control, CGPoint to,
               uint32_t color, double width) {
  CGMutablePath rib;
  rib.move(from);
  rib.addQuadCurve(control, to);
  FaunaArt::strokeIn(rib, color, width, figure);
}

// Points written with L ride up and down with the caller's breathing height while the plain
// numbers stay put, so the wing stretches from a still base. A new point on the top edge needs L
// too, or it comes loose from the moving outline.
void drawBackWing(const FaunaArt::Figure& figure, double L) {
  CGMutablePath wing;
  wing.move({-25, 19});
  wing.addCurve({-28, 50}, {-13, L}, {19, L});
  wing.addQuadCurve({52, L + 1}, {64, 39});
  wing.addQuadCurve({66, 35}, {62, 36});
  wing.addQuadCurve({50, 39}, {45, 28});
  wing.addQuadCurve({32, 37}, {27, 24});
  wing.addQuadCurve({4, 36}, {-12, 15});
  wing.closeSubpath();
  FaunaArt::fillShaded(wing, 0x64E5BD, 2.05, std::nullopt, 0x21AC9F, figure);

  // Painted over the wing and set inside its outline, which leaves the wing's colour as a rim. The
  // last curve ends on the starting point (-20, 29), so the shape closes without closeSubpath.
  CGMutablePath membrane;
  membrane.move({-20, 29});
  membrane.addQuadCurve({-11, L - 6}, {19, L - 4});
  membrane.addQuadCurve({46, L - 5}, {59, 41});
  membrane.addQuadCurve({48, 43}, {44, 32});
  membrane.addQuadCurve({29, 41}, {25, 29});
  membrane.addQuadCurve({7, 40}, {-20, 29});
  FaunaArt::fillShaded(membrane, 0xFF8374, 1.35, 0x9B4F57, 0xFFC890, figure);

  strokeRib(figure, {44, 33}, {42, 60}, {20, L - 4}, 0xA44943, 1.85);
  strokeRib(figure, {26, 32}, {26, 55}, {18, L - 5}, 0xA44943, 1.68);
  strokeRib(figure, {0, L - 5}, {9, L - 2}, {20, L - 2}, 0xB3F8D2, 1.65);
  fillStrokeClaw(figure.ctx, {14.5, L - 5.5, 5, 5}, 1.2);
}

// Takes no L: this wing keeps still while the back one breathes.
void drawFrontWing(const FaunaArt::Figure& figure) {
  CGMutablePath wing;
  wing.move({-30, 21});
  wing.addQuadCurve({-27, 11}, {-16, 7});
  wing.addQuadCurve({13, -6}, {45, 9});
  wing.addQuadCurve({51, 13}, {49, 19});
  wing.addQuadCurve({48, 21}, {46, 19});
  wing.addQuadCurve({33, 10}, {22, 16});
  wing.addQuadCurve({13, 6}, {2, 17});
  wing.addQuadCurve({-11, 11}, {-18, 21});
  wing.addQuadCurve({-24, 27}, {-30, 21});
  wing.closeSubpath();
  FaunaArt::fillShaded(wing, 0x64E5BD, 1.95, std::nullopt, 0x21AC9F, figure);

  CGMutablePath membrane;
  membrane.move({-24, 18});
  membrane.addQuadCurve({-9, -4}, {39, 10});
  membrane.addQuadCurve({30, 12}, {22, 13});
  membrane.addQuadCurve({12, 4}, {2, 14});
  membrane.addQuadCurve({-13, 8}, {-24, 18});
  FaunaArt::fillShaded(membrane, 0xFF9C79, 1.2, 0x86434B, 0xF57876, figure);

  strokeRib(figure, {2, 14}, {3, 10}, {12, 7}, 0x94474E, 1.4);
  strokeRib(figure, {-17, 8}, {2, 1}, {22, 5}, 0xB3F8D2, 1.4);
  fillStrokeClaw(figure.ctx, {-22, 8.1, 4, 4}, 1.12);
}

}  // namespace

// Paints far wing, dragon, egg, near wing; this order alone puts the egg between the wings. Each
// enterFrame needs the restore after it, as the separate scales of wings, body and egg must not
// multiply.
void Scene::drawGuardingScene(CGContext& ctx, const Animal& hero, double clock) const {
  const int32_t stage = w.growthStage();
  // Swings between 72.1 and 73.9. The dragon below is given the same sine, so both follow one
  // rhythm.
  const double L = 73 + 0.9 * std::sin(2.3 * clock);
  const double s = guardingWingScale[stageIndex(stage)];
  // Shifts the scaled wings so that x = 24, where the egg is drawn, stays fixed: for a baby d is
  // 24 * 0.16 = 3.84, and 3.84 + 0.84 * 24 = 24.
  const double d = 24 * (1 - s);
  const FaunaArt::Figure figure{.ctx = ctx,
                                .species = Species::dragon,
                                .pose = Pose::idle,
                                .clock = clock,
                                .phase = hero.phase,
                                .wing = 1,
                                .palette = dragonPalette,
                                .tired = hero.stamina < 1,
                                .mood = 5,
                                .stage = stage,
                                .upset = w.heroIsUpset()};

  FaunaArt::enterFrame(ctx, d, 0, 0, s, s);
  drawBackWing(figure, L);
  ctx.restoreGState();

  drawAtStage(ctx, stage, [&] { FaunaArt::drawGuardingDragon(figure, std::sin(2.3 * clock)); });

  ctx.saveGState();
  ctx.translateBy(24, 0);
  FaunaArt::drawEgg(ctx, 0, 0);
  ctx.restoreGState();

  FaunaArt::enterFrame(ctx, d, 0, 0, s, s);
  drawFrontWing(figure);
  ctx.restoreGState();
}

void Scene::drawAnimal(CGContext& ctx, const Animal& animal, double appear, bool live,
                       std::optional<double> clockOverride) const {
  double clock = clockOverride.value_or(w.now);
  const bool isHero = animal.hero;
  const bool sprite = live && !isHero;
  const bool upset = isHero && w.heroIsUpset();
  // One stage for the whole world, not one per animal, so figures other than dragons have to be
  // given stage 2 instead (see shownStage and figureStage).
  const int32_t stage = w.growthStage();

  const double supportY = w.support(animal.x, animal.y).y;
  // Falls linearly with the height above the support: 85 up gives 0.5 and an alpha of 0.14, and
  // from 170 up no shadow is drawn. The cap holds alpha at 0.28 for an animal slightly below its
  // support.
  const double k = std::min(1 - (animal.y - supportY) / 170, 1.0);
  if (k > 0) {
    const double v = shadowHalfWidth(animal, sprite, stage);
    ctx.setFillColor(CGColor::fromHex(0x213334, 0.28 * k));
    ctx.addEllipse({animal.x - v, supportY - 3, 2 * v, 6});
    ctx.fillPath();
  }

  // Begun before the translate because its rectangle is in world coordinates, and after the
  // shadow, which therefore lies outside the layer.
  if (isHero) ctx.beginLayer({animal.x - 100, animal.y - 36, 200, 170}, 1);
  ctx.saveGState();
  // A sprite image sits on whole points, 10.5 becoming 11, while figures keep the fraction. The
  // shadow uses the unrounded x in both cases.
  if (sprite)
    ctx.translateBy(std::round(animal.x), std::round(animal.y));
  else
    ctx.translateBy(animal.x, animal.y);
  if (animal.flash > 0) drawGlow(ctx, 0xFF775F, 0.7, {0, 30}, 57);
  ctx.scaleBy(animal.face, 1);

  // Every return below has to go through this. The state is restored before the layer ends, so the
  // saves made inside the layer balance inside it.
  const auto finish = [&] {
    ctx.restoreGState();
    if (isHero) ctx.endLayer();
  };

  if (sprite) {
    const CGImage frame =
        FaunaArt::spriteFrame(animal.species, animal.pose, clock, animal.phase, animal.id);
    // A frame without bytes skips only the image; the stun stars and finish still follow.
    if (frame.bytes) {
      ctx.saveGState();
      ctx.drawImage(frame, {-40, 0, 80, 60});
      ctx.restoreGState();
    }
    if (animal.stun > 0) drawStunStars(ctx, clock);
    finish();
    return;
  }

  // Stands before the brood and talent drawing, so neither shows while a transformation plays.
  if (isHero && morph) {
    clock += morph->elapsed;
    const double p = std::clamp((morph->elapsed - morphDelay) / morphSpan, 0.0, 1.0);
    // Exact comparison works because clamp returns the bounds themselves: elapsed 0.3 gives
    // -0.0625 and so 0, 1.2 gives 0.5, 2.0 gives 1.
    if (p == 0 || p == 1) {
      const Species shown = p == 0 ? morph->from : Species::dragon;
      const int32_t shownStage = shown == Species::dragon ? stage : 2;
      const FaunaArt::Figure edge{.ctx = ctx,
                                  .species = shown,
                                  .pose = Pose::idle,
                                  .clock = clock,
                                  .phase = 0,
                                  .wing = 1,
                                  .palette = FaunaArt::speciesPalette(shown),
                                  .tired = animal.stamina < 1,
                                  .mood = 0,
                                  .stage = shownStage,
                                  .upset = upset};
      drawAtStage(ctx, shownStage, [&] { FaunaArt::drawFigure(edge); });
    } else {
      ctx.saveGState();
      ctx.setRoundCap();
      ctx.setRoundJoin();
      // The nested figure is a fixed adult, untired dragon; the hero's real stage and tiredness
      // travel in the frame's own fields.
      FaunaArt::MorphFrame frame{.figure = {.ctx = ctx,
                                            .species = Species::dragon,
                                            .pose = Pose::idle,
                                            .clock = clock,
                                            .phase = 0,
                                            .wing = 1,
                                            .palette = dragonPalette,
                                            .tired = false,
                                            .mood = 0,
                                            .stage = 2,
                                            .upset = upset},
                                 .from = morph->from,
                                 .progress = p,
                                 .tired = animal.stamina < 1,
                                 .stage = stage};
      FaunaArt::drawMorph(frame);
      ctx.restoreGState();
    }
    finish();
    return;
  }

  // An heir starts at about half size and is full size from appear 4/7 on: 0.2 gives 0.51 + 0.49 *
  // 0.35 = 0.6815.
  const double a = live ? 1 : 0.51 + 0.49 * std::min(1.75 * appear, 1.0);
  ctx.scaleBy(a, a);

  if (isHero) {
    // A stunned or dragged hero falls through to the plain figure, even though its act is still
    // set in the brood.
    const bool actDrawn = animal.species == Species::dragon && w.brood &&
                          w.brood->act != BroodAct::idle && !(animal.stun > 0) && !w.dragging;
    if (actDrawn) {
      const Brood& brood = *w.brood;
      ctx.scaleBy(1 / a, 1 / a);
      ctx.saveGState();
      ctx.setRoundJoin();
      ctx.setRoundCap();
      if (brood.act == BroodAct::guardEgg) {
        drawGuardingScene(ctx, animal, clock);
      } else {
        const auto [pose, mood] = actLook(brood.act, brood.elapsed, animal.pose);
        // Relies on the declaration order of BroodAct: acts before shock can look upset, shock and
        // later ones cannot, apart from returnToShell. Moving or inserting an act can change its
        // side.
        const bool actUpset =
            upset && (brood.act < BroodAct::shock || brood.act == BroodAct::returnToShell);
        const FaunaArt::Figure figure{.ctx = ctx,
                                      .species = Species::dragon,
                                      .pose = pose,
                                      .clock = clock,
                                      .phase = animal.phase,
                                      .wing = 1,
                                      .palette = dragonPalette,
                                      .tired = animal.stamina < 1,
                                      .mood = mood,
                                      .stage = stage,
                                      .upset = actUpset};
        if (stage < 2) {
          // The point that stays in place while the act shrinks: enterFrame moves to it and
          // scales, and the translate after that moves back. For a baby that carries, (24, 37)
          // maps to itself while (0, 0) lands on (8.16, 12.58).
          const CGPoint pivot = brood.act == BroodAct::carry  ? CGPoint{24, 37}
                                : brood.act == BroodAct::dive ? CGPoint{17, 12}
                                                              : CGPoint{0, 0};
          const double s = stageScale[stageIndex(stage)];
          FaunaArt::enterFrame(ctx, pivot.x, pivot.y, 0, s, s);
          ctx.translateBy(-pivot.x, -pivot.y);
          FaunaArt::drawBroodAct(brood.elapsed, brood.act, figure);
          ctx.restoreGState();
        } else {
          FaunaArt::drawBroodAct(brood.elapsed, brood.act, figure);
        }
      }
      ctx.restoreGState();
      finish();
      return;
    }
    // Called with false before the figure and with true after it, so the work can lie both behind
    // and in front of the body.
    drawTalentActivity(ctx, w, animal, false);
  }

  const bool dragon = animal.species == Species::dragon;
  const bool howling = isHero && animal.species == Species::wolf && w.talents && w.talents->work &&
                       w.talents->work->kind == Talents::Activity::howling;
  const int32_t figureStage = dragon ? stage : 2;
  // For an heir that is no dragon the wing value follows appear itself, so it reaches 1 later than
  // the size does.
  const FaunaArt::Figure figure{.ctx = ctx,
                                .species = animal.species,
                                .pose = animal.pose,
                                .clock = clock,
                                .phase = animal.phase,
                                .wing = dragon ? 1
                                        : live ? 1
                                               : std::clamp(appear, 0.0, 1.0),
                                .palette = FaunaArt::speciesPalette(animal.species),
                                .tired = animal.stamina < 1,
                                .mood = howling ? 9 : 0,
                                .stage = figureStage,
                                .upset = upset};
  drawAtStage(ctx, figureStage, [&] { FaunaArt::drawFigure(figure); });
  if (isHero) drawTalentActivity(ctx, w, animal, true);
  finish();
}

}  // namespace brisvale
