/*
 * Checks the shared sprite pieces cell by cell on small canvases. A helper builds a canvas for a
 * group and frame, a piece is painted on it, and a second helper collects the painted cells into a
 * map that is compared with a hand-traced picture. Offsets that paint nothing are checked by value
 * in tables. Coordinates have y growing upward, with row 1 as the ground row of a foot that is not
 * lifted.
 */
#include "core/art/sprite_parts.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace brisvale {
namespace {

using Cells = std::map<std::pair<int32_t, int32_t>, char>;

// The variant keeps the canvas default, as none of the pieces tested here reads it. The base
// palette is set so that letters can be stamped.
SpriteCanvas canvasFor(SpriteGroup group, int32_t frame, bool blink = false) {
  SpriteCanvas canvas;
  canvas.group = group;
  canvas.frame = frame;
  canvas.blink = blink;
  canvas.palette = FaunaArt::basePalette();
  return canvas;
}

// Every painted cell by canvas point (x, y).
Cells painted(const SpriteCanvas& canvas) {
  Cells cells;
  for (int32_t y = 0; y < SpriteCanvas::height; ++y) {
    // Columns run from -20 to 19, the canvas's 40 pixels around x = 0.
    for (int32_t x = -20; x < 20; ++x) {
      // A cell of 0 is unpainted, so the map holds painted cells alone and a stray pixel fails a
      // comparison just as a missing one does.
      if (canvas.at(x, y) != 0) cells[{x, y}] = static_cast<char>(canvas.at(x, y));
    }
  }
  return cells;
}

// One row checks four functions at once, which also shows which groups leave an offset at rest:
// sleep frame 1 breathes, for example, but has no bob and no raised head.
TEST(SpritePartsTest, GaitOffsets) {
  struct Case {
    SpriteGroup group;
    int32_t frame;
    int32_t lift, bob, tail;
    bool raised;
  };
  const Case cases[] = {
      {SpriteGroup::idle, 0, 0, 0, 0, false},      {SpriteGroup::idle, 1, 1, 0, 0, false},
      {SpriteGroup::idle, 2, 0, 0, 1, true},       {SpriteGroup::idle, 3, 1, 0, 1, true},
      {SpriteGroup::sleep, 1, 1, 0, 0, false},     {SpriteGroup::walk, 1, 0, 1, 0, false},
      {SpriteGroup::walk, 6, 0, 1, -1, false},     {SpriteGroup::run, 3, 0, 2, 1, false},
      {SpriteGroup::run, 4, 0, 1, 0, false},       {SpriteGroup::eat, 2, 0, 0, 1, false},
      {SpriteGroup::eat, 3, 0, 0, 0, false},       {SpriteGroup::stun, 0, 0, 0, 0, false},
      {SpriteGroup::stun, 1, 0, 0, 1, true},       {SpriteGroup::airborne, 1, 0, 2, 1, false},
      {SpriteGroup::airborne, 2, 0, 2, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "group " << int(c.group) << " frame " << c.frame);
    const SpriteCanvas canvas = canvasFor(c.group, c.frame);
    EXPECT_EQ(FaunaArt::spriteLift(canvas), c.lift);
    EXPECT_EQ(FaunaArt::spriteBodyBob(canvas), c.bob);
    EXPECT_EQ(FaunaArt::spriteTailBob(canvas), c.tail);
    EXPECT_EQ(FaunaArt::headRaised(canvas), c.raised);
  }
}

TEST(SpritePartsTest, HeadHeightLyingEatingOrStanding) {
  struct Case {
    SpriteGroup group;
    int32_t frame;
    int32_t height;  // for a standing height of 10
  };
  // Walk frame 1 stays at 10 although the body bobs by 1 there: the head height includes breathing
  // but not the gait bounce.
  const Case cases[] = {
      {SpriteGroup::sleep, 0, 1}, {SpriteGroup::sleep, 1, 2}, {SpriteGroup::stun, 1, 1},
      {SpriteGroup::eat, 0, 2},   {SpriteGroup::eat, 3, 1},   {SpriteGroup::eat, 5, 2},
      {SpriteGroup::idle, 1, 11}, {SpriteGroup::walk, 1, 10}, {SpriteGroup::airborne, 1, 10},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FaunaArt::headHeight(canvasFor(c.group, c.frame), 10), c.height)
        << "group " << int(c.group) << " frame " << c.frame;
  }
}

