/*
 * Draws talent marks, pictures and activities into a recorder and checks the stored calls by their
 * codes and numbers, not by pixels. The checks of marks and activities build a bare world, set
 * world.now, and place a start time the wanted age before it. The codes read here are 2 for
 * translate, 3 rotate, 4 scale, 5 alpha, 17 ellipse, 19 fill and 20 stroke. The order of calls
 * matters, because many checks find a translate and count on from it.
 */
#include "core/scene/talent_art.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/scene/scene_fixture.h"
#include "core/world/world_fixture.h"

namespace brisvale {
namespace {

constexpr double pi = std::numbers::pi;

// The operation that follows the first translate to (x, y), skipping `skip`.
const RecordingHost::Call* afterTranslate(const SceneRecorder& r, double x, double y,
                                          size_t skip = 1) {
  // The bound keeps i + skip inside the list, so a translate too near the end counts as not found
  // and gives null. The pointer leads into the recorder's own list and must not outlive it.
  for (size_t i = 0; i + skip < r.calls().size(); ++i)
    if (isOp(r.calls()[i], 2, {x, y})) return &r.calls()[i + skip];
  return nullptr;
}

// One recorder takes both draws, first with no talents and then with empty ones. The list has to
// stay empty throughout, so not even a save and restore may be issued when there is no mark.
TEST(TalentFeatures, NothingWithoutTalentsOrMarks) {
  World world = bareWorld();
  SceneRecorder r;
  drawTalentFeatures(r.ctx, world);
  world.talents.emplace();
  drawTalentFeatures(r.ctx, world);
  EXPECT_TRUE(r.calls().empty());
}

// The cases come in pairs around an edge. A burrow reaches 34 to either side, so at x = -34 its
// box ends at 0 and only touches the clip box, while at -33.9 it overlaps by 0.1. Vertically it
// spans y - 8 to y + 38, which puts its limits at -38 and 1048.
TEST(TalentFeatures, EachMarkIsCulledByItsOwnBox) {
  // The clip box is (0, 0, 1920, 1040); every bound is strict.
  enum Kind { burrow, flower, cache, tuft, echo };
  struct Case {
    Kind kind;
    double x, y;
    bool drawn;
  };
  const std::vector<Case> cases = {
      {burrow, -34, 500, false},   {burrow, -33.9, 500, true},  {burrow, 1954, 500, false},
      {burrow, 1953.9, 500, true}, {burrow, 900, -38, false},   {burrow, 900, -37.9, true},
      {burrow, 900, 1048, false},  {burrow, 900, 1047.9, true}, {flower, -16, 500, false},
      {flower, 900, -33, false},   {flower, 900, 1043, false},  {flower, 900, 1042.9, true},
      {cache, 1942, 500, false},   {cache, 1941.9, 500, true},  {cache, 900, -26, false},
      {tuft, -14, 500, false},     {tuft, 900, 1053, false},    {tuft, 900, -12.9, true},
      {echo, 1933, 500, false},    {echo, 900, -12, false},     {echo, 900, 1051.9, true},
  };
  for (const Case& c : cases) {
    // A new world for each case leaves one mark in it, so the number of calls depends on that mark
    // alone.
    World world = bareWorld();
    Talents& t = world.talents.emplace();
    const Talents::Site site{c.x, c.y, 0, 1};
    switch (c.kind) {
      case burrow:
        t.burrows.push_back(site);
        break;
      case flower:
        t.flowers.push_back(site);
        break;
      case cache:
        t.caches.push_back(site);
        break;
      case tuft:
        // A tuft carries a fifth member, the tucked flag, so it can't share the Site value that
        // the other kinds use.
        t.tufts.push_back({c.x, c.y, 0, 0, false});
        break;
      case echo:
        t.echoes.push_back(site);
        break;
    }
    world.now = 0.3;
    SceneRecorder r;
    drawTalentFeatures(r.ctx, world);
    // save, round cap, round join, restore: the frame of the marks alone.
    EXPECT_EQ(r.calls().size() > 4, c.drawn) << c.kind << " at " << c.x << ", " << c.y;
    EXPECT_EQ(r.depth(), 0);
  }
}

TEST(TalentFeatures, FlowersGrowInAndFadeOut) {
  struct Case {
    double age, scale, alpha;
  };
  for (const Case c : std::vector<Case>{{0, 0.01, 1},
                                        {0.3, 0.51, 1},
                                        {1, 1, 1},
                                        {66.5, 1, 0.975},
                                        {67.5, 1, 0.325},
                                        {68, 1, 0},
                                        {90, 1, 0}}) {
    World world = bareWorld();
    world.now = 100;
    // The third number is the birth time, so 100 - age makes the flower exactly that old at
    // world.now = 100.
    world.talents.emplace().flowers.push_back({500, 200, 100 - c.age, 2});
    SceneRecorder r;
    drawTalentFeatures(r.ctx, world);
    // The growth scale has to come right after the translate to the flower's place, and the alpha
    // right after the scale; an extra call between them would shift both checks.
    const RecordingHost::Call* scale = afterTranslate(r, 500, 200, 1);
    const RecordingHost::Call* alpha = afterTranslate(r, 500, 200, 2);
    ASSERT_TRUE(scale && alpha);
    EXPECT_TRUE(isOp(*scale, 4, {c.scale, c.scale}, 1e-12)) << c.age;
    EXPECT_TRUE(isOp(*alpha, 5, {c.alpha}, 1e-9)) << c.age;
  }
}

// A tucked tuft rocks by 0.13 x sin(2 x age), which peaks at age pi / 4. A loose one spins on at
// 2.1 radians a second, so age 10 gives 21 with no wrapping to a full turn. Both fade over the
// last four of 150 seconds: age 148 leaves 2 / 4 = 0.5.
TEST(TalentFeatures, TuftsRockOrSpinAndFadeInTheirLastSeconds) {
  struct Case {
    bool tucked;
    double age, angle, alpha;
  };
  for (const Case c : std::vector<Case>{{true, 1, 0.13 * std::sin(2.0), 1},
                                        {true, pi / 4, 0.13, 1},
                                        {false, 1, 2.1, 1},
                                        {false, 10, 21, 1},
                                        {true, 146, 0.13 * std::sin(292.0), 1},
                                        {true, 148, 0.13 * std::sin(296.0), 0.5},
                                        {false, 150, 315, 0}}) {
    World world = bareWorld();
    world.now = 200;
    world.talents.emplace().tufts.push_back({700, 100, 200 - c.age, 3, c.tucked});
    SceneRecorder r;
    drawTalentFeatures(r.ctx, world);
    const RecordingHost::Call* rotate = afterTranslate(r, 700, 100, 1);
    ASSERT_TRUE(rotate);
    EXPECT_TRUE(isOp(*rotate, 3, {c.angle}, 1e-9)) << c.age;
    // The fixed scale of 0.94 sits between the rotation and the alpha, whatever the age or the
    // tucked flag.
    EXPECT_TRUE(isOp(*afterTranslate(r, 700, 100, 2), 4, {0.94, 0.94}));
    EXPECT_TRUE(isOp(*afterTranslate(r, 700, 100, 3), 5, {c.alpha}, 1e-9)) << c.age;
  }
}

// The pulse is a half sine over 0.62 seconds, so it peaks at 0.31, and 0.155 gives sin(pi / 4). An
// age of 5 must stay at 0 rather than start another pulse. The tint acts as the x scale: -1
// mirrors the echo and 1 leaves it as it is.
TEST(TalentFeatures, EchoesMirrorByTintAndPulseOnce) {
  struct Case {
    int32_t tint;
    double age, alpha;
  };
  for (const Case c : std::vector<Case>{
           {1, 0, 0}, {-1, 0.31, 1}, {1, 0.155, std::sin(pi / 4)}, {-1, 0.62, 0}, {1, 5, 0}}) {
    World world = bareWorld();
    world.now = 10;
    world.talents.emplace().echoes.push_back({300, 150, 10 - c.age, c.tint});
    SceneRecorder r;
    drawTalentFeatures(r.ctx, world);
    EXPECT_TRUE(isOp(*afterTranslate(r, 300, 150, 1), 4, {static_cast<double>(c.tint), 1}));
    EXPECT_TRUE(isOp(*afterTranslate(r, 300, 150, 2), 5, {c.alpha}, 1e-9)) << c.age;
    // Two arcs, each stroked dark and then light.
    const MatrixTracker tracker(r.calls());
    // The strokes are gathered in drawing order, because the light one must lie over the dark one
    // of the same arc. They are recorded at alpha 0 too, so the list is the same for every age.
    std::vector<uint32_t> strokes;
    for (const auto& s : tracker.shapes())
      if (s.code == 20) strokes.push_back(s.colour);
    EXPECT_EQ(strokes, (std::vector<uint32_t>{0x354468, 0xC6F2FF, 0x354468, 0xC6F2FF}));
  }
}

// Tint 7 leaves 1 and gives cream. Tint -1 must wrap to 2 and give lilac, whereas the plain C++
// remainder of -1 by 3 would be -1 and match no colour.
TEST(TalentPictures, FlowerHeadTintCyclesThroughThreeColours) {
  for (const auto& [tint, colour] : std::vector<std::pair<int32_t, uint32_t>>{{0, 0xFF96AC},
                                                                              {1, 0xFFFCEF},
                                                                              {2, 0xC9B2FA},
                                                                              {3, 0xFF96AC},
                                                                              {7, 0xFFFCEF},
                                                                              {-1, 0xC9B2FA}}) {
    SceneRecorder r;
    drawFlowerHead(r.ctx, tint);
    const MatrixTracker tracker(r.calls());
    int petals = 0;
    // Only fills in the expected colour count, so other parts of the head do not disturb the five,
    // and a petal in a wrong colour lowers the sum.
    for (const auto& s : tracker.shapes()) petals += s.code == 19 && s.colour == colour;
    EXPECT_EQ(petals, 5) << tint;
    EXPECT_EQ(r.depth(), 0);
  }
}

TEST(TalentPictures, EveryPictureBalancesItsSavesAndKeepsItsPathsWhole) {
  // Each picture consumes every path it builds: no operation is left pending.
  const std::vector<std::pair<const char*, void (*)(CGContext&)>> pictures = {
      {"burrow", [](CGContext& c) { drawBurrow(c, 1.5); }},
      {"flower", [](CGContext& c) { drawFlower(c, 2, 1, 1.5); }},
      {"tuft", [](CGContext& c) { drawWoolTuft(c); }},
      {"leaf", [](CGContext& c) { drawLeaf(c); }},
      {"cache", [](CGContext& c) { drawCache(c); }},
  };
  for (const auto& [name, draw] : pictures) {
    SceneRecorder r;
    draw(r.ctx);
    // The recorder's depth and the context's own list of saved states are checked apart, since
    // both have to be back where they began.
    EXPECT_EQ(r.depth(), 0) << name;
    EXPECT_TRUE(r.ctx.saved().empty()) << name;
    ASSERT_FALSE(r.calls().empty());
    // A path operation in last place, such as an ellipse, would mean a path that was built but
    // never painted.
    const RecordingHost::Call& last = r.calls().back();
    EXPECT_TRUE(last.code == 1 || (last.code >= 19 && last.code <= 21)) << name;
  }
}

// A hero of the species owning its talents, at x 400 facing right.
Animal& talentedHero(World& world, Species species) {
  // The reference leads to the animal spawned in the given world, so that world has to outlive its
  // use.
  Animal& hero = world.spawn(species, 400, world.ground(), true);
  hero.face = 1;
  ownedTalents(world, hero);
  return hero;
}

// Each case breaks one condition of an otherwise complete setup: the talents, the hero flag, the
// owner, the species or the work.
TEST(TalentActivity, DrawsOnlyForTheOwnerWhileSomethingIsUnderWay) {
  struct Case {
    const char* name;
    void (*spoil)(World&, Animal&);
  };
  const std::vector<Case> cases = {
      {"no talents", [](World& w, Animal&) { w.talents.reset(); }},
      {"not the hero", [](World&, Animal& a) { a.hero = false; }},
      {"another owner", [](World& w, Animal& a) { w.talents->owner = a.id + 1; }},
      {"no owner", [](World& w, Animal&) { w.talents->owner.reset(); }},
      {"another species", [](World& w, Animal&) { w.talents->species = Species::fox; }},
      {"nothing under way", [](World& w, Animal&) { w.talents->work.reset(); }},
  };
  for (const Case& c : cases) {
    World world = bareWorld();
    Animal& hero = talentedHero(world, Species::rabbit);
    // The work lies at x 420 from time 0 for 2 seconds, so at world.now = 1 it is halfway through.
    world.talents->work = Talents::Work{Talents::Activity::digging, 420, groundY, 0, 2, {}};
    world.now = 1;
    {
      SceneRecorder r;
      drawTalentActivity(r.ctx, world, hero, true);
      ASSERT_FALSE(r.calls().empty()) << c.name;
    }
    // The scene was just shown to draw something, so silence after this call comes from the one
    // condition it breaks. Both passes are then tried, as either could still draw.
    c.spoil(world, hero);
    SceneRecorder r;
    drawTalentActivity(r.ctx, world, hero, true);
    drawTalentActivity(r.ctx, world, hero, false);
    EXPECT_TRUE(r.calls().empty()) << c.name;
  }
}

// The rectangle of the first ellipse filled in the colour.
std::optional<std::vector<double>> filledEllipse(const SceneRecorder& r, uint32_t colour) {
  // Only the first paint in the colour is looked at, and the ellipse must be the call directly
  // before it. The test for index 0 comes first, because there is no earlier call to read then.
  const std::optional<size_t> fill = r.paint(colour);
  if (!fill || *fill == 0 || r.calls()[*fill - 1].code != 17) return std::nullopt;
  const auto& a = r.calls()[*fill - 1].args;
  return std::vector<double>{a[0], a[1], a[2], a[3]};
}

// With g as the hole's size from 0 to 1, its half width is 8 + 10g, its top -4g and its height 2 +
// 8g. At g = 0.5 that makes 13, -2 and 6. Digging takes g = p and uncovering g = 1 - p. The burrow
// appears for digging alone, with a height scale of 0.01 + 0.78p, so 0.40 at the middle.
TEST(TalentActivity, TheHoleGrowsWhileDiggingAndShrinksWhileUncovering) {
  struct Case {
    Talents::Activity kind;
    double p;
    std::vector<double> hole;  // relative to b = 20
    std::optional<double> burrowHeight;
  };
  const std::vector<Case> cases = {
      {Talents::Activity::digging, 0, {20 - 8, 0, 16, 2}, 0.01},
      {Talents::Activity::digging, 1, {20 - 18, -4, 36, 10}, 0.79},
      {Talents::Activity::digging, 0.5, {20 - 13, -2, 26, 6}, 0.40},
      {Talents::Activity::uncovering, 0, {20 - 18, -4, 36, 10}, std::nullopt},
      {Talents::Activity::uncovering, 1, {20 - 8, 0, 16, 2}, std::nullopt},
      {Talents::Activity::hiding, 0.5, {20 - 13, -2, 26, 6}, std::nullopt},
  };
  for (const Case& c : cases) {
    World world = bareWorld();
    Animal& hero =
        talentedHero(world, c.kind == Talents::Activity::digging ? Species::rabbit : Species::fox);
    world.now = 10;
    // The start is set back by p of the 4 seconds, so the progress at world.now = 10 is p. The
    // place 420 minus the hero's x of 400 gives b = 20.
    world.talents->work = Talents::Work{c.kind, 420, groundY, 10 - 4 * c.p, 4, {}};
    SceneRecorder r;
    drawTalentActivity(r.ctx, world, hero, false);
    const auto hole = filledEllipse(r, 0x59383D);
    ASSERT_TRUE(hole);
    for (size_t k = 0; k < 4; ++k) EXPECT_NEAR((*hole)[k], c.hole[k], 1e-9);
    // Without a burrow there must be no translate to b at all, so a null result is the expected
    // one for uncovering and hiding.
    const auto burrow = afterTranslate(r, 20, 0, 1);
    EXPECT_EQ(burrow != nullptr, c.burrowHeight.has_value());
    if (burrow && c.burrowHeight) {
      EXPECT_TRUE(isOp(*burrow, 4, {0.58, *c.burrowHeight}, 1e-9));
    }
    EXPECT_EQ(r.depth(), 0);
  }
}

TEST(TalentActivity, PassesShareThePiecesBetweenThem) {
  // Clods: two in front and four behind; deer leaves: three in front, two
  // behind; a facing-left hero mirrors the work place.
  World world = bareWorld();
  Animal& rabbit = talentedHero(world, Species::rabbit);
  world.now = 3;
  // Progress is (3 - 2) / 4 = 0.25, a moment at which the clods are in the air in both passes.
  world.talents->work = Talents::Work{Talents::Activity::digging, 430, groundY, 2, 4, {}};
  const auto clods = [&](bool front) {
    SceneRecorder r;
    drawTalentActivity(r.ctx, world, rabbit, front);
    const MatrixTracker tracker(r.calls());
    int n = 0;
    for (const auto& s : tracker.shapes())
      n += s.code == 19 && (s.colour == 0x915237 || s.colour == 0xDC9150);
    return n;
  };
  EXPECT_EQ(clods(true), 2);
  EXPECT_EQ(clods(false), 4);
  // The work stays at world x 430 and only the facing turns, so the offset of 30 changes sign in
  // the hero's local frame.
  rabbit.face = -1;
  SceneRecorder mirrored;
  drawTalentActivity(mirrored.ctx, world, rabbit, false);
  // b = -(430 - 400) and, at p = 0.25, rx = 10.5.
  EXPECT_EQ(filledEllipse(mirrored, 0x59383D)->at(0), -30 - 10.5);

  World meadow = bareWorld();
  Animal& deer = talentedHero(meadow, Species::deer);
  // The deer's leaves come from the sprouting value; no Work is set here for them.
  meadow.talents->sprouting = 1;
  meadow.now = 0.4;
  for (const auto& [front, seeds] : std::vector<std::pair<bool, int>>{{true, 3}, {false, 2}}) {
    SceneRecorder r;
    drawTalentActivity(r.ctx, meadow, deer, front);
    const MatrixTracker tracker(r.calls());
    int n = 0;
    // One fill in this colour is counted for each leaf, which keeps the leaf's other shapes out of
    // the sum.
    for (const auto& s : tracker.shapes()) n += s.code == 19 && s.colour == 0xFFF170;
    EXPECT_EQ(n, seeds) << front;
  }
}

// The rectangle's width is twice 24c + 29, but its height is 7c + 7 as a whole, not doubled. For c
// = 0.425 that makes 78.4 by 9.975, centred on x 0 and y 2.
TEST(TalentActivity, HowlRingsAreFullHeightEllipsesAboutTheGround) {
  World world = bareWorld();
  Animal& wolf = talentedHero(world, Species::wolf);
  world.now = 5;
  // p = 0.25: the rings have c = 0.425 and 0.925.
  world.talents->work = Talents::Work{Talents::Activity::howling, 400, groundY, 4, 4, {}};
  SceneRecorder r;
  drawTalentActivity(r.ctx, world, wolf, false);
  const auto rings = r.ops(17);
  ASSERT_EQ(rings.size(), 2u);
  for (size_t k = 0; k < 2; ++k) {
    const double c = k == 0 ? 0.425 : 0.925;
    // The alpha must be the call right before the ellipse, which is why the check below reads the
    // index less one. It multiplies the ring's own half sine by that of the whole howl, sin(pi x
    // 0.25), so the ring at 0.425 gets about 0.55 and the wider one about 0.13.
    const auto& a = r.calls()[rings[k]].args;
    EXPECT_NEAR(a[0], -(24 * c + 29), 1e-9);
    EXPECT_NEAR(a[2], 2 * (24 * c + 29), 1e-9);
    EXPECT_NEAR(a[3], 7 * c + 7, 1e-9);
    EXPECT_NEAR(a[1] + a[3] / 2, 2, 1e-9);
    EXPECT_TRUE(
        isOp(r.calls()[rings[k] - 1], 5, {std::sin(pi * c) * 0.8 * std::sin(pi / 4)}, 1e-9));
  }
}

}  // namespace
}  // namespace brisvale

