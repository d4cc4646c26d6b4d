/*
 * Checks the painted meat, its caching and its drawing. Expected pixels come from painting a
 * canvas directly, without the cache, and cached frames are compared with them byte by byte. The
 * cache is shared by the whole process, so entries stored by one test can serve another; equal
 * data pointers show that a frame was reused and not painted again.
 */
#include "core/art/meat_sprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/art/sprite_cache.h"
#include "core/draw/context.h"
#include "core/testing/recording_host.h"

namespace brisvale {
namespace {

using FaunaArt::Frames;

SpriteCanvas meatCanvas(bool special, int32_t twinkle) {
  SpriteCanvas canvas;
  canvas.palette = FaunaArt::basePalette();
  FaunaArt::paintMeat(special, twinkle, canvas);
  return canvas;
}

std::vector<uint8_t> bytesOf(const CGImage& image) {
  return std::vector<uint8_t>(image.data().begin(), image.data().end());
}

TEST(MeatSpriteTest, PlainPieceIsKeyOneAtAnyTime) {
  const CGImage first = FaunaArt::meatFrame(0, false);
  // The plain piece ignores its time, so infinity and NaN must do no harm and lead to the same
  // pixels in memory.
  for (double time : {0.45, 1e12, -3.0, std::numeric_limits<double>::infinity(), std::nan("")}) {
    EXPECT_EQ(FaunaArt::meatFrame(time, false).data().data(), first.data().data());
  }
  // The key is written as a number on purpose here, so a changed constant makes the test fail.
  const auto stored = Frames::shared().cache.object(NSNumber{1});
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->data().data(), first.data().data());
  EXPECT_EQ(bytesOf(first), bytesOf(meatCanvas(false, 0).image()));
}

TEST(MeatSpriteTest, SpecialPieceTwinklesFiveTimesASecond) {
  // Twinkle frames 0 to 3 at 0.1, 0.3, 0.5 and 0.7 s; 0.9 s starts the cycle again.
  const double times[] = {0.1, 0.3, 0.5, 0.7};
  // The sample times sit in the middle of each 0.2 s step, away from rounding at the edges: 0.3 s
  // gives 5 * 0.3 = 1.5 and so frame 1, and 0.9 s gives 4.5, where 4 & 3 is 0.
  for (int32_t twinkle = 0; twinkle < 4; ++twinkle) {
    const CGImage image = FaunaArt::meatFrame(times[twinkle], true);
    const auto stored = Frames::shared().cache.object(NSNumber{10 + twinkle});
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->data().data(), image.data().data());
    EXPECT_EQ(bytesOf(image), bytesOf(meatCanvas(true, twinkle).image()));
  }
  EXPECT_EQ(FaunaArt::meatFrame(0.9, true).data().data(),
            FaunaArt::meatFrame(0.1, true).data().data());
  EXPECT_NE(FaunaArt::meatFrame(0.3, true).data().data(),
            FaunaArt::meatFrame(0.1, true).data().data());
  // Clock values past the integer range still pick one of the four.
  const CGImage far = FaunaArt::meatFrame(std::numeric_limits<double>::infinity(), true);
  // Only the width is checked, since any of the four frames would do for an infinite time.
  EXPECT_EQ(far.width, 40);
}

TEST(MeatSpriteTest, TwinkleAtTheMeatyEnd) {
  // At 0.45 s: int(2.25) & 3 = 2, a cross of y around w in columns 13 to 15, heights 5 to 7.
  const SpriteCanvas canvas = meatCanvas(true, 2);
  EXPECT_EQ(canvas.at(-6, 6), 'w');
  EXPECT_EQ(canvas.at(-7, 6), 'y');
  EXPECT_EQ(canvas.at(-5, 6), 'y');
  EXPECT_EQ(canvas.at(-6, 7), 'y');
  EXPECT_EQ(canvas.at(-6, 5), 'y');
  EXPECT_EQ(bytesOf(FaunaArt::meatFrame(0.45, true)), bytesOf(canvas.image()));
  // The plain piece has no twinkle and uses only coloured letters.
  const SpriteCanvas plain = meatCanvas(false, 0);
  // The meat's stamp starts at x = -5, so the cell at -6 stays empty without a twinkle. In the
  // bottom row the eighth letter, at -5 + 7 = 2, is the 'w' of the bone.
  EXPECT_EQ(plain.at(-6, 6), 0);
  EXPECT_EQ(plain.at(-5, 1), 0);
  EXPECT_EQ(plain.at(2, 1), 'w');
  for (uint8_t cell : plain.cells) {
    if (cell != 0) {
      EXPECT_NE(plain.palette[cell], 0u);
    }
  }
}

TEST(MeatSpriteTest, OutlineColours) {
  // Above the top row's first h at (-3, 8): an outline pixel in column 17, row 20.
  const size_t i = static_cast<size_t>(20 * 40 + 17) * 4;
  // Pixels are four bytes each in rows of 40, so the index is (20 * 40 + 17) * 4 = 3268. The plain
  // outline keeps the base palette's colour, the golden one has its own.
  const auto plain = FaunaArt::meatFrame(0, false);
  EXPECT_EQ(plain.data()[i], 0x43);
  EXPECT_EQ(plain.data()[i + 1], 0x30);
  EXPECT_EQ(plain.data()[i + 2], 0x3D);
  const auto special = FaunaArt::meatFrame(0.1, true);
  EXPECT_EQ(special.data()[i], 0x84);
  EXPECT_EQ(special.data()[i + 1], 0x46);
  EXPECT_EQ(special.data()[i + 2], 0x42);
  EXPECT_EQ(special.data()[i + 3], 255);
}

TEST(MeatSpriteTest, DrawMeatDrawsTheSharedImageInsideASavedState) {
  RecordingHost host;
  CGContext ctx(host, 800, 600);
  FaunaArt::drawMeat(ctx, 7.3, false);
  // The image call must lie between one save and one restore. Its arguments are the image size
  // followed by the target rectangle.
  ASSERT_EQ(host.calls.size(), 3u);
  EXPECT_EQ(host.calls[0].name, "drawOp");
  EXPECT_EQ(host.calls[0].code, 0);
  EXPECT_EQ(host.calls[1].name, "image");
  EXPECT_EQ(host.calls[1].code, 1);  // red, green, blue, alpha
  EXPECT_EQ(host.calls[1].args, (std::vector<double>{40, 30, -40, 0, 80, 60}));
  EXPECT_EQ(host.calls[1].bytes, bytesOf(*Frames::shared().cache.object(NSNumber{1})));
  EXPECT_EQ(host.calls[2].name, "drawOp");
  EXPECT_EQ(host.calls[2].code, 1);
  EXPECT_TRUE(ctx.saved().empty());

  host.calls.clear();
  FaunaArt::drawMeat(ctx, 0.45, true);
  ASSERT_EQ(host.calls.size(), 3u);
  // At 0.45 s the twinkle is 2, so the bytes must match the entry under key 10 + 2.
  EXPECT_EQ(host.calls[1].bytes, bytesOf(*Frames::shared().cache.object(NSNumber{12})));
}

TEST(MeatSpriteDeathTest, TwinkleOutsideTheFourFramesIsFatal) {
  SpriteCanvas canvas;
  // Four is the first value past the allowed range; the check must end the process with a message
  // that names the twinkle.
  EXPECT_DEATH(FaunaArt::paintMeat(true, 4, canvas), "twinkle");
}

}  // namespace
}  // namespace brisvale