TEST(SpritePartsTest, GaitHeightReadsTheGroupsTable) {
  // The two tables share no value, so reading the wrong one shows up at once.
  constexpr FaunaArt::Gait walk{0, 1, 2, 3, 4, 5, 6, 7};
  constexpr FaunaArt::Gait run{10, 11, 12, 13, 14, 15, 16, 17};
  EXPECT_EQ(FaunaArt::gaitHeight(canvasFor(SpriteGroup::walk, 3), walk, run), 3);
  EXPECT_EQ(FaunaArt::gaitHeight(canvasFor(SpriteGroup::run, 7), walk, run), 17);
  // Frame 1 would read 1 or 11 from the tables, so a 2 can only be the fixed airborne height.
  EXPECT_EQ(FaunaArt::gaitHeight(canvasFor(SpriteGroup::airborne, 1), walk, run), 2);
  EXPECT_EQ(FaunaArt::gaitHeight(canvasFor(SpriteGroup::eat, 4), walk, run), 0);
}

TEST(SpritePartsDeathTest, GaitFrameOutsideTheTableIsFatal) {
  const FaunaArt::Gait gait{};
  // Frames 8 and -1 are the nearest values outside the table on either side.
  EXPECT_DEATH(FaunaArt::gaitHeight(canvasFor(SpriteGroup::run, 8), gait, gait), "gait frame");
  EXPECT_DEATH(FaunaArt::gaitHeight(canvasFor(SpriteGroup::walk, -1), gait, gait), "gait frame");
}

TEST(SpritePartsTest, StandingNearForelegFromFourEight) {
  SpriteCanvas canvas = canvasFor(SpriteGroup::idle, 0);
  // With no lift, t is 8 - 0 - 1 = 7 and t / 3 is 2: the hoof is on row 1, the thin lower leg on
  // rows 2 and 3, and the upper leg on rows 4 to 8.
  FaunaArt::paintSpriteLeg(4, 8, false, false, true, canvas);
  const Cells expected{{{4, 1}, 'k'}, {{5, 1}, 'k'}, {{4, 2}, 'l'}, {{4, 3}, 'l'}, {{4, 4}, 'h'},
                       {{5, 4}, 'm'}, {{4, 5}, 'h'}, {{5, 5}, 'm'}, {{4, 6}, 'h'}, {{5, 6}, 'm'},
                       {{4, 7}, 'h'}, {{5, 7}, 'm'}, {{4, 8}, 'h'}, {{5, 8}, 'm'}};
  EXPECT_EQ(painted(canvas), expected);
}

TEST(SpritePartsTest, RunningHindLegBendsBackAndFillsItsGaps) {
  // A deer's near hind leg at run frame 2: the foot reaches 4 back and is lifted 3.
  SpriteCanvas canvas = canvasFor(SpriteGroup::run, 2);
  // The foot is at -7 - 4 = -11 and t is 11 - 3 - 1 = 7, so rows 4 to 11 are painted. The hock
  // covers only i = 3, where column -10 moves to -11; the next row is at -9, two columns on, and
  // so needs the filler at -10.
  FaunaArt::paintSpriteLeg(-7, 11, true, false, true, canvas);
  const Cells expected{{{-11, 4}, 'k'}, {{-10, 4}, 'k'},                  // hoof
                       {{-11, 5}, 'l'}, {{-10, 6}, 'l'},                  // lower leg
                       {{-11, 7}, 'm'}, {{-10, 7}, 'm'},                  // hock, one column back
                       {{-10, 8}, 'm'}, {{-9, 8}, 'm'},  {{-8, 8}, 'm'},  // gap filler at -10
                       {{-9, 9}, 'm'},  {{-8, 9}, 'm'},  {{-8, 10}, 'm'},
                       {{-7, 10}, 'm'}, {{-7, 11}, 'm'}, {{-6, 11}, 'm'}};
  EXPECT_EQ(painted(canvas), expected);
}

TEST(SpritePartsTest, FarLegsAreThinAndDark) {
  SpriteCanvas canvas = canvasFor(SpriteGroup::eat, 0);
  // Here t is 4, so row 2 alone is lower leg. The hoofed flag is set but changes nothing, since a
  // far foot is a single 'k' either way.
  FaunaArt::paintSpriteLeg(0, 5, false, true, true, canvas);
  const Cells expected{{{0, 1}, 'k'}, {{0, 2}, 's'}, {{0, 3}, 'd'}, {{0, 4}, 'd'}, {{0, 5}, 'd'}};
  EXPECT_EQ(painted(canvas), expected);

  // Paws instead of hooves on a near leg.
  SpriteCanvas paws = canvasFor(SpriteGroup::idle, 0);
  // The lower part of a pawed leg takes 's' where a hoofed one takes 'l'.
  FaunaArt::paintSpriteLeg(0, 4, false, false, false, paws);
  EXPECT_EQ(paws.at(0, 1), 'k');
  EXPECT_EQ(paws.at(1, 1), 'l');
  EXPECT_EQ(paws.at(0, 2), 's');
}

