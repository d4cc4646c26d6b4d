/*
 * Checks the event drawing by running it against a recording host and reading back the calls it
 * made. Each case builds a small world, sets the clock or the elapsed time, draws one thing, and
 * then looks up glows, texts, fills or operations by their operands. Many checks address a call by
 * its position, so adding, dropping or reordering a drawing operation breaks them even where the
 * picture stays the same. The numeric codes are those of the recorded operations, such as 2 for a
 * translation, 18 for a rounded rectangle and 19 for a fill. Most tests also require saves and
 * restores to balance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/scene/scene.h"
#include "core/scene/scene_fixture.h"
#include "core/world/brood_fixture.h"
#include "core/world/world_fixture.h"

namespace brisvale {
namespace {

constexpr double pi = std::numbers::pi;

// The gradient centred (as centre and focus) on the point with the radius.
const RecordingHost::Call* glowAt(const SceneRecorder& r, double x, double y, double radius) {
  for (const auto& c : r.calls())
    if (c.name == "gradient" && std::abs(c.args[0] - x) < 1e-9 && std::abs(c.args[1] - y) < 1e-9 &&
        c.args[2] == c.args[0] && c.args[3] == c.args[1] && std::abs(c.args[4] - radius) < 1e-9)
      return &c;
  return nullptr;
}

// Alignment 26 is centred text that is really drawn. A measuring call is recorded as text too, but
// with 25, so the default leaves it out.
std::vector<std::string> texts(const SceneRecorder& r, int32_t alignment = 26) {
  std::vector<std::string> out;
  for (const auto& c : r.calls())
    if (c.name == "text" && c.code == alignment) out.emplace_back(c.bytes.begin(), c.bytes.end());
  return out;
}

// Counts fills whose colour matches, whatever their alpha argument was in the drawing code,
// because the colour is given as plain RGB.
size_t fills(const SceneRecorder& r, uint32_t colour) {
  const MatrixTracker tracker(r.calls());
  size_t n = 0;
  for (const auto& s : tracker.shapes()) n += s.code == 19 && s.colour == colour;
  return n;
}

// A succession at (900, 24) choosing the sheep at (1200, 24).
struct Succession {
  World world = bareWorld();
  int32_t heir = animalAt(world, Species::sheep, 1200.4).id;
  SceneRecorder r;
  void draw(double h, bool named = true, double duration = 3.6) {
    // The elapsed time is h x duration, which drawLegacy divides by its own duration again, so h
    // is the progress it sees as long as both durations agree.
    world.legacy =
        Legacy{900, groundY, named ? std::optional<int32_t>(heir) : std::nullopt, h * duration};
    Scene scene(world);
    scene.drawLegacy(r.ctx, *world.legacy);
  }
};

TEST(SceneLegacy, TheCometTrailGrowsAfterItsStartAndIsGoneAtTheReveal) {
  struct Case {
    double h;
    size_t trail;
    bool head;
    size_t images;  // the golden meat of the head and the heir's sprite
  };
  // The cases sit on the edges of the flight. At 0.13 the comet has not moved and no star trails
  // it; at 0.2 it has covered about 0.071 of the path, enough for lags of 0.03 and 0.06 but not
  // 0.09; at 0.3 it has covered about 0.345, beyond the longest lag of 0.24. At 0.59 the sprite
  // has given way to the winged figure, which leaves the meat as the single image, and at 0.6 the
  // comet is gone too.
  for (const Case c : std::vector<Case>{{0, 0, true, 2},
                                        {0.13, 0, true, 2},
                                        {0.2, 2, true, 2},
                                        {0.3, 8, true, 2},
                                        {0.59, 8, true, 1},
                                        {0.6, 0, false, 0},
                                        {1, 0, false, 0}}) {
    Succession s;
    s.world.now = 0.5;
    s.draw(c.h);
    EXPECT_EQ(fills(s.r, 0xFFEF9B), c.trail) << c.h;
    EXPECT_EQ(s.r.host.count("image"), c.images) << c.h;
    bool head = false;
    // The radius of 32 picks out the head's glow, as the halo and the flash have other radii.
    for (const auto& call : s.r.calls()) head |= call.name == "gradient" && call.args[4] == 32;
    EXPECT_EQ(head, c.head) << c.h;
    EXPECT_EQ(s.r.depth(), 0);
  }
}

TEST(SceneLegacy, TheHeirIsRevealedWithAFlash) {
  struct Case {
    double h;
    bool sprite;
    std::optional<double> scale;  // of the winged figure
    double flash;
  };
  // 0.5 and 0.66 lie 0.08 either side of the reveal, so both flashes have 1 - 12 x 0.08 = 0.04. At
  // 0.66 the figure's progress is 0.08 / 0.42 = 0.19, a third of the way through its growth, and
  // the scale is 0.51 + 0.49 / 3 = 0.673. At 0.9 the growth has reached its cap of 1.
  for (const Case c :
       std::vector<Case>{{0.5, true, {}, 0.04},
                         {0.58, false, 0.51, 1},
                         {0.66, false, 0.51 + 0.49 * std::min(1.75 * 0.08 / 0.42, 1.0), 0.04},
                         {0.9, false, 1, 0}}) {
    Succession s;
    s.draw(c.h);
    const double h = std::min(c.h, 1.0);
    // The sprite sits on whole points; the figure does not.
    EXPECT_EQ(findOp(s.r, 2, {1200, groundY}).has_value(), c.sprite) << c.h;
    const auto figure = findOp(s.r, 2, {1200.4, groundY});
    EXPECT_EQ(figure.has_value(), !c.sprite) << c.h;
    if (figure && c.scale) {
      // The scale is read two calls after the translation to the figure's place, so the operations
      // in between are part of what this test fixes.
      EXPECT_NEAR(s.r.calls()[*figure + 2].args[0], *c.scale, 1e-9) << c.h;
    }
    const RecordingHost::Call* flash = glowAt(s.r, 1200.4, groundY + 31, 66);
    ASSERT_TRUE(flash) << c.h;
    // Entry 4 of the stops is the alpha of the innermost colour, and entry 1 is its red.
    EXPECT_NEAR(flash->stops[4], c.flash, 1e-9) << c.h;
    // The halo's radius swells with the same sine as its alpha, so the lookup has to work out the
    // radius for this h before it can find the call.
    const RecordingHost::Call* glow = glowAt(s.r, 1200.4, groundY + 36, 92 + 19 * std::sin(pi * h));
    ASSERT_TRUE(glow) << c.h;
    EXPECT_NEAR(glow->stops[4], 0.85 * std::sin(pi * h), 1e-9);
    // Nine circling stars, both colours.
    EXPECT_EQ(fills(s.r, 0xFFCC50) + fills(s.r, 0xFFFBD6), 9u);
  }
}

TEST(SceneLegacy, CaptionsNameTheHeirAndTheNewGeneration) {
  Succession before;
  before.draw(0.3);
  EXPECT_EQ(texts(before.r), (std::vector<std::string>{"星光选中了绵羊"}));
  const auto narrow = before.r.ops(18);
  ASSERT_EQ(narrow.size(), 2u);  // fill and border
  // The third operand of a rounded rectangle is its width. Captions have fixed widths, 126 before
  // the reveal and 181 after it, so no measuring call comes first.
  EXPECT_EQ(before.r.calls()[narrow[0]].args[2], 126);

  Succession after;
  after.world.generation = 3;
  after.draw(0.7);
  EXPECT_EQ(texts(after.r), (std::vector<std::string>{"第4代 · 绵羊长出了翅膀"}));
  EXPECT_EQ(after.r.calls()[after.r.ops(18)[0]].args[2], 181);
  // The largest generation still names the next one, without overflowing.
  Succession last;
  last.world.generation = 2147483647;
  last.draw(0.7);
  EXPECT_EQ(texts(last.r), (std::vector<std::string>{"第2147483648代 · 绵羊长出了翅膀"}));
  // Centred over the heir, 115 above its feet.
  for (const auto& c : after.r.calls())
    if (c.name == "text") {
      EXPECT_NEAR(c.args[0], 1200.4, 1e-9);
      EXPECT_NEAR(c.args[1], groundY + 115, 1e-9);
    }
}

TEST(SceneLegacy, WithoutAnHeirTheEmberEggHatchesUnderAProgressBar) {
  struct Case {
    const char* name;
    bool named;  // names an heir that has gone
    double elapsed;
    std::optional<double> fill;  // width of the bar's fill
  };
  // The fill appears strictly beyond 4 percent: 0.88 / 22 is exactly 0.04 and shows none, while
  // 0.9 / 22 gives a width of 1.8. An elapsed 30 is capped at the full 44. The last case names an
  // animal the world does not have, so the egg is drawn but timed over 3.6 seconds: 1.8 is half,
  // and the fill is 22.
  for (const Case c : std::vector<Case>{{"no heir, just begun", false, 0.5, {}},
                                        {"no heir, at 4 percent", false, 0.88, {}},
                                        {"no heir, past 4 percent", false, 0.9, 44 * 0.9 / 22},
                                        {"no heir, at the end", false, 30, 44},
                                        {"heir gone, half way", true, 1.8, 22}}) {
    World world = bareWorld();
    world.now = 2;
    world.legacy =
        Legacy{700, 100, c.named ? std::optional<int32_t>(4242) : std::nullopt, c.elapsed};
    Scene scene(world);
    SceneRecorder r;
    scene.drawLegacy(r.ctx, *world.legacy);
    const double e = std::min(c.elapsed / (c.named ? 3.6 : 22), 1.0);
    // Call 0 is the save, so the move to the legacy's place has to be the very next one. The
    // lookups after it use coordinates relative to that place.
    EXPECT_TRUE(isOp(r.calls()[1], 2, {700, 100})) << c.name;
    const RecordingHost::Call* ember = glowAt(r, 0, 24, 51 + 4 * std::sin(6));
    ASSERT_TRUE(ember) << c.name;
    EXPECT_NEAR(ember->stops[4], 0.27 + 0.17 * e, 1e-9);
    EXPECT_TRUE(findOp(r, 18, {-23, 66, 46, 5, 2.5, 2.5})) << c.name;
    const auto bar = findOp(r, 18, {-22, 67});
    EXPECT_EQ(bar.has_value(), c.fill.has_value()) << c.name;
    if (bar && c.fill) {
      EXPECT_NEAR(r.calls()[*bar].args[2], *c.fill, 1e-9) << c.name;
    }
    EXPECT_TRUE(texts(r).empty());
    EXPECT_EQ(r.depth(), 0);
  }
}

TEST(SceneSpark, EachStyleWithItsLifeAndColour) {
  struct Case {
    Spark::Style style;
    double vx, ttl, total;
    double alpha;
    // Pairs of an operation code and its leading operands; operands left out are not compared.
    // Setting a fill or stroke colour has no entry of its own, as the colour arrives with the fill
    // or stroke.
    std::vector<std::pair<int32_t, std::vector<double>>> ops;  // after the opacity
  };
  using S = Spark::Style;
  // The expected values follow from the share of life left, ttl / total. For the leaf at 0.5 the
  // turn is 10 x 0.5 x 0.09 = 0.45 and the opacity min(2 x 0.5, 1) = 1. For the clod the share is
  // 1/3, so the opacity is 2/3, while its turn uses the second already lived: 1 x 2 x 0.12 = 0.24.
  // The shock at 0.5 has the radius 83 x 0.5 = 41.5 and so a width of 83.
  const std::vector<Case> cases = {
      {S::leaf, 10, 0.5, 1, 1, {{3, {0.45}}, {16, {-3, -1.5, 6, 3}}, {19, {0x81 / 255.0}}}},
      {S::dust, 5, 0.25, 1, 0.5, {{3, {0.1125}}, {16, {-3}}, {19, {0xDE / 255.0}}}},
      {S::dust, -5, 0.25, 1, 0.5, {{3, {-0.1125}}, {16, {-3}}, {19, {0x98 / 255.0}}}},
      {S::chip, 0, 1, 1, 1, {{3, {0}}, {16, {-3}}, {19, {0x57 / 255.0}}}},
      {S::feather, 2, 0.1, 1, 0.2, {{3, {0.018}}, {16, {-3}}, {19, {0xFF / 255.0}}}},
      {S::shine, 1, 0.5, 1, 1, {{11, {0, 4}}}},
      {S::glint, -1, 0, 1, 0, {{11, {0, 1}}}},
      {S::shock, 0, 0, 1, 0, {{17, {-83, -8, 166, 16}}, {6, {0}}, {20, {}}}},
      {S::shock, 0, 0.5, 1, 1, {{17, {-41.5, -8, 83, 16}}, {6, {1}}, {20, {}}}},
      {S::clod, 2, 0.5, 1.5, 0.6666666666666666, {{3, {0.24}}}},
      {S::wool, -1, 1, 2, 1, {{3, {-0.12}}}},
      {S::leaf, 3, 0.5, 0, 1, {{3, {0.27}}}},  // no lifetime: taken as fresh
      {S::leaf, 3, 0, 0, 0, {{3, {0}}}},       // nothing left of nothing
  };
  for (const Case& c : cases) {
    World world = bareWorld();
    Scene scene(world);
    SceneRecorder r;
    scene.drawSpark(r.ctx, {300, 400, c.vx, 0, c.ttl, c.total, c.style});
    const std::string name = std::string(caseName(c.style)) + " " + std::to_string(c.ttl);
    // Stops the case here if there are too few calls, since the next three checks index the list
    // directly.
    ASSERT_GE(r.calls().size(), 3u);
    EXPECT_TRUE(isOp(r.calls()[0], 0, {})) << name;
    EXPECT_TRUE(isOp(r.calls()[1], 2, {300, 400})) << name;
    EXPECT_TRUE(isOp(r.calls()[2], 5, {c.alpha}, 1e-12)) << name;
    // The style's own operations start at index 3, behind the save, the translation and the
    // opacity. What follows the listed ones, such as the pieces of clod and wool, is not checked.
    for (size_t k = 0; k < c.ops.size(); ++k)
      EXPECT_TRUE(isOp(r.calls()[3 + k], c.ops[k].first, c.ops[k].second, 1e-9))
          << name << " op " << k;
    EXPECT_EQ(r.depth(), 0) << name;
  }
}

TEST(SceneSpark, HeartAndAlertAreCentredSeventeenPointText) {
  for (const auto& [style, text, colour] :
       std::vector<std::tuple<Spark::Style, std::string, uint32_t>>{
           {Spark::Style::heart, "\xE2\x99\xA5", 0xF65C64}, {Spark::Style::alert, "!", 0xFF8217}}) {
    World world = bareWorld();
    Scene scene(world);
    SceneRecorder r;
    scene.drawSpark(r.ctx, {300, 400, 0, 20, 1, 1, style});
    ASSERT_EQ(r.host.count("text"), 1u);
    const auto& call = r.calls()[3];
    EXPECT_EQ(call.name, "text");
    EXPECT_EQ(std::string(call.bytes.begin(), call.bytes.end()), text);
    EXPECT_EQ(call.code, 26);
    // The operands are x, y, size, colour, bold and a last one passed as 0. They are compared
    // exactly, which works because none of them is computed.
    EXPECT_EQ(call.args, (std::vector<double>{0, 0, 17, static_cast<double>(colour), 1, 0}));
  }
}

TEST(SceneHeldEgg, TheGlowTellsWhetherTheEggWouldLand) {
  // One point above the ground the egg would land; at a height of 600 it would not.
  for (const bool over : {true, false}) {
    World world = bareWorld();
    world.broodOrNew();
    Egg& egg = addEgg(world, 500, over ? groundY + 1 : 600, Egg::Place::held);
    Scene scene(world);
    SceneRecorder r;
    scene.drawHeldEgg(r.ctx, egg);
    const RecordingHost::Call* glow = glowAt(r, 0, 26, 42);
    // Found at (0, 26) rather than at the egg's place, because drawHeldEgg leaves the translation
    // to its caller, and here there is none.
    ASSERT_TRUE(glow);
    EXPECT_NEAR(glow->stops[1], over ? 0x90 / 255.0 : 1, 1e-9);
    EXPECT_NEAR(glow->stops[4], over ? 0.68 : 0.36, 1e-9);
    EXPECT_EQ(fills(r, 0xC6FFDD), over ? 3u : 0u) << over;  // the mark and two stars
    if (over) {
      EXPECT_TRUE(findOp(r, 17, {-21, -3, 42, 7}));
      EXPECT_TRUE(findOp(r, 2, {25, 12}));
      EXPECT_TRUE(findOp(r, 2, {-21, 46}));
    }
    EXPECT_EQ(r.depth(), 0);
  }
}

TEST(SceneBubble, StatusByPriority) {
  struct Case {
    const char* name;
    bool morph, hover;
    double welcome;
    Species species;
    double food, now;
    std::optional<std::string> text;
  };
  // Each case leaves the lower-ranked reasons switched on, so it shows which one wins and not
  // merely that it can appear. The clock values probe the seven-second cycle: 15.9 leaves 1.9 and
  // shows the hunger, 14 leaves 0 and shows it, 16 leaves 2 and does not. Food of exactly 0.18
  // counts as fed.
  const std::vector<Case> cases = {
      {"transformation hides all", true, true, 8, Species::dragon, 0.1, 1, {}},
      {"hover shows the name", false, true, 8, Species::rabbit, 0.1, 1, "白兔"},
      {"welcome hint", false, false, 0.1, Species::rabbit, 0.1, 1, "双击我看角色，右键画草地"},
      {"grazer's hunger", false, false, 0, Species::deer, 0.17, 15.9, "想吃青草…"},
      {"hunter's hunger", false, false, 0, Species::fox, 0.17, 14, "肚子饿了…"},
      {"dragon's hunger", false, false, 0, Species::dragon, 0, 1, "肚子饿了…"},
      {"hunger outside its two seconds", false, false, 0, Species::fox, 0.1, 16, {}},
      {"fed at the line", false, false, 0, Species::fox, 0.18, 1, {}},
  };
  for (const Case& c : cases) {
    World world = bareWorld();
    world.now = c.now;
    Animal& hero = animalAt(world, c.species, 500, true);
    hero.food = c.food;
    Scene scene(world);
    if (c.morph) scene.morph = MorphSequence{Species::rabbit, 1};
    scene.hover = c.hover;
    scene.welcome = c.welcome;
    EXPECT_EQ(scene.heroStatus(hero), c.text) << c.name;
    SceneRecorder r;
    scene.drawHeroBubble(r.ctx, hero);
    EXPECT_EQ(texts(r), c.text ? std::vector<std::string>{*c.text} : std::vector<std::string>{})
        << c.name;
    // Without a status the method returns before it measures, so not even a measuring call may be
    // recorded.
    if (!c.text) {
      EXPECT_TRUE(r.calls().empty()) << c.name;
    }
  }
}

TEST(SceneBubble, ItsWidthComesFromTheMeasuredText) {
  World world = bareWorld();
  Animal& hero = animalAt(world, Species::fox, 500, true);
  Scene scene(world);
  scene.welcome = 1;
  SceneRecorder r;
  r.host.textWidthPerByte = 0.2;
  scene.drawHeroBubble(r.ctx, hero);
  // The hint is 36 bytes: 0.2 x 36 x 12 = 86.4, rounded up, plus 24.
  ASSERT_FALSE(r.calls().empty());
  // The measuring call must come first, as the width has to be known before the body is laid out.
  // This reference is no longer valid once the calls are cleared further down.
  const auto& measure = r.calls()[0];
  EXPECT_EQ(measure.name, "text");
  EXPECT_EQ(measure.code, 25);
  EXPECT_EQ(measure.args, (std::vector<double>{0, 0, 12, 0, 1, 0}));
  EXPECT_EQ(r.calls()[r.ops(18)[0]].args[2], 111);
  scene.welcome = 0;
  scene.hover = true;
  r.host.textWidthPerByte = 0.01;  // a short name still gets the least width
  // Clearing makes index 0 of the rounded rectangles refer to the second bubble.
  r.host.calls.clear();
  scene.drawHeroBubble(r.ctx, hero);
  EXPECT_EQ(r.calls()[r.ops(18)[0]].args[2], 48);
}

TEST(SceneBubble, AnchorAboveTheHeroKeptBelowTheTop) {
  struct Case {
    Species species;
    std::optional<int32_t> meals;  // absent: grown
    double y, anchor;
  };
  // The dragon's three stages add 74, 88 and 100 to its height, other species 102. The last wolf
  // would reach 1102 and is held at 1040 - 18 = 1022.
  for (const Case c : std::vector<Case>{{Species::dragon, 0, 24, 98},
                                        {Species::dragon, 2, 24, 112},
                                        {Species::dragon, {}, 24, 124},
                                        {Species::wolf, {}, 24, 126},
                                        {Species::wolf, {}, 1000, 1022}}) {
    World world = bareWorld(1920, 1040);
    world.growthMeals = c.meals;
    Animal& hero = animalAt(world, c.species, 500, true);
    hero.y = c.y;
    EXPECT_EQ(Scene(world).bubbleAnchor(hero), c.anchor);
  }
}

TEST(SceneBubble, KeptInsideTheWorld) {
  struct Case {
    double worldWidth, x, y, width, cx, cy;
  };
  // With a width of 126 the centre stays between 6 + 63 = 69 and 1920 - 63 - 6 = 1851. In the
  // world of 100 the two limits cross and the left one decides, so the bubble runs out on the
  // right.
  for (const Case c : std::vector<Case>{{1920, 10, 100, 126, 69, 100},
                                        {100, 10, 100, 126, 69, 100},
                                        {1920, 1900, 100, 126, 1851, 100},
                                        {1920, 800, 1030, 48, 800, 1022},
                                        {1920, 800, 500, 181, 800, 500}}) {
    World world = bareWorld(c.worldWidth, 1040);
    Scene scene(world);
    SceneRecorder r;
    scene.drawBubble(r.ctx, "星光", c.x, c.y, c.width);
    const auto body = r.ops(18);
    ASSERT_EQ(body.size(), 2u);
    const auto& fill = r.calls()[body[0]];
    EXPECT_EQ(fill.args, (std::vector<double>{c.cx - c.width / 2, c.cy - 14, c.width, 28, 14, 14}));
    // The neighbouring indices fix the order: body, fill, line width, body again, border, text.
    // The body is added a second time for the border.
    EXPECT_TRUE(isOp(r.calls()[body[0] + 1], 19, {0x19 / 255.0, 0x3B / 255.0, 0x40 / 255.0, 0.94}));
    EXPECT_TRUE(isOp(r.calls()[body[1] + 1], 20, {1, 0xFA / 255.0, 0xE6 / 255.0, 0.92}));
    EXPECT_TRUE(isOp(r.calls()[body[1] - 1], 6, {1.5}));
    const auto& text = r.calls()[body[1] + 2];
    EXPECT_EQ(text.name, "text");
    EXPECT_EQ(text.args, (std::vector<double>{c.cx, c.cy, 12, 0xFFF7D9, 1, 0}));
    EXPECT_EQ(r.depth(), 0);
  }
}

}  // namespace
}  // namespace brisvale
