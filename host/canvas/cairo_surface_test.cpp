#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// The Cairo of this build draws into a buffer we own: a circle clipped to its
// left half, antialiased at the edge.
TEST(CairoSurface, FillsAClippedAntialiasedShapeIntoOurBuffer) {
  const int width = 40, height = 40;
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
  ASSERT_EQ(stride, width * 4);
  std::vector<uint32_t> pixels(width * height, 0);
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, width, height, stride);
  cairo_t* cr = cairo_create(surface);
  cairo_rectangle(cr, 0, 0, 20, 40);
  cairo_clip(cr);
  cairo_arc(cr, 20, 20, 15.5, 0, 6.283185307179586);
  cairo_set_source_rgba(cr, 1.0, 0.0, 0.0, 1.0);
  cairo_fill(cr);
  ASSERT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);

  auto at = [&](int x, int y) { return pixels[y * width + x]; };
  EXPECT_EQ(at(10, 20), 0xFFFF0000u);  // inside, left of the clip edge
  EXPECT_EQ(at(30, 20), 0u);           // inside the circle but clipped away
  EXPECT_EQ(at(1, 1), 0u);             // outside the circle
  // On the rim the coverage is partial: premultiplied red equals alpha.
  const uint32_t rim = at(4, 20);
  const uint32_t alpha = rim >> 24;
  EXPECT_GT(alpha, 0u);
  EXPECT_LT(alpha, 255u);
  EXPECT_EQ((rim >> 16) & 0xFF, alpha);
  EXPECT_EQ(rim & 0xFFFF, 0u);
}

}  // namespace
