/*
 * Checks layer names, a pixel round trip through a PNG file and the sizes writeLayerPng chooses,
 * using files in the test temp folder that are removed afterwards.
 */
#include "tools/layer_png.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "host/canvas/frame_renderer.h"
#include "host/canvas/heap_surface.h"

namespace brisvale {
namespace {

TEST(LayerPng, LayerNames) {
  EXPECT_EQ(layerNamed("scene"), 0);
  EXPECT_EQ(layerNamed("profile"), 1);
  EXPECT_EQ(layerNamed("guide"), 2);
  EXPECT_EQ(layerNamed("Scene"), std::nullopt);
}

TEST(LayerPng, WrittenPixelsReadBack) {
  HeapSurface surface(6, 4);
  {
    // The rectangle covers the left 3 of 6 columns, so column 1 is painted and column 4 stays
    // clear. Half alpha makes the colour pass through PNG's unpremultiplied form and back.
    FrameRenderer renderer(surface, 1, nullptr);
    renderer.drawOp(16, 0, 0, 3, 4, 0, 0);
    renderer.drawOp(19, 0, 0, 1, 0.5, 0, 0);
  }
  const std::string path = ::testing::TempDir() + "layer_png_test.png";
  ASSERT_TRUE(writeSurfacePng(surface, path));
  cairo_surface_t* read = cairo_image_surface_create_from_png(path.c_str());
  ASSERT_EQ(cairo_surface_status(read), CAIRO_STATUS_SUCCESS);
  ASSERT_EQ(cairo_image_surface_get_width(read), 6);
  ASSERT_EQ(cairo_image_surface_get_height(read), 4);
  const auto* data = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(read));
  // The stride is in bytes; a quarter of it steps one row in 32-bit pixels.
  const int32_t stride = cairo_image_surface_get_stride(read) / 4;
  EXPECT_EQ(data[stride + 1], surface.at(1, 1));
  EXPECT_EQ(data[stride + 4], 0u);
  cairo_surface_destroy(read);
  std::remove(path.c_str());

  EXPECT_FALSE(writeSurfacePng(surface, ::testing::TempDir() + "no/such/folder/x.png"));
}

TEST(LayerPng, LayerOfAGameThatDoesNotRunIsEmptyButWritten) {
  CoreBridge bridge;
  const std::string path = ::testing::TempDir() + "layer_png_guide.png";
  // The guide is 552 x 530 units, so scale 0.5 gives 276 x 265; the world size of 100 x 100 plays
  // no part.
  EXPECT_EQ(writeLayerPng(bridge, 2, 0.5, 100, 100, path), "");
  cairo_surface_t* read = cairo_image_surface_create_from_png(path.c_str());
  EXPECT_EQ(cairo_image_surface_get_width(read), 276);
  EXPECT_EQ(cairo_image_surface_get_height(read), 265);
  cairo_surface_destroy(read);
  std::remove(path.c_str());
  // 40000 pixels is over the limit of 32767, so this returns before a file is written.
  EXPECT_NE(writeLayerPng(bridge, 0, 1, 40000, 100, path), "");
}

}  // namespace
}  // namespace brisvale
