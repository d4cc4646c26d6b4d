/*
 * Checks what Scene draws by building small worlds, drawing them into a SceneRecorder and reading
 * back the recorded calls. An element is recognised by an op code and its arguments, often the
 * translate (op 2) to its position, and the index of that call gives its place in the drawing
 * order. A MatrixTracker is built from the same calls where a test counts shapes by colour or line
 * width, or needs a matrix. Many of the expected numbers lie on or just beside the limits at which
 * the drawing changes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/scene/landscape.h"
#include "core/scene/scene.h"
#include "core/scene/scene_fixture.h"
#include "core/world/brood_fixture.h"
#include "core/world/world_fixture.h"

namespace brisvale {
namespace {

// Gives the index of the first call with this name whose leading arguments match within 1e-9;
// arguments after those are ignored. Indices from here and from findOp count the same list, so
// they can be compared to test order. Each call of that name must carry at least as many arguments
// as `leading` has.
std::optional<size_t> findCall(const SceneRecorder& r, const char* name,
                               std::vector<double> leading) {
  for (size_t i = 0; i < r.calls().size(); ++i) {
    const RecordingHost::Call& c = r.calls()[i];
    if (c.name != name) continue;
    bool match = true;
    for (size_t k = 0; k < leading.size(); ++k) match &= std::abs(c.args[k] - leading[k]) < 1e-9;
    if (match) return i;
  }
  return std::nullopt;
}

// The image call of the ledge's tile.
std::optional<size_t> tileCall(const SceneRecorder& r, const Ledge& ledge) {
  // Size and target rectangle together tell this ledge's image call from those of other ledges and
  // of meat, which is drawn as an image too.
  const CGRect tile = Landscape::tileRect(ledge);
  return findCall(
      r, "image",
      {static_cast<double>(Landscape::tileWidth(ledge)),
       static_cast<double>(Landscape::tileHeight(ledge)), tile.x, tile.y, tile.width, tile.height});
}

// Every kind of element at a place of its own.
struct FullWorld {
  World world = bareWorld(1920, 1040);
  int32_t heir = 0;
  FullWorld() {
    world.now = 4.25;
    // Fractional coordinates show which steps round: the burrow is expected at 200.5 as given, but
    // the meat at 600.4 is expected at 600 and the sheep at 1000.7 at 1001.
    world.talents.emplace().burrows.push_back({200.5, groundY, 0, 0});
    // A rock ledge shows no butterflies, so those found by the order test belong to the ground.
    const Ledge& rock = addLedge(world, 1100, 1400, 300, true);
    Brood& brood = world.broodOrNew();
    brood.nest = Nest{1250.5, 300, 4, 6, rock.id};
    addEgg(world, 1500.25, groundY, Egg::Place::ground);
    // Must be above zero, or the shell is not drawn at all.
    brood.fragments = 0.5;
    brood.brokenX = 1700.5;
    brood.brokenY = groundY;
    addMeat(world, 600.4, groundY);
    animalAt(world, Species::rabbit, 800.3);
    // The id is kept because the legacy names its heir by id and the order test looks the animal
    // up with it.
    heir = animalAt(world, Species::sheep, 1000.7).id;
    world.legacy = Legacy{900.5, groundY, heir, 1};
    animalAt(world, Species::dragon, 300.5, true);
    addStone(world, 1800.5, 500.5, 20);
    world.sparks.push_back({1600.5, 200.5, 10, 0, 0.5, 1, Spark::Style::leaf});
  }
};

TEST(SceneWorld, DrawsEveryKindOfElementInItsFixedOrder) {
  FullWorld f;
  World& w = f.world;
  Scene scene(w);
  SceneRecorder r;
  scene.drawWorld(r.ctx, {0, 0, 1920, 1040});
  // The glow's gradient is expected 36 above the heir's own position, x 1000.7, while the heir
  // itself is translated to the whole point 1001.
  const Animal& heir = *w.animal(f.heir);
  const std::vector<std::pair<const char*, std::optional<size_t>>> steps = {
      {"ground tile", tileCall(r, w.ground())},
      {"butterflies", r.paint(0xFFEDAC)},
      {"burrow", findOp(r, 2, {200.5, groundY})},
      {"nest", findOp(r, 2, {1250.5, 300})},
      {"loose egg", findOp(r, 2, {1500.25, groundY})},
      {"shell", findOp(r, 2, {1700.5, groundY})},
      {"meat", findOp(r, 2, {600, groundY})},
      {"rabbit", findOp(r, 2, {800, groundY})},
      {"heir glow", findCall(r, "gradient", {heir.x, heir.y + 36})},
      {"heir", findOp(r, 2, {1001, groundY})},
      {"hero layer", findOp(r, 23, {300.5 - 100, groundY - 36, 200, 170, 1})},
      {"stone", findOp(r, 2, {1800.5, 500.5})},
      {"spark", findOp(r, 2, {1600.5, 200.5})},
  };
  // A step must be found before its index is read, and must come strictly after the step before
  // it; checking neighbours is enough to prove the whole order.
  for (size_t k = 0; k < steps.size(); ++k) {
    ASSERT_TRUE(steps[k].second.has_value()) << steps[k].first;
    if (k > 0) {
      EXPECT_LT(*steps[k - 1].second, *steps[k].second) << steps[k].first;
    }
  }
  // A single op 23 may occur, the hero's, although two other animals are drawn. The depth of 0
  // shows that saved states are balanced after a full picture.
  EXPECT_EQ(r.ops(23).size(), 1u);
  EXPECT_EQ(r.depth(), 0);
  EXPECT_TRUE(r.ctx.saved().empty());
}

TEST(SceneWorld, TheHeldEggComesLastAfterTheSparks) {
  FullWorld f;
  f.world.brood->egg->setPlace(Egg::Place::held);
  // A height of its own gives the held egg a translate that differs from the ground position set
  // up in FullWorld.
  f.world.brood->egg->y = 400.5;
  Scene scene(f.world);
  SceneRecorder r;
  scene.drawWorld(r.ctx, {0, 0, 1920, 1040});
  const auto spark = findOp(r, 2, {1600.5, 200.5});
  const auto egg = findOp(r, 2, {1500.25, 400.5});
  ASSERT_TRUE(spark && egg);
  EXPECT_LT(*spark, *egg);
  // The nest step does not show it: the only translate to the egg is the last one.
  EXPECT_FALSE(findOp(r, 2, {1500.25, 400.5}, *egg + 1));
  EXPECT_EQ(r.depth(), 0);
}

TEST(SceneWorld, TheLooseEggIsTheOneTheHeroDoesNotShow) {
  // The hero shows the egg only if it is a dragon, neither stunned nor dragged, and its act fits
  // the egg's place: carry with carried, guardEgg with ground or perch. In every other row the egg
  // is loose and the scene has to draw it itself, so it is neither missing nor drawn twice.
  struct Case {
    const char* name;
    bool hero;
    Species species;
    BroodAct act;
    Egg::Place place;
    double stun;
    bool dragging;
    bool loose;
  };
  const std::vector<Case> cases = {
      {"carried by the dragon", true, Species::dragon, BroodAct::carry, Egg::Place::carried, 0,
       false, false},
      {"guarded on the ground", true, Species::dragon, BroodAct::guardEgg, Egg::Place::ground, 0,
       false, false},
      {"guarded on a perch", true, Species::dragon, BroodAct::guardEgg, Egg::Place::perch, 0, false,
       false},
      {"guard act, egg in the nest", true, Species::dragon, BroodAct::guardEgg, Egg::Place::nest, 0,
       false, true},
      {"carry act, egg held", true, Species::dragon, BroodAct::carry, Egg::Place::held, 0, false,
       true},
      {"carried, dragon stunned", true, Species::dragon, BroodAct::carry, Egg::Place::carried, 0.5,
       false, true},
      {"carried, dragon dragged", true, Species::dragon, BroodAct::carry, Egg::Place::carried, 0,
       true, true},
      {"an animal hero", true, Species::rabbit, BroodAct::carry, Egg::Place::carried, 0, false,
       true},
      {"no hero", false, Species::dragon, BroodAct::guardEgg, Egg::Place::ground, 0, false, true},
      {"resting dragon", true, Species::dragon, BroodAct::idle, Egg::Place::ground, 0, false, true},
  };
  for (const Case& c : cases) {
    World world = bareWorld();
    if (c.hero) animalAt(world, c.species, 500, true).stun = c.stun;
    world.dragging = c.dragging;
    Brood& brood = world.broodOrNew();
    brood.act = c.act;
    const Egg& egg = addEgg(world, 520, groundY, c.place);
    const Scene scene(world);
    // Compares addresses, so the brood's own egg must come back and not a copy.
    EXPECT_EQ(scene.looseEgg(), c.loose ? &egg : nullptr) << c.name;
  }
  // A world without a brood and a brood without an egg both give null.
  World empty = bareWorld();
  EXPECT_EQ(Scene(empty).looseEgg(), nullptr);
  empty.broodOrNew();
  EXPECT_EQ(Scene(empty).looseEgg(), nullptr);
}

TEST(SceneWorld, OnlyLedgesWhoseBoxOverlapsTheDirtyRectangleAreDrawn) {
  // Dirty rectangle (100, 100, 500, 300); a ledge's box is [x, end] x [y - 42, y + 23].
  struct Case {
    double x, end, y;
    bool drawn;
  };
  // Touching edges do not count as overlap. At y 77 the box ends at 77 + 23 = 100, exactly where
  // the rectangle starts, and is skipped; at 77.5 it reaches 100.5 and is drawn. The far side
  // works alike with 442 - 42 = 400, and so do x 600 and end 100.
  for (const Case c : std::vector<Case>{{200, 400, 77, false},
                                        {200, 400, 77.5, true},
                                        {200, 400, 442, false},
                                        {200, 400, 441.5, true},
                                        {600, 700, 200, false},
                                        {599, 700, 200, true},
                                        {0, 100, 200, false},
                                        {0, 101, 200, true}}) {
    World world = bareWorld();
    const Ledge& ledge = addLedge(world, c.x, c.end, c.y, true);
    Scene scene(world);
    SceneRecorder r;
    scene.drawWorld(r.ctx, {100, 100, 500, 300});
    EXPECT_EQ(tileCall(r, ledge).has_value(), c.drawn) << c.x << " " << c.end << " " << c.y;
    // The ground lies below the rectangle and is skipped as well.
    EXPECT_EQ(r.host.count("image"), c.drawn ? 1u : 0u);
  }
}

TEST(SceneWorld, ButterfliesByLedgeAndGrass) {
  struct Case {
    const char* name;
    double length;
    bool ground;
    bool odd;
    bool rock;
    double growth;
    size_t shown;
  };
  // The ground shows three butterflies down to a growth of 0.38 and none at 0.37. A ledge shows
  // one at a length of 191 and none at 190, while an odd id or rock rules them out even at 400.
  const std::vector<Case> cases = {
      {"ground", 0, true, false, false, 1, 3},
      {"ground at the threshold", 0, true, false, false, 0.38, 3},
      {"ground grazed bare", 0, true, false, false, 0.37, 0},
      {"even ledge of 191", 191, false, false, false, 1, 1},
      {"even ledge of 190", 190, false, false, false, 1, 0},
      {"odd ledge", 400, false, true, false, 1, 0},
      {"rock ledge", 400, false, false, true, 1, 0},
  };
  for (const Case& c : cases) {
    World world = bareWorld();
    if (!c.ground) {
      // Spending one id first gives the ledge an even id; without this it gets an odd one.
      if (!c.odd) world.nextId();
      addLedge(world, 300, 300 + c.length, 200, c.rock);
    }
    for (const auto& ledge : world.ledges)
      std::fill(ledge->growth.begin(), ledge->growth.end(), c.growth);
    // Has to follow the loop above, which fills the ground as well. Bare ground adds no
    // butterflies, so the count is the ledge's alone.
    if (!c.ground) std::fill(world.ground().growth.begin(), world.ground().growth.end(), 0.0);
    world.now = 2.5;
    Scene scene(world);
    SceneRecorder r;
    scene.drawWorld(r.ctx, {0, 0, 1920, 1040});
    const MatrixTracker tracker(r.calls());
    size_t bodies = 0;
    // Each butterfly is counted by its one body shape, code 19 in this colour.
    for (const auto& s : tracker.shapes()) bodies += s.code == 19 && s.colour == 0x4A373D;
    EXPECT_EQ(bodies, c.shown) << c.name;
  }
}

TEST(SceneWorld, ButterfliesSitOnWholePointsAndFlap) {
  World world = bareWorld();
  world.now = 0;
  Scene scene(world);
  SceneRecorder r;
  // Calling the step directly keeps tiles and other elements out of the recording.
  scene.drawButterflies(r.ctx, world.ground());
  // Butterfly 0: h = 0, x = 1920 * 0.5 / 3 = 320, y = 24 + 23 + 8; wings 2 wide (sin 0 = 0).
  const auto at = findOp(r, 2, {320, 55});
  ASSERT_TRUE(at);
  EXPECT_TRUE(isOp(r.calls()[*at + 1], 16, {-3, 0, 2, 4}));
  EXPECT_EQ(r.depth(), 0);
}

// How many clods, twig sprays and bowls a nest of the size shows, and
// whether the one spray of three pieces is mirrored.
TEST(SceneWorld, TheNestGrowsPieceByPiece) {
  struct Case {
    int32_t pieces;
    int clods, sprays, bowls;
  };
  // Up to two pieces show as clods, one each. The third adds a spray beside the two clods, and
  // from the fourth on a bowl with two sprays replaces them; nine pieces look like four in these
  // counts.
  for (const Case c : std::vector<Case>{
           {0, 0, 0, 0}, {1, 1, 0, 0}, {2, 2, 0, 0}, {3, 2, 1, 0}, {4, 0, 2, 1}, {9, 0, 2, 1}}) {
    World world = bareWorld();
    SceneRecorder r;
    Scene(world).drawNest(r.ctx, Nest{500, 200, c.pieces, 3, 0});
    const MatrixTracker tracker(r.calls());
    int clods = 0, bowls = 0;
    for (const auto& s : tracker.shapes()) {
      // Colour alone is not taken as proof of a clod; the line width of 1.7 must match too.
      clods += s.code == 20 && s.colour == 0x502F31 && std::abs(s.lineWidth - 1.7) < 1e-9;
      bowls += s.code == 19 && s.colour == 0x573137;
    }
    EXPECT_EQ(clods, c.clods) << c.pieces;
    EXPECT_EQ(bowls, c.bowls) << c.pieces;
    size_t sprays = 0;
    // A spray is counted by one small rectangle, which has the same arguments in either direction
    // because mirroring lies in the matrix.
    for (const size_t i : r.ops(17)) sprays += isOp(r.calls()[i], 17, {35.55, 6.85, 2.9, 2.3});
    EXPECT_EQ(sprays, static_cast<size_t>(c.sprays)) << c.pieces;
    // An empty nest must leave out the bowl's colour and any gradient.
    if (c.pieces == 0) {
      EXPECT_FALSE(r.paint(0x573137) || r.host.count("gradient"));
    }
    if (c.pieces == 3) {
      const auto knot = findOp(r, 17, {35.55, 6.85, 2.9, 2.3});
      // A negative x scale means that the single spray is mirrored.
      EXPECT_LT(tracker.matrixAt(*knot).a, 0);
    }
    EXPECT_EQ(r.depth(), 0);
  }
}

TEST(SceneWorld, MeatFadesInItsLastSecondsAndSitsOnWholePoints) {
  struct Case {
    double life;
    std::optional<double> alpha;
  };
  // Below a life of 4 the alpha is life / 4: 2 gives 0.5 and 3.99 gives 0.9975. At exactly 4 no
  // alpha is set.
  for (const Case c : std::vector<Case>{{2, 0.5}, {0.4, 0.1}, {3.99, 0.9975}, {4, {}}, {5, {}}}) {
    World world = bareWorld();
    addMeat(world, 700.5, 30.49, c.life);
    Scene scene(world);
    SceneRecorder r;
    scene.drawWorld(r.ctx, {0, 0, 1920, 1040});
    // The position rounds to the nearest whole point, 700.5 to 701 and 30.49 to 30.
    const auto at = findOp(r, 2, {701, 30});
    ASSERT_TRUE(at) << c.life;
    const RecordingHost::Call& next = r.calls()[*at + 1];
    if (c.alpha) {
      EXPECT_TRUE(isOp(next, 5, {*c.alpha}, 1e-12)) << c.life;
    } else {
      EXPECT_EQ(next.name, "image") << c.life;  // no fading
    }
    EXPECT_EQ(r.host.count("image"), 2u);  // the ground tile and the meat
  }
}

TEST(SceneWorld, ALandedStoneSinksAndFlattensAsItFades) {
  struct Case {
    double fade;
    std::vector<std::vector<double>> ops;  // after the translate to the stone
  };
  // A fade of 0 means a stone that is only rotated. Otherwise alpha is 4 * fade, at most 1, and
  // the vertical scale is fade / 0.32, with a shift of -20 * (1 - scale) for this stone of size
  // 20. For 0.16 that is 0.64, 0.5 and -10; for 0.02 it is 0.08, 0.0625 and -18.75.
  const std::vector<Case> cases = {
      {0, {{0.7}}},
      {0.16, {{0.64}, {0, -10}, {1, 0.5}, {0.7}}},
      {0.32, {{1}, {0, 0}, {1, 1}, {0.7}}},
      {0.02, {{0.08}, {0, -18.75}, {1, 0.0625}, {0.7}}},
  };
  for (const Case& c : cases) {
    World world = bareWorld();
    Stone& stone = addStone(world, 900, 300, 20);
    stone.fade = c.fade;
    stone.angle = 0.7;
    Scene scene(world);
    SceneRecorder r;
    scene.drawWorld(r.ctx, {0, 0, 1920, 1040});
    const auto at = findOp(r, 2, {900, 300});
    ASSERT_TRUE(at);
    // The shift comes before the scale, so it is not shrunk by it, and the rotation comes last, so
    // the stone flattens vertically whatever its angle.
    const std::vector<int32_t> codes =
        c.ops.size() == 1 ? std::vector<int32_t>{3} : std::vector<int32_t>{5, 2, 4, 3};
    for (size_t k = 0; k < codes.size(); ++k)
      EXPECT_TRUE(isOp(r.calls()[*at + 1 + k], codes[k], c.ops[k], 1e-12)) << c.fade << " op " << k;
  }
}

TEST(SceneWorld, TheFallingNestAndTheShellFragments) {
  World world = bareWorld();
  Brood& brood = world.broodOrNew();
  // The test sets no resting nest, so the translate to (640, 500) stands for the falling one.
  brood.fallingNest = Brood::NestFall{Nest{640, 500, 2, 0, 0}, -40};
  brood.fragments = 2.5;
  brood.brokenX = 333;
  brood.brokenY = 44;
  Scene scene(world);
  SceneRecorder r;
  scene.drawWorld(r.ctx, {0, 0, 1920, 1040});
  EXPECT_TRUE(findOp(r, 2, {640, 500}));
  const auto shell = findOp(r, 2, {333, 44});
  ASSERT_TRUE(shell);
  // Alpha follows the fragments value but stops at 1: 2.5 gives 1 and 0.25 gives 0.25, while 0
  // drops the shell.
  EXPECT_TRUE(isOp(r.calls()[*shell + 1], 5, {1}));
  brood.fragments = 0.25;
  // Each picture gets a new recorder; in a shared one findOp could return a call from the picture
  // before.
  SceneRecorder faded;
  scene.drawWorld(faded.ctx, {0, 0, 1920, 1040});
  EXPECT_TRUE(isOp(faded.calls()[*findOp(faded, 2, {333, 44}) + 1], 5, {0.25}));
  brood.fragments = 0;
  SceneRecorder gone;
  scene.drawWorld(gone.ctx, {0, 0, 1920, 1040});
  EXPECT_FALSE(findOp(gone, 2, {333, 44}));
}

}  // namespace
}  // namespace brisvale