namespace brisvale {
namespace {

// Eating lowers the lift to -4, sleeping to -6, and flying raises it to 3. The head tuft shows
// only for idle and walk here. The shed tuft depends on progress, not pose: it is there at 0.5 and
// 0.9 but not at 0, 0.12 or 0.95.
TEST(TalentActivity, TheFleeceFollowsThePoseAndShedsOneTuftMidWork) {
  struct Case {
    Pose pose;
    double p;
    double lift;
    bool headTuft;
    bool shedTuft;
  };
  for (const Case c : std::vector<Case>{{Pose::idle, 0, 0, true, false},
                                        {Pose::walk, 0.5, 0, true, true},
                                        {Pose::eat, 0.5, -4, false, true},
                                        {Pose::sleep, 0.12, -6, false, false},
                                        {Pose::fly, 0.95, 3, false, false},
                                        {Pose::stun, 0.9, 0, false, true}}) {
    World world = bareWorld();
    Animal& sheep = world.spawn(Species::sheep, 400, world.ground(), true);
    sheep.pose = c.pose;
    Talents& t = ownedTalents(world, sheep);
    t.fleece = 1;
    world.now = 10;
    t.work = Talents::Work{Talents::Activity::shedding, 400, groundY, 10 - 10 * c.p, 10, {}};
    // The shiver is a fast wave inside a half sine, so it starts and ends at rest. At p = 0.5 it
    // is sin(13.5), about 0.80, which moves the first rump tuft to x = 1.61 - 26 = -24.39.
    const double shiver = std::sin(pi * c.p) * std::sin(27 * c.p);
    SceneRecorder back;
    drawTalentActivity(back.ctx, world, sheep, false);
    // Four rump tufts, the first at y 11 plus the lift.
    EXPECT_EQ(back.ops(4).size(), 4u);
    EXPECT_TRUE(isOp(back.calls()[back.ops(2).at(0)], 2, {2 * shiver - 3 - 23, 11 + c.lift}, 1e-9))
        << caseName(c.pose);
    SceneRecorder front;
    drawTalentActivity(front.ctx, world, sheep, true);
    // Each tuft brings one scale, so the scales count the tufts: eating at 0.5 gives 3 + 0 + 1 =
    // 4. Only the shed tuft sets an alpha, which tells it from the rest.
    const size_t tufts = 3 + (c.headTuft ? 1 : 0) + (c.shedTuft ? 1 : 0);
    EXPECT_EQ(front.ops(4).size(), tufts) << caseName(c.pose) << " " << c.p;
    EXPECT_EQ(front.ops(5).size(), c.shedTuft ? 1u : 0u) << caseName(c.pose) << " " << c.p;
  }
}

}  // namespace
}  // namespace brisvale
