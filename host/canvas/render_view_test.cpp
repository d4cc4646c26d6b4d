#include "host/canvas/render_view.h"

#include <gtest/gtest.h>

#include "core/support/checked.h"
#include "host/canvas/heap_surface.h"
#include "host/canvas/hit_masks.h"

namespace brisvale {
namespace {

// Before a game runs the core draws nothing and answers every query with 0:
// the render leaves both masks not valid and keeps the egg mask cache.
TEST(RenderView, SceneWithoutATakeableEggInvalidatesMasksAndKeepsTheCache) {
  CoreBridge bridge;
  bridge.eggMaskCache().assign(2640, 1);
  HeapSurface scene(64, 32), hero(4, 4), egg(4, 4);
  hero.valid = egg.valid = true;
  renderView(bridge, scene, 1.5, 0, 0, &hero, &egg);
  EXPECT_FALSE(hero.valid);
  EXPECT_FALSE(egg.valid);
  EXPECT_EQ(bridge.eggMaskCache().size(), 2640u);
  EXPECT_EQ(bridge.env().renderer, nullptr);
  EXPECT_EQ(scene.at(10, 10), 0u);
}

}  // namespace
}  // namespace brisvale

namespace brisvale {
namespace {

// A running game's world layer: the hero's layer becomes a mask that covers
// the hero's body in the strip and nothing far from it.
TEST(RenderView, TheSceneGivesAHeroMaskOverTheHero) {
  CoreBridge bridge;
  ASSERT_TRUE(callStart(bridge, 900, 600, {}, 5));
  // The baby dragon flies in and lands.
  for (int i = 0; i < 300; ++i) bridge.core().tick(0.1);
  const int32_t strip = toInt32(bridge.core().query(3));
  ASSERT_GE(strip, 288);
  HeapSurface scene(900, strip), hero, egg;
  renderView(bridge, scene, 1, 0, 0, &hero, &egg);
  ASSERT_TRUE(hero.valid);
  const int32_t x = toInt32(bridge.core().query(11));
  const int32_t y = toInt32(bridge.core().query(12));
  // The body, 20 units above the feet, in the scene's rows (row 0 at the top).
  const int32_t column = x - hero.offsetX;
  const int32_t row = strip - (y + 20) - hero.offsetY;
  ASSERT_GE(column, 0);
  ASSERT_LT(column, hero.width());
  ASSERT_GE(row, 0);
  ASSERT_LT(row, hero.height());
  EXPECT_EQ(hero.at(column, row), kMaskPixel);
  // At most the hero's 200 x 170 layer, one pixel more where it straddles pixels.
  EXPECT_LE(hero.width(), 201);
  EXPECT_LE(hero.height(), 171);
  // The grassland itself was drawn under it.
  EXPECT_NE(scene.at(10, strip - 1), 0u);
}

}  // namespace
}  // namespace brisvale

namespace brisvale {
namespace {

// The scene and a card drawn in turn, as while the profile card is up: each
// view still finds its groups recurring frame after frame, so both replay.
TEST(RenderView, EachViewKeepsItsOwnCaches) {
  CoreBridge bridge;
  ASSERT_TRUE(callStart(bridge, 900, 600, {}, 5));
  for (int i = 0; i < 300; ++i) bridge.core().tick(0.1);
  HeapSurface scene(900, toInt32(bridge.core().query(3))), card(318, 184), hero, egg;
  for (int frame = 0; frame < 6; ++frame) {
    scene.fill(0);
    renderView(bridge, scene, 1, 0, 0, &hero, &egg);
    card.fill(0);
    renderView(bridge, card, 1, 1, 0, nullptr, nullptr);
  }
  EXPECT_GT(bridge.viewCaches(0).groups.hits, 0);
  EXPECT_GT(bridge.viewCaches(1).groups.hits, 0);
  EXPECT_EQ(bridge.viewCaches(2).groups.hits, 0);
  EXPECT_EQ(&bridge.viewCaches(-1), &bridge.viewCaches(0));
  EXPECT_EQ(&bridge.viewCaches(9), &bridge.viewCaches(3));
}

}  // namespace
}  // namespace brisvale
