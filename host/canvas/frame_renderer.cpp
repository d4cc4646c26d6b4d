#include "host/canvas/frame_renderer.h"

namespace brisvale {

// Draws nothing yet: the Cairo canvas comes next.
void FrameRenderer::drawOp(int32_t, double, double, double, double, double, double) {}

double FrameRenderer::fillGradient(std::span<const double>, int32_t count, double, double, double,
                                   double, double) {
  return count < 2 || count > 8 ? count - 9.0 : 0.0;
}

void FrameRenderer::drawImage(std::span<const uint8_t>, int32_t, int32_t, bool, double, double,
                              double, double) {}

double FrameRenderer::drawText(std::string_view, double, double, double, uint32_t, bool, int32_t,
                               double) {
  return 0.0;
}

}  // namespace brisvale