TEST(SpritePartsTest, WalkingPairsMoveHalfACycleApart) {
  // Frame 0: the far hind leg and near foreleg are lifted, the other pair is down.
  const std::pair<bool, bool> legs[] = {{true, true}, {false, false}, {false, true}, {true, false}};
  for (const auto& [hind, far] : legs) {
    SpriteCanvas canvas = canvasFor(SpriteGroup::walk, 0);
    FaunaArt::paintSpriteLeg(0, 9, hind, far, true, canvas);
    // The table entry is 4 x (hind + far) mod 8, which is 0 when both flags agree and 4 when they
    // differ. Entry 0 is lifted by 1 and entry 4 by none, and both have no sideways shift, so the
    // foot stays in column 0.
    const bool lifted = hind == far;
    EXPECT_EQ(canvas.at(0, 1) == 0, lifted) << "hind " << hind << " far " << far;
    // A standing leg has its lower part on row 2, so a 'k' there means that the foot itself moved
    // up.
    EXPECT_EQ(canvas.at(0, 2) == 'k', lifted) << "hind " << hind << " far " << far;
  }
}

TEST(SpritePartsTest, AirborneLegsStretchOut) {
  SpriteCanvas canvas = canvasFor(SpriteGroup::airborne, 1);
  // Frame 1 + far 0 + hind 1 is even: the near hind foot stays at height 1, 3 back.
  FaunaArt::paintSpriteLeg(0, 9, true, false, true, canvas);
  EXPECT_EQ(canvas.at(-3, 1), 'k');
  SpriteCanvas fore = canvasFor(SpriteGroup::airborne, 1);
  FaunaArt::paintSpriteLeg(0, 9, false, false, true, fore);
  // Frame 1 + far 0 + hind 0 is odd, so the foot is lifted by 2 to row 3, and a near foreleg
  // reaches 3 forward.
  EXPECT_EQ(fore.at(3, 3), 'k');
  EXPECT_EQ(fore.at(3, 1), 0);
}

// The hip and flags are those of the standing foreleg test, which paints 14 cells, so an empty
// canvas is due to the group alone.
TEST(SpritePartsTest, NoLegsWhileLyingDown) {
  for (SpriteGroup group : {SpriteGroup::sleep, SpriteGroup::stun}) {
    SpriteCanvas canvas = canvasFor(group, 1);
    FaunaArt::paintSpriteLeg(4, 8, false, false, true, canvas);
    EXPECT_TRUE(painted(canvas).empty());
  }
}

TEST(SpritePartsTest, EyesByGroup) {
  struct Case {
    SpriteGroup group;
    bool blink;
    Cells expected;
  };
  // The first two rows reach the same closed eye by different ways, by the group and by the blink.
  // Stamped rows read from the top down with the lowest at y = 5, and a dot leaves its cell
  // unpainted. The dazed and wide eyes begin at column -1.
  const Case cases[] = {
      {SpriteGroup::sleep, false, {{{0, 5}, 'e'}, {{1, 5}, 'e'}}},
      {SpriteGroup::idle, true, {{{0, 5}, 'e'}, {{1, 5}, 'e'}}},
      {SpriteGroup::idle,
       false,
       {{{0, 7}, 'w'}, {{1, 7}, 'e'}, {{0, 6}, 'e'}, {{1, 6}, 'e'}, {{1, 5}, 'e'}}},
      {SpriteGroup::stun,
       false,
       {{{-1, 7}, 'e'}, {{0, 7}, 'e'}, {{1, 6}, 'e'}, {{-1, 5}, 'e'}, {{0, 5}, 'e'}}},
      {SpriteGroup::airborne,
       false,
       {{{0, 7}, 'w'},
        {{1, 7}, 'w'},
        {{-1, 6}, 'w'},
        {{0, 6}, 'e'},
        {{1, 6}, 'e'},
        {{2, 6}, 'w'},
        {{0, 5}, 'w'},
        {{1, 5}, 'w'}}},
  };
  for (const Case& c : cases) {
    SpriteCanvas canvas = canvasFor(c.group, 0, c.blink);
    FaunaArt::paintSpriteEye(0, 5, canvas);
    EXPECT_EQ(painted(canvas), c.expected) << "group " << int(c.group);
  }
}

TEST(SpritePartsTest, GrassBiteShrinksAsItIsChewed) {
  for (int32_t frame = 0; frame < 8; ++frame) {
    SpriteCanvas canvas = canvasFor(SpriteGroup::eat, frame);
    FaunaArt::paintGrassBite(0, 2, canvas);
    // Counting cells is enough here: the full blade has 5, the stub 2, and the last two frames
    // none.
    const size_t expected = frame <= 2 ? 5 : frame <= 5 ? 2 : 0;
    EXPECT_EQ(painted(canvas).size(), expected) << "frame " << frame;
  }
  // Frame 0 would paint the full blade while eating, so this shows that the group is checked as
  // well.
  SpriteCanvas idle = canvasFor(SpriteGroup::idle, 0);
  FaunaArt::paintGrassBite(0, 2, idle);
  EXPECT_TRUE(painted(idle).empty());
}

}  // namespace
}  // namespace brisvale
