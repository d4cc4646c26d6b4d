/*
 * Checks the profile card by the drawing calls it sends, not by pixels. Card sets up a controller
 * on a small world and renders it through a recording host; the tests change the world, the press
 * or the hover and then look for texts, painted shapes or whole runs of calls. The expected
 * portraits come from drawing the same figure or egg through recorded, onto a separate host, so
 * the figure helpers repeat the card's scales and saved states in the card's order. A change to
 * that order in drawProfileCard or drawStaged must be repeated here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/art/draw_figure.h"
#include "core/art/egg_art.h"
#include "core/controller/card_recording.h"
#include "core/scene/sod_strip.h"
#include "core/world/world_fixture.h"

namespace brisvale {
namespace {

// A controller over a small world whose only animal is the hero of `species`.
struct Card {
  // Members are built in this order, and the controller needs the host for its own construction.
  RecordingHost host;
  Gorsel g;
  explicit Card(Species species = Species::dragon) : g(host, bareWorld(1000, 600, 9)) {
    g.w.spawn(species, 400, g.w.ground(), true);
    // Off the quarter second, so the ground strip's rounding to 12.25 can be seen.
    g.w.now = 12.3;
  }
  // Needs a hero in the world, so a case that has called dropHero must not use it.
  Animal& hero() { return *g.w.hero(); }
  void dropHero() {
    std::erase_if(g.w.animals, [](const auto& a) { return a->hero; });
  }
  // A succession under way; with an heir, a rabbit that is not the hero.
  void succession(bool heir, double elapsed) {
    dropHero();
    std::optional<int32_t> heirId;
    // The legacy refers to the heir by id; the rabbit is spawned without the hero mark, so the
    // card has to find it through the legacy.
    if (heir) heirId = g.w.spawn(Species::rabbit, 300, g.w.ground(), false).id;
    g.w.legacy = Legacy{400, groundY, heirId, elapsed};
  }
  Calls render(int32_t flags = 0) { return renderCard(g, host, 1, flags); }
};

// Pose, stage, tiredness and mood stay at the struct's defaults, so a case edits only the fields
// in which its world differs.
FaunaArt::Figure figureOf(CGContext& c, Species species, double clock) {
  return FaunaArt::Figure{.ctx = c,
                          .species = species,
                          .clock = clock,
                          .wing = 1,
                          .palette = FaunaArt::speciesPalette(species)};
}

// What drawing one call sends, recorded on its own.
Calls recorded(const std::function<void(CGContext&)>& draw) {
  RecordingHost host;
  CGContext c(host, 318, 184);
  draw(c);
  return host.calls;
}

// The portrait figure at the charge scale, with the stage scale of a young
// or baby creature inside its own saved state.
Calls figureRun(double scale, double stageScale, const std::function<void(FaunaArt::Figure&)>& edit,
                Species species, double clock) {
  return recorded([&](CGContext& c) {
    c.scaleBy(scale, scale);
    FaunaArt::Figure f = figureOf(c, species, clock);
    edit(f);
    // At full size the card saves no state for the stage, so the expected run must not hold a save
    // and restore either.
    if (stageScale != 1) {
      c.saveGState();
      c.scaleBy(stageScale, stageScale);
    }
    FaunaArt::drawFigure(f);
    if (stageScale != 1) c.restoreGState();
  });
}

void noEditFigure(FaunaArt::Figure&) {}

Calls eggRun(double clock, double progress) {
  return recorded([&](CGContext& c) {
    c.scaleBy(1.18, 1.18);
    FaunaArt::drawEgg(c, clock, progress);
  });
}

TEST(ProfileCard, WhatEachWorldShows) {
  struct Bar {
    double width;
    uint32_t colour;
  };
  // The portrait function runs after setup and reads live values such as phase from the same card.
  // A null one leaves the portrait unchecked, and an absent fill demands that no fill is painted.
  struct Case {
    const char* name;
    std::function<void(Card&)> setup;
    std::string title;
    double titleSize;
    std::string generation;
    std::string label;
    std::string percent;
    double line;              // the bar's y
    std::optional<Bar> fill;  // absent: only the track
    std::function<Calls(Card&)> portrait;
  };
  const std::vector<Case> cases = {
      {"no hero, no legacy: the still egg",
       [](Card& k) {
         k.dropHero();
         k.g.w.generation = 5;
       },
       "龙蛋", 20, "第 5 代", "孵化", "0%", 96, std::nullopt,
       [](Card& k) { return eggRun(k.g.w.now, 0); }},
      {"a legacy without an heir at 11 s: the egg half hatched",
       [](Card& k) {
         // 11 of 22 s is 0.5: the egg is half hatched and the bar 94 * 0.5 = 47 wide. A succession
         // shows the next generation, so 3 reads as 4.
         k.succession(false, 11);
         k.g.w.generation = 3;
       },
       "龙蛋", 20, "第 4 代", "孵化", "50%", 96, Bar{47, 0x46B99C},
       [](Card& k) { return eggRun(k.g.w.now, 0.5); }},
      {"an heir at 2.088 s has no wings yet", [](Card& k) { k.succession(true, 2.088); }, "白兔",
       20, "第 2 代 · 草食", "传承", "57%", 96, Bar{94 * 2.088 / 3.6, 0x46B99C},
       [&](Card& k) {
         const Animal& heir = *k.g.w.animal(k.g.w.legacy->heir);
         return figureRun(
             0.95, 1,
             [&](FaunaArt::Figure& f) {
               // 2.088 of 3.6 s is 0.58, where the wings begin to grow. The label is cut, not
               // rounded: 100 times the quotient comes out just under 58 and reads 57%.
               f.wing = 0;
               f.phase = heir.phase;
             },
             Species::rabbit, k.g.w.now);
       }},
      {"an heir at 3.6 s has full wings", [](Card& k) { k.succession(true, 3.6); }, "白兔", 20,
       "第 2 代 · 草食", "传承", "100%", 96, Bar{94, 0x46B99C},
       [&](Card& k) {
         const Animal& heir = *k.g.w.animal(k.g.w.legacy->heir);
         // At the full 3.6 s the wing is (1 - 0.58) / 0.42 = 1, the value figureOf already gives.
         return figureRun(
             0.95, 1, [&](FaunaArt::Figure& f) { f.phase = heir.phase; }, Species::rabbit,
             k.g.w.now);
       }},
      {"food 0.999 reads 99%", [](Card& k) { k.hero().food = 0.999; }, "小龙", 20,
       "第 1 代 · 成年龙 · 肉食", "饱腹", "99%", 99, Bar{94 * 0.999, 0xE89934},
       [&](Card& k) {
         // The text cuts 99.9 to 99, while the bar keeps its exact width, 94 * 0.999 = 93.906.
         return figureRun(
             0.95, 1, [&](FaunaArt::Figure& f) { f.phase = k.hero().phase; }, Species::dragon,
             k.g.w.now);
       }},
      {"food above 1 reads 100% with a full bar", [](Card& k) { k.hero().food = 1.2; }, "小龙", 20,
       "第 1 代 · 成年龙 · 肉食", "饱腹", "100%", 99, Bar{94, 0xE89934}, nullptr},
      {"a dead, unreaped hero shows as without a hero", [](Card& k) { k.hero().stamina = 0; },
       "小龙", 20, "第 1 代 · 成年龙 · 肉食", "孵化", "0%", 96, std::nullopt, nullptr},
      {"a name of 8 characters stays at size 20",
       [](Card& k) { k.g.w.lineage = "一二三四五六七八"; }, "一二三四五六七八", 20,
       "第 1 代 · 成年龙 · 肉食", "饱腹", "80%", 99, Bar{94 * 0.8, 0xE89934}, nullptr},
      {"a name of 9 characters drops to size 16",
       [](Card& k) { k.g.w.lineage = "一二三四五六七八九"; }, "一二三四五六七八九", 16,
       "第 1 代 · 成年龙 · 肉食", "饱腹", "80%", 99, Bar{94 * 0.8, 0xE89934}, nullptr},
      {"a young dragon of generation 2",
       [](Card& k) {
         k.g.w.generation = 2;
         k.g.w.growthMeals = 2;
       },
       "小龙", 20, "第 2 代 · 少年龙 · 肉食", "饱腹", "80%", 99, Bar{94 * 0.8, 0xE89934},
       [&](Card& k) {
         return figureRun(
             0.95, 0.84,
             [&](FaunaArt::Figure& f) {
               f.phase = k.hero().phase;
               f.stage = 1;
             },
             Species::dragon, k.g.w.now);
       }},
      {"a baby dragon", [](Card& k) { k.g.w.growthMeals = 0; }, "小龙", 20, "第 1 代 · 幼龙 · 肉食",
       "饱腹", "80%", 99, Bar{94 * 0.8, 0xE89934},
       [&](Card& k) {
         return figureRun(
             0.95, 0.66,
             [&](FaunaArt::Figure& f) {
               f.phase = k.hero().phase;
               f.stage = 0;
             },
             Species::dragon, k.g.w.now);
       }},
      {"a rabbit hero of generation 3",
       [](Card& k) {
         // The rabbit has to be the hero before stamina and pose are set, since hero() asks the
         // world anew on each call.
         makeAnimalHero(k.g.w, Species::rabbit);
         k.g.w.generation = 3;
         k.hero().stamina = 0.5;
         k.hero().pose = Pose::sleep;
       },
       "白兔", 20, "第 3 代 · 草食", "饱腹", "80%", 99, Bar{94 * 0.8, 0xE89934},
       [&](Card& k) {
         return figureRun(
             0.95, 1,
             [&](FaunaArt::Figure& f) {
               f.phase = k.hero().phase;
               f.tired = true;
               f.pose = Pose::sleep;
             },
             Species::rabbit, k.g.w.now);
       }},
      {"no press: no glow, the figure at 0.95", [](Card& k) { k.hero().pose = Pose::walk; }, "小龙",
       20, "第 1 代 · 成年龙 · 肉食", "饱腹", "80%", 99, Bar{94 * 0.8, 0xE89934},
       [&](Card& k) {
         // The hero walks, but no pose is edited here because the card shows everything except
         // sleep as idle.
         return figureRun(
             0.95, 1, [&](FaunaArt::Figure& f) { f.phase = k.hero().phase; }, Species::dragon,
             k.g.w.now);
       }},
  };
  for (const Case& c : cases) {
    Card k;
    c.setup(k);
    const Calls calls = k.render();
    const auto title = textNamed(calls, c.title);
    // A failed ASSERT ends the whole test, so the fields below are read only when the text was
    // found.
    ASSERT_TRUE(title) << c.name;
    EXPECT_EQ(title->x, 124) << c.name;
    EXPECT_EQ(title->y, 154) << c.name;
    EXPECT_EQ(title->size, c.titleSize) << c.name;
    EXPECT_TRUE(title->bold) << c.name;
    EXPECT_EQ(title->maxWidth, 150) << c.name;
    EXPECT_EQ(title->colour, 0x202024u) << c.name;

    const auto generation = textNamed(calls, c.generation);
    ASSERT_TRUE(generation) << c.name;
    EXPECT_EQ(generation->y, 128) << c.name;
    EXPECT_EQ(generation->size, 12) << c.name;
    EXPECT_EQ(generation->maxWidth, 178) << c.name;
    EXPECT_EQ(generation->colour, 0x626268u) << c.name;

    const auto label = textNamed(calls, c.label);
    const auto percent = textNamed(calls, c.percent);
    ASSERT_TRUE(label && percent) << c.name;
    EXPECT_EQ(label->x, 124) << c.name;
    EXPECT_EQ(label->y, c.line) << c.name;
    EXPECT_EQ(percent->x, 302) << c.name;
    EXPECT_EQ(percent->y, c.line) << c.name;
    EXPECT_EQ(percent->align, 28) << c.name;

    // The shape's numbers are x, y, width, height and two corner radii. The track is the full 94
    // wide and drawn faintly.
    const auto track = paintOf(calls, 18, {159, c.line - 3.5, 94, 7, 3.5, 3.5});
    ASSERT_TRUE(track) << c.name;
    EXPECT_EQ(track->colour, 0x202024u) << c.name;
    EXPECT_EQ(track->alpha, 0.12) << c.name;
    std::optional<CardPaint> fill;
    // Track and fill begin at the same corner, so full opacity tells the fill apart. Width is left
    // out of the search, so a wrong one is reported as a number and not as a missing bar.
    for (const CardPaint& p : paintsOf(calls))
      if (p.shape == 18 && p.shapeArgs[0] == 159 && p.shapeArgs[1] == c.line - 3.5 && p.alpha == 1)
        fill = p;
    if (c.fill) {
      ASSERT_TRUE(fill) << c.name;
      EXPECT_NEAR(fill->shapeArgs[2], c.fill->width, 1e-9) << c.name;
      EXPECT_EQ(fill->shapeArgs[4], std::min(c.fill->width / 2, 3.5)) << c.name;
      EXPECT_EQ(fill->colour, c.fill->colour) << c.name;
    } else {
      EXPECT_FALSE(fill) << c.name;
    }
    if (c.portrait) {
      EXPECT_TRUE(containsRun(calls, c.portrait(k))) << c.name;
    }
  }
}

TEST(ProfileCard, PortraitIsClippedRoundOverItsSky) {
  Card k;
  const Calls calls = k.render();
  size_t clip = 0;
  // Starts at 1 because the call before the clip, which must be its path, is read below. Zero
  // therefore means that no clip was found.
  for (size_t i = 1; i < calls.size() && !clip; ++i)
    if (calls[i].code == 22 && calls[i].name == "drawOp") clip = i;
  ASSERT_GT(clip, 0u);
  EXPECT_EQ(calls[clip - 1].code, 18);
  EXPECT_EQ(calls[clip - 1].args, (std::vector<double>{0, 0, 98, 98, 19, 19}));
  const MatrixTracker tracker(calls);
  EXPECT_EQ(tracker.matrixAt(clip).map({0, 0}), (CGPoint{12, 77}));
  // Each saved state must be restored by the end, or the portrait's clip and shift would reach the
  // name and the rows.
  EXPECT_TRUE(tracker.balanced());
  EXPECT_EQ(tracker.depth(), 0u);
  const auto& sky = calls[clip + 1];
  ASSERT_EQ(sky.name, "gradient");
  // The fifth number is 0 here and a radius of 54 for the glow, which is how the glow test tells
  // them apart.
  EXPECT_EQ(sky.args, (std::vector<double>{0, 98, 0, 0, 0}));
  // The ground strip, two card units a pixel, moving in quarter seconds.
  const auto stripAt = [&](double now) {
    k.g.w.now = now;
    for (const auto& c : k.render())
      if (c.name == "image" && c.args == std::vector<double>{49, 21, 0, -24, 98, 42})
        return c.bytes;
    ADD_FAILURE() << "no ground strip at " << now;
    return std::vector<uint8_t>{};
  };
  PixelBuffer sod(49, 21, 8);
  const double cells[] = {1, 1};
  TerrainArt::paintSod(sod, 0xDAA66D2C7DDF743Full, true, cells, cells, 12.25);
  const CGImage expected = CGImage::fromPixels(49, 21, sod.pixels);
  const std::vector<uint8_t> bytes(expected.data().begin(), expected.data().end());
  // Both times round down to 12.25: 4 * 12.3 = 49.2 and 4 * 12.49 = 49.96 each give 49 quarters.
  EXPECT_EQ(stripAt(12.3), bytes);
  EXPECT_EQ(stripAt(12.49), bytes);
}

TEST(ProfileCard, HoldOnThePortraitGlows) {
  Card k;
  k.g.press = 0.1;
  const Calls calls = k.render();
  const double a = 0.4025;  // 3.5 x 1.15 x 0.1
  // These point into calls, which has to stay alive and unchanged for the checks below.
  std::vector<const RecordingHost::Call*> glows;
  for (const auto& c : calls)
    if (c.name == "gradient" && c.args[4] > 0) glows.push_back(&c);
  ASSERT_EQ(glows.size(), 1u);
  EXPECT_EQ(glows[0]->args, (std::vector<double>{0, 32, 0, 32, 54}));
  // Three stops of five numbers: position, three colour parts and opacity.
  ASSERT_EQ(glows[0]->stops.size(), 15u);
  EXPECT_EQ(hexColour(glows[0]->stops[1], glows[0]->stops[2], glows[0]->stops[3]), 0xFFE697u);
  EXPECT_NEAR(glows[0]->stops[4], 0.46 * a, 1e-12);
  EXPECT_EQ(glows[0]->stops[5], 0.48);
  EXPECT_NEAR(glows[0]->stops[9], 0.48 * 0.46 * a, 1e-12);
  EXPECT_EQ(glows[0]->stops[14], 0);
  // Seven stars, alternating gold and mint, then the figure shrinks a little.
  int gold = 0, mint = 0;
  for (const CardPaint& p : paintsOf(calls)) {
    if (std::abs(p.alpha - 0.9 * a) > 1e-12) continue;
    gold += p.colour == 0xFFFFDA;
    mint += p.colour == 0x9CFFE9;
  }
  // Of the indices 0 to 6, four are even and three odd.
  EXPECT_EQ(gold, 4);
  EXPECT_EQ(mint, 3);
  const double s = 0.95 - 0.035 * a;
  EXPECT_TRUE(containsRun(calls, figureRun(
                                     s, 1, [&](FaunaArt::Figure& f) { f.phase = k.hero().phase; },
                                     Species::dragon, k.g.w.now)));

  k.g.press = 0;
  for (const auto& c : k.render()) EXPECT_FALSE(c.name == "gradient" && c.args[4] > 0);
}

TEST(ProfileCard, TransformationFromASheep) {
  struct Case {
    double elapsed;
    std::string title;
    std::string generation;
    double scale;
    bool frame;  // the in-between frame with round caps and joins
  };
  // Time is divided by 1.2 and held at 1: 0.5 s gives 0.417, still the sheep's name; 0.6 s gives
  // half, where the dragon's name begins; 1.3 s is past the end.
  const std::vector<Case> cases = {
      {0.5, "绵羊", "第 1 代 · 草食", 0.65, true},
      {0.6, "小龙", "第 1 代 · 成年龙 · 肉食", 0.65, true},
      {1.3, "小龙", "第 1 代 · 成年龙 · 肉食", 0.95, false},
  };
  for (const Case& c : cases) {
    Card k;
    k.g.scene.morph = MorphSequence{Species::sheep, c.elapsed};
    const Calls calls = k.render();
    EXPECT_TRUE(textNamed(calls, c.title)) << c.elapsed;
    EXPECT_TRUE(textNamed(calls, c.generation)) << c.elapsed;
    bool scaled = false;
    for (const auto& call : calls)
      scaled |= call.name == "drawOp" && call.code == 4 &&
                std::abs(call.args[0] - c.scale) < 1e-12 && call.args[1] == call.args[0];
    EXPECT_TRUE(scaled) << c.elapsed;
    // This opening run is sent for the blended frame, so it must be present in the first two cases
    // and missing in the last.
    const Calls caps = recorded([](CGContext& x) {
      x.saveGState();
      x.setRoundCap();
      x.setRoundJoin();
    });
    EXPECT_EQ(containsRun(calls, caps), c.frame) << c.elapsed;
    if (!c.frame) {
      // The card's progress stops at 1 but the figure's clock does not: it reads 12.3 + 1.3 =
      // 13.6.
      EXPECT_TRUE(containsRun(
          calls, figureRun(0.95, 1, noEditFigure, Species::dragon, k.g.w.now + c.elapsed)))
          << c.elapsed;
    }
  }
}

TEST(ProfileCard, HoverHighlights) {
  struct Case {
    int32_t hover;
    bool guideRow, quitRow, closeRed;
  };
  for (const Case& c : std::vector<Case>{{4, true, false, false},
                                         {6, false, true, false},
                                         {7, false, false, true},
                                         {0, false, false, false}}) {
    Card k;
    k.g.cardHover = c.hover;
    const Calls calls = k.render();
    const auto guide = paintOf(calls, 18, {6, 36, 306, 28, 6, 6});
    const auto quit = paintOf(calls, 18, {6, 6, 306, 28, 6, 6});
    // A row's highlight is painted only while it is hovered, so absence is checked as well as
    // colour.
    EXPECT_EQ(guide.has_value(), c.guideRow) << c.hover;
    EXPECT_EQ(quit.has_value(), c.quitRow) << c.hover;
    if (guide) {
      EXPECT_EQ(guide->colour, 0x0967D7u);
    }
    EXPECT_EQ(textNamed(calls, "玩法说明")->colour, c.guideRow ? 0xFFFFFFu : 0x202024u);
    EXPECT_EQ(textNamed(calls, "退出 Brisvale")->colour, c.quitRow ? 0xFFFFFFu : 0x202024u);
    const auto key = textNamed(calls, "Ctrl+Q");
    EXPECT_EQ(key->colour, c.quitRow ? 0xFFFFFFu : 0x626268u) << c.hover;
    EXPECT_EQ(key->x, 300);
    EXPECT_EQ(key->y, 20);
    const auto disc = paintOf(calls, 17, {285, 150, 22, 22});
    ASSERT_TRUE(disc);
    EXPECT_EQ(disc->colour, c.closeRed ? 0xD93D38u : 0xDDDDDFu) << c.hover;
    // The cross is the stroke of two segments about (296, 161).
    std::optional<CardPaint> cross;
    for (const CardPaint& p : paintsOf(calls))
      if (p.code == 20) cross = p;
    ASSERT_TRUE(cross);
    EXPECT_EQ(cross->colour, c.closeRed ? 0xFFFFFFu : 0x626268u) << c.hover;
  }
}

TEST(ProfileCard, NameHoverOnlyWhileRenamingIsAllowed) {
  const std::vector<double> pill = {120, 135, 158, 40, 7, 7};
  Card k;
  k.g.cardHover = 2;
  // Renaming must be allowed to begin with, or the missing pill further down would prove nothing.
  ASSERT_GT(k.g.query(5), 0);
  const auto lit = paintOf(k.render(), 18, pill);
  ASSERT_TRUE(lit);
  EXPECT_EQ(lit->colour, 0xDDDDDFu);
  const auto darkLit = paintOf(k.render(1), 18, pill);
  ASSERT_TRUE(darkLit);
  EXPECT_EQ(darkLit->colour, 0x505054u);
  // Editing forbids renaming, and so does a hero that is not a dragon.
  k.g.editing = true;
  EXPECT_EQ(k.g.query(5), 0);
  EXPECT_FALSE(paintOf(k.render(), 18, pill));
  Card rabbit(Species::rabbit);
  rabbit.g.cardHover = 2;
  EXPECT_EQ(rabbit.g.query(5), 0);
  EXPECT_FALSE(paintOf(rabbit.render(), 18, pill));
}

TEST(ProfileCard, DarkThemeChangesOnlyThemedColours) {
  // Light colour, then its dark counterpart. The egg bar and the close button's hover red are the
  // same in both themes and so are not listed.
  const std::set<std::pair<uint32_t, uint32_t>> pairs = {
      {0xF8F8FA, 0x303033}, {0xC5C5C9, 0x646468}, {0xDDDDDF, 0x505054},
      {0x202024, 0xF6F6F7}, {0x626268, 0xBDBDC2}, {0x9DDAF1, 0x305277},
      {0xFFF5C8, 0x7EC3BD}, {0xE89934, 0xFFBF61}, {0x0967D7, 0x155FBE}};
  for (const int32_t hover : {0, 4, 6, 7}) {
    Card k;
    k.g.cardHover = hover;
    k.g.press = 0.5;
    const Calls light = k.render(0);
    const Calls dark = k.render(1);
    EXPECT_GT(expectOnlyThemedColours(light, dark, pairs, "hover " + std::to_string(hover)), 0);
    // Only bit 0 picks the theme.
    EXPECT_EQ(light.size(), k.render(2).size());
    // 3 & 1 is 1, so the higher bit must change nothing in the dark card.
    EXPECT_TRUE(containsRun(k.render(3), dark));
  }
  // The egg and its bar appear only without a living hero, so they need a world of their own.
  Card egg;
  egg.succession(false, 11);
  expectOnlyThemedColours(egg.render(0), egg.render(1), pairs, "egg");
}

}  // namespace
}  // namespace brisvale
