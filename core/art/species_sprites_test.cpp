/*
 * Checks the animal painters by reading single letters and palette entries from finished canvases.
 * Most tests go through paint, which skips frame selection and the cache, so group, frame and
 * blink can be set directly. Sweeps over all the frames guard the general rules, while the other
 * tests pin known cells whose positions follow from the painters' stamp coordinates. Moving a
 * stamp by one row or column can therefore break a test here.
 */
#include "core/art/species_sprites.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <utility>

#include "core/art/sprite_frame.h"

namespace brisvale {
namespace {

// Fills the canvas in the same way as spriteFrame does on a cache miss. The base palette must be
// in place before paintSprite, because the painters override some of its letters.
SpriteCanvas paint(Species species, int32_t variant, SpriteGroup group, int32_t frame,
                   bool blink = false) {
  SpriteCanvas canvas;
  canvas.variant = variant;
  canvas.group = group;
  canvas.frame = frame;
  canvas.blink = blink;
  canvas.palette = FaunaArt::basePalette();
  FaunaArt::paintSprite(species, canvas);
  return canvas;
}

// Searches heights 0 up to but not including belowY, across the full width of the grid. A limit of
// 5 thus looks at the lowest five rows only.
bool hasLetter(const SpriteCanvas& canvas, char letter, int32_t belowY = SpriteCanvas::height) {
  for (int32_t y = 0; y < belowY; ++y) {
    for (int32_t x = -20; x < 20; ++x) {
      if (canvas.at(x, y) == letter) return true;
    }
  }
  return false;
}

// The highest and lowest painted heights.
std::pair<int32_t, int32_t> paintedHeights(const SpriteCanvas& canvas) {
  // These start values are outside the real range on both sides, so the first painted cell
  // replaces both. An empty canvas returns {30, -1}, which fails the height checks.
  int32_t low = SpriteCanvas::height;
  int32_t high = -1;
  for (int32_t y = 0; y < SpriteCanvas::height; ++y) {
    for (int32_t x = -20; x < 20; ++x) {
      if (canvas.at(x, y) == 0) continue;
      low = std::min(low, y);
      high = std::max(high, y);
    }
  }
  return {low, high};
}

// The dragon is left out because paintSprite is fatal for it.
constexpr std::array<Species, 5> animals{Species::rabbit, Species::deer, Species::sheep,
                                         Species::fox, Species::wolf};
// The frame counts must match the ranges that selectSpriteFrame can produce: two bits for idle and
// airborne, three for walk, run and eat, one for sleep and stun. A group given more frames there
// needs a larger count here, or the new frames go unchecked.
constexpr std::array<std::pair<SpriteGroup, int32_t>, 7> groups{{{SpriteGroup::idle, 4},
                                                                 {SpriteGroup::walk, 8},
                                                                 {SpriteGroup::run, 8},
                                                                 {SpriteGroup::eat, 8},
                                                                 {SpriteGroup::sleep, 2},
                                                                 {SpriteGroup::stun, 2},
                                                                 {SpriteGroup::airborne, 4}}};

// Visits 5 species x 3 variants x 36 frames = 540 canvases. Blinking idle frames are not among
// them.
void forEveryFrame(const std::function<void(Species, int32_t, SpriteGroup, int32_t)>& visit) {
  for (Species species : animals) {
    for (int32_t variant = 0; variant < 3; ++variant) {
      for (const auto& [group, frames] : groups) {
        for (int32_t frame = 0; frame < frames; ++frame) visit(species, variant, group, frame);
      }
    }
  }
}

TEST(SpeciesSpritesTest, EveryFrameUsesOnlyColouredLettersAndFitsTheCanvas) {
  forEveryFrame([](Species species, int32_t variant, SpriteGroup group, int32_t frame) {
    const SpriteCanvas canvas = paint(species, variant, group, frame);
    SCOPED_TRACE(testing::Message() << "species " << int(species) << " variant " << variant
                                    << " group " << int(group) << " frame " << frame);
    for (uint8_t cell : canvas.cells) {
      if (cell != 0) {
        // An unset letter would not fail when rendered; it would come out as opaque black, so it
        // has to be caught here.
        EXPECT_NE(canvas.palette[cell], 0u) << "letter " << char(cell);
      }
    }
    // Room for the outline under the feet and over the ears.
    const auto [low, high] = paintedHeights(canvas);
    EXPECT_GE(low, 1);
    EXPECT_LE(high, 28);
  });
}

// The painters' shade tables list their colours in the order h, m, d. One swapped pair or a wrong
// variant index shows up as a mismatch.
TEST(SpeciesSpritesTest, VariantColours) {
  struct Case {
    Species species;
    int32_t variant;
    uint32_t h, m, d;
  };
  const Case cases[] = {
      {Species::rabbit, 0, 0xFFFCF0, 0xF6E8D4, 0xD5ADC0},
      {Species::rabbit, 2, 0xF2F1FF, 0xDDDBF6, 0xB9A2CF},
      {Species::deer, 1, 0xFFBE70, 0xDD9157, 0xA85D48},
      {Species::sheep, 2, 0xFCF5FF, 0xEDE2F6, 0xC3AED7},
      {Species::fox, 0, 0xFFA548, 0xF56924, 0xB13A28},
      {Species::fox, 1, 0xFFB347, 0xF38923, 0xC15423},
      {Species::wolf, 2, 0xA4BED3, 0x7288A2, 0x4B536E},
  };
  for (const Case& c : cases) {
    const SpriteCanvas canvas = paint(c.species, c.variant, SpriteGroup::idle, 0);
    EXPECT_EQ(canvas.palette['h'], c.h);
    EXPECT_EQ(canvas.palette['m'], c.m);
    EXPECT_EQ(canvas.palette['d'], c.d);
  }
}

TEST(SpeciesSpritesTest, WolfAndFoxColours) {
  const SpriteCanvas wolf = paint(Species::wolf, 0, SpriteGroup::walk, 0);
  EXPECT_EQ(wolf.palette['s'], 0x45425Du);
  EXPECT_EQ(wolf.palette['u'], 0xC0C4D0u);
  EXPECT_EQ(wolf.palette['l'], 0xFAF4E8u);
  // The tail's "skddd" row: body line 4, tail bob 0, one row above its last.
  EXPECT_EQ(wolf.at(-12, 3), 's');
  // Follows the same cell through to the pixels. Point (-12, 3) is column -12 + 20 = 8 and row 29
  // - 3 = 26, because image rows run from the top; each pixel takes four bytes.
  const CGImage image = wolf.image();
  const auto pixels = image.data();
  const size_t i = static_cast<size_t>((29 - 3) * 40 + 8) * 4;
  EXPECT_EQ(pixels[i], 0x45);
  EXPECT_EQ(pixels[i + 1], 0x42);
  EXPECT_EQ(pixels[i + 2], 0x5D);

  // The fox's l and u equal the base palette's values, while the wolf has its own.
  const SpriteCanvas fox = paint(Species::fox, 0, SpriteGroup::walk, 0);
  EXPECT_EQ(fox.palette['s'], 0x653745u);
  EXPECT_EQ(fox.palette['l'], 0xFFF6DCu);
  EXPECT_EQ(fox.palette['u'], 0xE9C9ADu);

  // Both differ from the base palette, so this fails if the sheep's overrides are lost.
  const SpriteCanvas sheep = paint(Species::sheep, 0, SpriteGroup::idle, 0);
  EXPECT_EQ(sheep.palette['a'], 0x796069u);
  EXPECT_EQ(sheep.palette['s'], 0xBF8F82u);
}

TEST(SpeciesSpritesTest, RunningRabbitAtFrameThreeHops) {
  const SpriteCanvas canvas = paint(Species::rabbit, 0, SpriteGroup::run, 3);
  // Hop height 4: the body's last row at 5, the stretched legs at 4.
  EXPECT_EQ(canvas.at(-1, 5), 'd');
  EXPECT_EQ(canvas.at(-7, 4), 'h');
  EXPECT_EQ(canvas.at(2, 4), 'h');
  // Head at 7; the laid-back ears from 13 up to 16, the topmost row, canvas row 13.
  EXPECT_EQ(canvas.at(0, 7), 'd');
  EXPECT_EQ(canvas.at(-4, 16), 'h');
  EXPECT_EQ(canvas.at(-1, 13), 'm');
  // Nothing is painted below the stretched legs or above the ears, so the hop moves the whole
  // animal and leaves no part on the ground.
  EXPECT_EQ(paintedHeights(canvas), std::make_pair(4, 16));
  bool topRowPainted = false;
  for (int32_t column = 0; column < 40; ++column) {
    EXPECT_EQ(canvas.cells[12 * 40 + column], 0);
    topRowPainted = topRowPainted || canvas.cells[13 * 40 + column] != 0;
  }
  EXPECT_TRUE(topRowPainted);
}

// For the deer, the letter a occurs only in the antlers, so finding it anywhere on the canvas is
// enough. The other species are skipped because the sheep, for one, uses a for its face.
TEST(SpeciesSpritesTest, OnlyDeerVariantsZeroAndTwoHaveAntlers) {
  forEveryFrame([](Species species, int32_t variant, SpriteGroup group, int32_t frame) {
    if (species != Species::deer) return;
    const SpriteCanvas canvas = paint(species, variant, group, frame);
    EXPECT_EQ(hasLetter(canvas, 'a'), variant != 1)
        << "variant " << variant << " group " << int(group) << " frame " << frame;
  });
}

TEST(SpeciesSpritesTest, SleepingDeerAndFoxLieWithoutLegs) {
  for (int32_t frame = 0; frame < 2; ++frame) {
    // The deer's hooves are its only outline letters; the fox's paws sit under its body.
    const SpriteCanvas deer = paint(Species::deer, 1, SpriteGroup::sleep, frame);
    EXPECT_FALSE(hasLetter(deer, 'k'));
    // The standing deer shows that the search can find a hoof, so the check above cannot pass
    // merely because the letter changed. The eating fox below does the same for the paws.
    EXPECT_TRUE(hasLetter(paint(Species::deer, 1, SpriteGroup::idle, frame), 'k'));
    const SpriteCanvas fox = paint(Species::fox, 0, SpriteGroup::sleep, frame);
    EXPECT_FALSE(hasLetter(fox, 'k', 5));
    EXPECT_TRUE(hasLetter(paint(Species::fox, 0, SpriteGroup::eat, frame), 'k', 5));
    // No neck: its top row would lie at (4, 8) and (5, 8).
    EXPECT_EQ(deer.at(4, 8), 0);
    EXPECT_EQ(deer.at(5, 8), 0);
    // Closed eyes: "ee" on one row, nothing of the open eye above it.
    const int32_t head = frame + 1;
    // The sleeping head is at row 1 in frame 0 and row 2 in frame 1, so the expected eye rows move
    // with the frame.
    EXPECT_EQ(deer.at(4, head + 1), 'e');
    EXPECT_EQ(deer.at(5, head + 1), 'e');
    // The white of an open eye is two rows above the eye's bottom row: head + 1 becomes head + 3
    // for the deer, and head + 2 becomes head + 4 for the fox.
    EXPECT_NE(deer.at(4, head + 3), 'w');
    EXPECT_EQ(fox.at(6, head + 2), 'e');
    EXPECT_EQ(fox.at(7, head + 2), 'e');
    EXPECT_NE(fox.at(6, head + 4), 'w');
  }
}

// Idle frame 2 has only the raised-head bit set, without the breath bit, so any difference from
// frame 0 comes from the head.
TEST(SpeciesSpritesTest, RaisedHeadFrames) {
  // Rabbit: the second upright ear is the four-row grid at x = -4.
  const SpriteCanvas rabbitDown = paint(Species::rabbit, 0, SpriteGroup::idle, 0);
  const SpriteCanvas rabbitUp = paint(Species::rabbit, 0, SpriteGroup::idle, 2);
  // With the head at 3, both versions of this ear end at row 9. The lowered one has five rows and
  // reaches 13; the raised one has four and reaches 12.
  EXPECT_EQ(rabbitDown.at(-3, 13), 'h');
  EXPECT_EQ(rabbitUp.at(-3, 13), 0);
  EXPECT_EQ(rabbitUp.at(-3, 12), 'h');
  EXPECT_EQ(rabbitUp.at(-2, 12), 'h');
  // Deer: the ear loses its tip row.
  EXPECT_EQ(paint(Species::deer, 1, SpriteGroup::idle, 0).at(0, 18), 'h');
  EXPECT_EQ(paint(Species::deer, 1, SpriteGroup::idle, 2).at(0, 18), 0);
  // Sheep: the ear moves up a row.
  const SpriteCanvas sheepDown = paint(Species::sheep, 0, SpriteGroup::idle, 0);
  const SpriteCanvas sheepUp = paint(Species::sheep, 0, SpriteGroup::idle, 2);
  EXPECT_EQ(sheepDown.at(0, 9), 'a');
  EXPECT_NE(sheepDown.at(0, 10), 'a');
  EXPECT_EQ(sheepUp.at(0, 10), 'a');
  EXPECT_NE(sheepUp.at(0, 9), 'a');
  // Fox and wolf: the "hm" / ".h" patch over the head.
  for (Species species : {Species::fox, Species::wolf}) {
    // With the head down this cell is empty, so the patch must come from the raised pose and not
    // from the ears or skull.
    EXPECT_EQ(paint(species, 0, SpriteGroup::idle, 0).at(2, 12), 0);
    const SpriteCanvas up = paint(species, 0, SpriteGroup::idle, 2);
    EXPECT_EQ(up.at(2, 12), 'h');
    EXPECT_EQ(up.at(3, 12), 'm');
    EXPECT_EQ(up.at(3, 11), 'h');
  }
}

// Both canvases use the same frame and differ only in the flag, since blink is separate from the
// frame number.
TEST(SpeciesSpritesTest, BlinkClosesTheIdleEye) {
  const SpriteCanvas open = paint(Species::rabbit, 0, SpriteGroup::idle, 0);
  const SpriteCanvas shut = paint(Species::rabbit, 0, SpriteGroup::idle, 0, true);
  // Eye at (3, 5): open it has white at the top left, shut one "ee" row at the bottom.
  EXPECT_EQ(open.at(3, 7), 'w');
  EXPECT_NE(shut.at(3, 7), 'w');
  EXPECT_EQ(shut.at(3, 5), 'e');
  EXPECT_EQ(shut.at(4, 5), 'e');
}

// Each death statement runs in a child process, so the canvas here is unchanged and can be used
// again.
TEST(SpeciesSpritesDeathTest, VariantOutsideTheTablesIsFatal) {
  SpriteCanvas canvas;
  canvas.variant = 3;
  EXPECT_DEATH(FaunaArt::paintRabbit(canvas), "variant");
  EXPECT_DEATH(FaunaArt::paintFoxWolf(0, canvas), "variant");
  // The variant must be valid again, or the next call could die over the variant before its kind
  // is tested.
  canvas.variant = 0;
  EXPECT_DEATH(FaunaArt::paintFoxWolf(2, canvas), "kind");
  // Calls paintSprite directly, because spriteFrame returns an empty image for the dragon before
  // reaching it.
  EXPECT_DEATH(FaunaArt::paintSprite(Species::dragon, canvas), "species");
}

}  // namespace
}  // namespace brisvale
