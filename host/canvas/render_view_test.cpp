#include "host/canvas/render_view.h"

#include <gtest/gtest.h>

#include "host/canvas/heap_surface.h"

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
