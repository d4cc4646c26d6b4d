#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace brisvale {

// Executes the core's drawing calls of one render into a pixel surface.
class FrameRenderer {
 public:
  void drawOp(int32_t code, double a, double b, double c, double d, double e, double f);
  // Returns 0 when drawn, count - 9 and nothing drawn for a count outside 2 to 8.
  double fillGradient(std::span<const double> stops, int32_t count, double x0, double y0,
                      double x1, double y1, double radius);
  void drawImage(std::span<const uint8_t> pixels, int32_t width, int32_t height, bool rgba,
                 double x, double y, double w, double h);
  // Returns the natural width of the text.
  double drawText(std::string_view utf8, double x, double y, double size, uint32_t colour,
                  bool bold, int32_t alignment, double maxWidth);
};

}  // namespace brisvale
