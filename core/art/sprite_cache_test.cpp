/*
 * Checks that spriteFrame paints a frame once, stores it under its key and returns the stored
 * image afterwards. The cache is shared by the whole process, so the tests compare counts before
 * and after instead of expecting an empty cache.
 */
#include "core/art/sprite_cache.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/art/species_sprites.h"
#include "core/art/sprite_frame.h"

namespace brisvale {
namespace {

using FaunaArt::Frames;

// The animals need at most 5 species x 3 variants x (36 frames + 4 blinking idle frames) = 600
// entries, which fits.
TEST(SpriteCacheTest, OneSharedCacheOfSixHundredFortyEntries) {
  EXPECT_EQ(&Frames::shared(), &Frames::shared());
  EXPECT_EQ(Frames::shared().cache.countLimit, 640);
  EXPECT_EQ(Frames::shared().cache.totalCostLimit, 0);
}

TEST(SpriteCacheTest, AFrameIsPaintedOnceAndThenReused) {
  auto& cache = Frames::shared().cache;
  // A stunned sheep of variant 1 at frame 1; no other test asks for it.
  const double time = 0.2 - 4 * 0.337;
  // Id 4 adds 4 x 0.337, which cancels the offset in time and leaves 0.2 s. Then 8 x 0.2 = 1.6
  // gives tick 1, so frame 1, and 4 % 3 gives variant 1.
  const NSNumber key{FaunaArt::spriteKey(SpriteGroup::stun, Species::sheep, 1, 1, false)};
  ASSERT_FALSE(cache.object(key).has_value());
  const size_t before = cache.count();

  const CGImage first = FaunaArt::spriteFrame(Species::sheep, Pose::stun, time, 0, 4);
  EXPECT_EQ(cache.count(), before + 1);
  ASSERT_TRUE(cache.object(key).has_value());
  EXPECT_EQ(cache.object(key)->data().data(), first.data().data());

  // The same key from another id and time: no new painting, the stored bytes.
  const CGImage second = FaunaArt::spriteFrame(Species::sheep, Pose::stun, 0.2 + 0.337, 0, 127);
  EXPECT_EQ(cache.count(), before + 1);
  // Equal pointers show that the pixels are shared, not painted again with equal content.
  EXPECT_EQ(second.data().data(), first.data().data());

  // The stored image is the canvas of that frame.
  SpriteCanvas canvas;
  canvas.variant = 1;
  canvas.group = SpriteGroup::stun;
  canvas.frame = 1;
  canvas.palette = FaunaArt::basePalette();
  FaunaArt::paintSheep(canvas);
  const CGImage painted = canvas.image();
  EXPECT_EQ(std::vector<uint8_t>(first.data().begin(), first.data().end()),
            std::vector<uint8_t>(painted.data().begin(), painted.data().end()));
  EXPECT_EQ(first.width, 40);
  EXPECT_EQ(first.height, 30);
  EXPECT_TRUE(first.rgba);
}

// spriteFrame rejects the species before it selects a frame or touches the cache.
TEST(SpriteCacheTest, TheDragonGetsTheEmptyImageAndCachesNothing) {
  auto& cache = Frames::shared().cache;
  const size_t before = cache.count();
  for (Pose pose : {Pose::idle, Pose::walk, Pose::fly}) {
    const CGImage image = FaunaArt::spriteFrame(Species::dragon, pose, 1.5, 0.3, 9);
    EXPECT_EQ(image.width, 0);
    EXPECT_EQ(image.height, 0);
    EXPECT_TRUE(image.data().empty());
    EXPECT_FALSE(image.rgba);
  }
  EXPECT_EQ(cache.count(), before);
}

}  // namespace
}  // namespace brisvale
