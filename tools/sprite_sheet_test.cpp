/*
 * Draws the whole sheet through FrameRenderer, paints the first rabbit frame again on its own and
 * compares the two pixel by pixel.
 */
#include "tools/sprite_sheet.h"

#include <gtest/gtest.h>

#include "core/art/sprite_frame.h"
#include "core/support/checked.h"
#include "host/canvas/core_bridge.h"
#include "host/canvas/frame_renderer.h"
#include "host/canvas/heap_surface.h"

namespace brisvale {
namespace {

// The sheet's first cell through the real renderer: every opaque sprite pixel
// becomes a 2 x 2 block of exactly its colour, upright.
TEST(SpriteSheetTest, SpritesReachThePixelsTwiceTheirSizeUnfiltered) {
  HeapSurface surface(toInt32(kSpriteSheetWidth), toInt32(kSpriteSheetHeight));
  HostEnv host;
  {
    FrameRenderer renderer(surface, 1.0, nullptr);
    host.renderer = &renderer;
    CGContext ctx(host, kSpriteSheetWidth, kSpriteSheetHeight);
    drawSpriteSheet(ctx);
    // The host holds a plain pointer to a renderer that ends with this block, so it is cleared
    // first.
    host.renderer = nullptr;
  }
  SpriteCanvas canvas;
  canvas.group = SpriteGroup::idle;
  canvas.palette = FaunaArt::basePalette();
  FaunaArt::paintSprite(Species::rabbit, canvas);
  const CGImage image = canvas.image();
  int32_t opaque = 0;
  for (int32_t row = 0; row < 30; ++row) {
    for (int32_t column = 0; column < 40; ++column) {
      const uint8_t* p = image.data().data() + (row * 40 + column) * 4;
      // Pixels that are not fully opaque would mix with the backdrop, so they are not compared.
      if (p[3] != 255) continue;
      ++opaque;
      const uint32_t expected = 0xFF000000u | uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2];
      for (int32_t dy = 0; dy < 2; ++dy) {
        for (int32_t dx = 0; dx < 2; ++dx) {
          // The cell margin of 4 plus 1 gives x 5. The image spans y 965 to 1025 on a sheet 1032
          // high, so its top is at pixel row 7.
          ASSERT_EQ(surface.at(5 + 2 * column + dx, 7 + 2 * row + dy), expected)
              << "sprite pixel " << column << ", " << row;
        }
      }
    }
  }
  // Keeps the test from passing on a blank sprite, where nothing would have been compared.
  EXPECT_GT(opaque, 100);
}

}  // namespace
}  // namespace brisvale
