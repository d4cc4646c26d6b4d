/*
 * Checks drawAnimal by recording the calls it makes on the context and comparing their order and
 * operands. Most tests build a bare world, place an animal, draw it into a SceneRecorder and look
 * at what follows the translate to the animal's origin. Operations are matched by number: 0 save,
 * 1 restore, 2 translate, 3 rotate, 4 scale, 7 round cap, 8 round join, 17 ellipse, 23 and 24
 * begin and end of a layer. Fixed indices pin the call order, so a call added to or moved within
 * drawAnimal can shift them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/art/figure.h"
#include "core/scene/scene.h"
#include "core/scene/scene_fixture.h"
#include "core/world/brood_fixture.h"
#include "core/world/world_fixture.h"

namespace brisvale {
namespace {

// The operations after the translate to the animal's origin, by code and
// leading operands.
std::vector<std::pair<int32_t, std::vector<double>>> opsAfterOrigin(const SceneRecorder& r,
                                                                    double x, double y,
                                                                    size_t count) {
  std::vector<std::pair<int32_t, std::vector<double>>> out;
  // Takes the first translate with exactly these operands, so callers pass the position as drawn,
  // after any rounding. Without a match the result is empty, which is why most callers assert the
  // size before indexing.
  const auto at = findOp(r, 2, {x, y});
  if (!at) return out;
  for (size_t i = *at + 1; i < r.calls().size() && out.size() < count; ++i) {
    const auto& c = r.calls()[i];
    // Calls of other names, such as gradients and images, are passed over and don't count towards
    // `count`. Only the first two operands are kept, enough for a translate or a scale.
    if (c.name == "drawOp") out.push_back({c.code, {c.args[0], c.args[1]}});
  }
  return out;
}

// Runs each form with a fox drawn after the hero, so that a layer left open, or one opened for an
// ordinary animal, shows up.
TEST(SceneAnimal, TheHeroDrawsOneHitLayerInEveryForm) {
  struct Form {
    std::string name;
    BroodAct act = BroodAct::idle;
    std::optional<double> morph;
  };
  std::vector<Form> forms = {{"plain", BroodAct::idle, {}}};
  // actLook names fourteen acts besides idle, and this loop covers the values 1 to 14; a further
  // act needs a higher bound.
  for (int32_t a = 1; a <= 14; ++a) forms.push_back({"act " + std::to_string(a), BroodAct(a), {}});
  // One time for each part of the transformation: progress 0, (1.2 - 0.4) / 1.6 = 0.5, and 1.
  for (const double e : {0.3, 1.2, 2.0}) forms.push_back({"morph " + std::to_string(e), {}, e});
  for (const Form& f : forms) {
    World world = bareWorld();
    // Makes the dragon a baby, so the branches that scale a small body run too and their extra
    // saves have to balance.
    world.growthMeals = 0;
    Animal& hero = animalAt(world, Species::dragon, 700.25, true);
    hero.y = 60.5;
    Brood& brood = world.broodOrNew();
    brood.act = f.act;
    brood.elapsed = 0.3;
    addEgg(world, 724, 60.5, Egg::Place::ground);
    animalAt(world, Species::fox, 300);
    Scene scene(world);
    if (f.morph) scene.morph = MorphSequence{Species::sheep, *f.morph};
    SceneRecorder r;
    for (const auto& animal : world.animals) scene.drawAnimal(r.ctx, *animal, 0, true);
    // Art groups of their own (kind 0) may nest inside; the hit layer is one.
    const auto begins = r.ops(23);
    const auto ends = r.ops(24);
    size_t heroLayers = 0;
    for (const size_t i : begins) heroLayers += r.calls()[i].args[4] == 1;
    ASSERT_EQ(heroLayers, 1u) << f.name;
    ASSERT_EQ(begins.size(), ends.size()) << f.name;
    // The outermost layer begins first, so it is begins[0]. Its corner is the unrounded position
    // less the margins: 700.25 - 100 and 60.5 - 36.
    EXPECT_TRUE(isOp(r.calls()[begins[0]], 23, {600.25, 24.5, 200, 170, 1})) << f.name;
    // The fox, drawn after the hero, opens none.
    const auto fox = findOp(r, 2, {300, groundY});
    ASSERT_TRUE(fox);
    // The last layer end comes before the fox's translate, so no layer reaches into the fox's
    // drawing.
    EXPECT_LT(ends.back(), *fox) << f.name;
    EXPECT_LT(begins[0], ends.back());
    EXPECT_EQ(r.depth(), 0) << f.name;
    EXPECT_TRUE(r.ctx.saved().empty()) << f.name;
    // The layer holds the hero's whole drawing: its saves balance inside it.
    int32_t depth = 0;
    // Counts a save as +1 and a restore as -1 between the first begin and the last end. If finish
    // ended the layer before restoring, one save would be left over here.
    for (size_t i = begins[0]; i < ends.back(); ++i)
      if (r.calls()[i].name == "drawOp")
        depth += r.calls()[i].code == 0 ? 1 : r.calls()[i].code == 1 ? -1 : 0;
    EXPECT_EQ(depth, 0) << f.name;
  }
}

TEST(SceneAnimal, ShadowFadesWithHeightAndFitsTheBody) {
  struct Case {
    const char* name;
    Species species;
    bool hero;
    int32_t stage;
    double above;  // feet above the ledge below
    double half;
    // Empty when no shadow may be drawn at all.
    std::optional<double> alpha;
  };
  // Alpha is 0.28 * (1 - above / 170), capped at 0.28: 85 gives 0.14, 34 gives 0.224, and 170
  // gives nothing. The rabbit hero has the half width 32 of a figure, not the 11.57 of a rabbit
  // sprite.
  const std::vector<Case> cases = {
      {"rabbit standing", Species::rabbit, false, 2, 0, 11.57, 0.28},
      {"sheep half way", Species::sheep, false, 2, 85, 16.91, 0.14},
      {"fox at the fade height", Species::fox, false, 2, 170, 16.91, std::nullopt},
      {"deer below its support", Species::deer, false, 2, -5, 16.91, 0.28},
      {"baby dragon", Species::dragon, true, 0, 0, 20, 0.28},
      {"young dragon", Species::dragon, true, 1, 0, 26, 0.28},
      {"adult dragon", Species::dragon, true, 2, 0, 32, 0.28},
      {"rabbit hero", Species::rabbit, true, 2, 34, 32, 0.28 * 0.8},
  };
  for (const Case& c : cases) {
    World world = bareWorld();
    // No meals make a baby, two a young dragon, and an empty value an adult; the assertion below
    // confirms this before anything is drawn.
    world.growthMeals = c.stage == 0 ? 0 : c.stage == 1 ? 2 : std::optional<int32_t>{};
    const Ledge& ledge = addLedge(world, 100, 900, 200);
    Animal& a = world.spawn(c.species, 500, ledge, c.hero);
    // The fraction shows that the shadow isn't rounded along with the sprite: the ellipse has to
    // start at 500.4 less the half width.
    a.x = 500.4;
    a.y = 200 + c.above;
    // The -5 in the table is only a marker. The real offset is 0.005, which would make the factor
    // a little over 1 without the cap.
    if (c.above < 0) a.y = 199.995;  // within the support's tolerance, below its top
    ASSERT_EQ(world.growthStage(), c.stage);
    Scene scene(world);
    SceneRecorder r;
    scene.drawAnimal(r.ctx, a, 0, true);
    const auto shadow = r.paint(0x213334);
    EXPECT_EQ(shadow.has_value(), c.alpha.has_value()) << c.name;
    // The pair of optionals agrees by now; with no shadow expected there is nothing further to
    // read.
    if (!shadow || !c.alpha) continue;
    EXPECT_NEAR(r.calls()[*shadow].args[3], *c.alpha, 1e-9) << c.name;
    // The ellipse must directly precede its fill. It stays at 200 - 3 = 197 however high the
    // animal is, as only the alpha depends on height.
    EXPECT_TRUE(isOp(r.calls()[*shadow - 1], 17, {500.4 - c.half, 197, 2 * c.half, 6}, 1e-9))
        << c.name;
    // The shadow comes before the hero's layer and leaves its colour set.
    if (c.hero) {
      EXPECT_LT(*shadow, r.ops(23).at(0)) << c.name;
    }
  }
}

// Both animals stand at x = 10.5, so only the way they are drawn differs: the sprite moves to (11,
// 31), the figure keeps 10.5. Each has its own recorder, which keeps the image counts apart.
TEST(SceneAnimal, SpritesSitOnWholePointsAndFiguresDoNot) {
  World world = bareWorld();
  Animal& rabbit = animalAt(world, Species::rabbit, 10.5);
  rabbit.y = 30.5;
  Animal& hero = animalAt(world, Species::dragon, 10.5, true);
  Scene scene(world);
  SceneRecorder r;
  scene.drawAnimal(r.ctx, rabbit, 0, true);
  EXPECT_TRUE(findOp(r, 2, {11, 31}));
  const auto image = r.host.count("image");
  EXPECT_EQ(image, 1u);
  SceneRecorder h;
  scene.drawAnimal(h.ctx, hero, 0, true);
  EXPECT_TRUE(findOp(h, 2, {10.5, groundY}));
  EXPECT_EQ(h.host.count("image"), 0u);
}

TEST(SceneAnimal, HitGlowAndStunStars) {
  World world = bareWorld();
  Animal& fox = animalAt(world, Species::fox, 400);
  fox.flash = 0.2;
  fox.stun = 1;
  // Gives the stars a phase of 6 * 0.5 = 3, the constant in the expected angles below.
  world.now = 0.5;
  Scene scene(world);
  SceneRecorder r;
  scene.drawAnimal(r.ctx, fox, 0, true);
  ASSERT_EQ(r.host.count("gradient"), 1u);
  for (const auto& c : r.calls()) {
    if (c.name != "gradient") continue;
    EXPECT_EQ(c.code, 3);
    EXPECT_EQ(c.args, (std::vector<double>{0, 30, 0, 30, 57}));
    // Three stops of five numbers each, position first and alpha last. Indices 4, 9 and 14 are the
    // alphas and 5 is the middle position; the middle alpha is 0.7 * 0.48 = 0.336.
    ASSERT_EQ(c.stops.size(), 15u);
    EXPECT_NEAR(c.stops[4], 0.7, 1e-12);
    EXPECT_NEAR(c.stops[5], 0.48, 1e-12);
    EXPECT_NEAR(c.stops[9], 0.336, 1e-12);
    EXPECT_NEAR(c.stops[14], 0, 1e-12);
  }
  // The stars are drawn round the local origin, so their matrices are applied to get world
  // positions that can be compared with the fox's place.
  const MatrixTracker tracker(r.calls());
  std::vector<CGPoint> stars;
  for (const auto& s : tracker.shapes())
    if (s.code == 19 && s.colour == 0xFFCD42) stars.push_back(s.matrix.map({0, 0}));
  ASSERT_EQ(stars.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const double t = 2.095 * i + 3;
    EXPECT_NEAR(stars[i].x, 400 + 13 * std::cos(t), 1e-9);
    EXPECT_NEAR(stars[i].y, groundY + 29 + 4 * std::sin(t), 1e-9);
  }
}

TEST(SceneAnimal, TheTransformationShowsTheOldFormThenTheFramesThenTheDragon) {
  struct Case {
    double elapsed;
    std::vector<std::pair<int32_t, std::vector<double>>> ops;  // after the facing
  };
  const std::vector<Case> cases = {
      {0.3, {}},                            // the sheep, full size
      {0.4, {}},                            // p = 0 still
      {1.2, {{0, {}}, {7, {}}, {8, {}}}},   // an in-between frame
      {2.0, {{0, {}}, {4, {0.66, 0.66}}}},  // the baby dragon
  };
  for (const Case& c : cases) {
    World world = bareWorld();
    world.growthMeals = 0;
    Animal& hero = animalAt(world, Species::dragon, 500, true);
    // A digging hero would normally paint the colour 0x59383D. Setting that work here gives the
    // check for its absence a meaning.
    ownedTalents(world, hero).work =
        Talents::Work{Talents::Activity::digging, 520, groundY, 0, 100, {}};
    Scene scene(world);
    scene.morph = MorphSequence{Species::sheep, c.elapsed};
    SceneRecorder r;
    scene.drawAnimal(r.ctx, hero, 0, true);
    // One more than listed, for the facing scale. The two sheep cases list nothing, as a full-size
    // figure is drawn without a scale of its own.
    const auto after = opsAfterOrigin(r, 500, groundY, 1 + c.ops.size());
    ASSERT_EQ(after.size(), 1 + c.ops.size());
    EXPECT_EQ(after[0].first, 4);  // facing
    for (size_t k = 0; k < c.ops.size(); ++k) {
      EXPECT_EQ(after[k + 1].first, c.ops[k].first) << c.elapsed;
      if (!c.ops[k].second.empty()) {
        EXPECT_EQ(after[k + 1].second, c.ops[k].second);
      }
    }
    // No talent overlay during the transformation.
    EXPECT_FALSE(r.paint(0x59383D)) << c.elapsed;
    // The outline may be painted by any of three operations, so a match on one of them is enough.
    if (c.elapsed < 0.4) {
      // The sheep's palette, not the dragon's, outlines the figure.
      const auto sheep = FaunaArt::speciesPalette(Species::sheep).outline;
      EXPECT_TRUE(r.paint(sheep, 20) || r.paint(sheep, 21) || r.paint(sheep, 19));
    }
  }
}

// The act is set in the brood in each case; stun, dragging or the idle act must still lead to the
// plain figure.
TEST(SceneAnimal, BroodActsGiveWayToThePlainFigureWhenStunnedOrDragged) {
  struct Case {
    const char* name;
    BroodAct act;
    double stun;
    bool dragging;
    bool actDrawn;
  };
  for (const Case c : std::vector<Case>{{"digging", BroodAct::dig, 0, false, true},
                                        {"stunned", BroodAct::dig, 0.5, false, false},
                                        {"dragged", BroodAct::carry, 0, true, false},
                                        {"resting", BroodAct::idle, 0, false, false}}) {
    World world = bareWorld();
    Animal& hero = animalAt(world, Species::dragon, 500, true);
    hero.stun = c.stun;
    world.dragging = c.dragging;
    world.broodOrNew().act = c.act;
    Scene scene(world);
    SceneRecorder r;
    scene.drawAnimal(r.ctx, hero, 0, true);
    const auto after = opsAfterOrigin(r, 500, groundY, 6);
    ASSERT_EQ(after.size(), 6u);
    EXPECT_EQ(after[1].first, 4);  // the appear scale, 1 when live
    EXPECT_EQ(after[1].second, (std::vector<double>{1, 1}));
    // An act begins by undoing the appear scale, then saves and sets join and cap: codes 4, 0, 8,
    // 7 at indices 2 to 5. The plain figure has no such sequence.
    const bool acting =
        after[2].first == 4 && after[3].first == 0 && after[4].first == 8 && after[5].first == 7;
    EXPECT_EQ(acting, c.actDrawn) << c.name;
  }
}

TEST(SceneAnimal, SmallDragonsActScaledAboutTheirPivot) {
  struct Case {
    BroodAct act;
    int32_t stage;
    CGPoint pivot;
  };
  for (const Case c : std::vector<Case>{{BroodAct::carry, 0, {24, 37}},
                                        {BroodAct::carry, 1, {24, 37}},
                                        {BroodAct::dive, 0, {17, 12}},
                                        {BroodAct::mourn, 1, {0, 0}},
                                        {BroodAct::carry, 2, {}}}) {
    World world = bareWorld();
    world.growthMeals = c.stage == 0 ? 0 : c.stage == 1 ? 2 : std::optional<int32_t>{};
    Animal& hero = animalAt(world, Species::dragon, 500, true);
    world.broodOrNew().act = c.act;
    Scene scene(world);
    SceneRecorder r;
    scene.drawAnimal(r.ctx, hero, 0, true);
    // Eleven operations reach just as far as the translate back from the pivot at index 10.
    const auto after = opsAfterOrigin(r, 500, groundY, 11);
    // facing, appear, undo, save, join, cap, then the pivot frame.
    if (c.stage == 2) {
      // An adult is drawn without a pivot frame, so save, translate and scale must not appear
      // together at these places.
      EXPECT_FALSE(after[6].first == 0 && after[7].first == 2 && after[9].first == 4);
      continue;
    }
    const double s = c.stage == 0 ? 0.66 : 0.84;
    EXPECT_EQ(after[6].first, 0);
    EXPECT_EQ(after[7], (std::pair<int32_t, std::vector<double>>{2, {c.pivot.x, c.pivot.y}}));
    EXPECT_EQ(after[8].first, 3);
    EXPECT_EQ(after[9], (std::pair<int32_t, std::vector<double>>{4, {s, s}}));
    EXPECT_EQ(after[10], (std::pair<int32_t, std::vector<double>>{2, {-c.pivot.x, -c.pivot.y}}));
  }
}

TEST(SceneAnimal, TheGuardingDragonSpreadsItsWingsOverTheEgg) {
  for (const int32_t stage : {0, 1, 2}) {
    World world = bareWorld();
    world.growthMeals = stage == 0 ? 0 : stage == 1 ? 2 : std::optional<int32_t>{};
    Animal& hero = animalAt(world, Species::dragon, 500, true);
    Brood& brood = world.broodOrNew();
    brood.act = BroodAct::guardEgg;
    addEgg(world, 524, groundY, Egg::Place::ground);
    Scene scene(world);
    SceneRecorder r;
    scene.drawAnimal(r.ctx, hero, 0, true);
    const double s = std::array{0.84, 0.93, 1.0}[stage];
    // Each wing: save, translate (d, 0), rotate 0, scale (s, s).
    const double d = 24 * (1 - s);
    const auto backWing = findOp(r, 2, {d, 0});
    ASSERT_TRUE(backWing) << stage;
    // Two places on, because the rotate lies between the translate and the scale.
    EXPECT_TRUE(isOp(r.calls()[*backWing + 2], 4, {s, s}, 1e-12));
    const auto egg = findOp(r, 2, {24, 0});
    ASSERT_TRUE(egg);
    // Both wings use the same translate, so the search starts at the egg; from the beginning it
    // would find the back wing again.
    const auto frontWing = findOp(r, 2, {d, 0}, *egg);
    ASSERT_TRUE(frontWing) << stage;
    EXPECT_TRUE(isOp(r.calls()[*frontWing + 2], 4, {s, s}, 1e-12));
    // Back membrane before the egg; the front claw after it.
    const auto backClaw = findOp(r, 17, {14.5, 73 + 0.9 * std::sin(0) - 5.5, 5, 5});
    const auto frontClaw = findOp(r, 17, {-22, 8.1, 4, 4});
    ASSERT_TRUE(backClaw && frontClaw);
    EXPECT_LT(*backClaw, *egg);
    EXPECT_LT(*egg, *frontClaw);
    EXPECT_EQ(r.depth(), 0);
  }
}

TEST(SceneAnimal, TheHeirGrowsInWithItsWings) {
  struct Case {
    double appear, scale;
  };
  // Full size is reached at 4/7, since 1.75 * 4 / 7 = 1, and is kept at 1. Only the upper end is
  // capped, so -1 gives 0.51 - 0.8575 = -0.3475.
  for (const Case c : std::vector<Case>{
           {0, 0.51}, {0.2, 0.51 + 0.49 * 0.35}, {4.0 / 7, 1}, {1, 1}, {-1, 0.51 - 0.49 * 1.75}}) {
    World world = bareWorld();
    Animal& heir = animalAt(world, Species::deer, 600);
    Scene scene(world);
    SceneRecorder r;
    // The heir is no hero and `live` is false, which rules out both the sprite and the hit layer.
    scene.drawAnimal(r.ctx, heir, c.appear, false);
    const auto after = opsAfterOrigin(r, 600, groundY, 2);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[1].first, 4);
    EXPECT_NEAR(after[1].second[0], c.scale, 1e-12) << c.appear;
    EXPECT_EQ(r.host.count("image"), 0u);  // a figure, not the sprite
    EXPECT_TRUE(r.ops(23).empty());
  }
}

// Places in the recording stand for depth: the hole is painted before the body's outline and so
// lies behind it, the paw after it and so in front.
TEST(SceneAnimal, TheHerosTalentWorkSurroundsItsFigure) {
  World world = bareWorld();
  Animal& rabbit = animalAt(world, Species::rabbit, 500, true);
  world.now = 1;
  ownedTalents(world, rabbit).work =
      Talents::Work{Talents::Activity::digging, 520, groundY, 0, 4, {}};
  Scene scene(world);
  SceneRecorder r;
  scene.drawAnimal(r.ctx, rabbit, 0, true);
  const auto hole = r.paint(0x59383D);
  const auto paw = r.paint(0xFFF4DB);
  const auto outline = r.paint(FaunaArt::speciesPalette(Species::rabbit).outline, 20);
  ASSERT_TRUE(hole && paw && outline);
  EXPECT_LT(*hole, *outline);
  EXPECT_LT(*outline, *paw);
}

}  // namespace
}  // namespace brisvale
