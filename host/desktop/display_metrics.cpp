/*
 * Turns a work area and DPI reading into the world's scale and logical size, and the core's height
 * request into a surface height in pixels. nextMetrics tests the area before worldScale sees it,
 * then compares the result with the previous metrics, which the caller keeps and passes in.
 */
#include "host/desktop/display_metrics.h"

#include <algorithm>
#include <cmath>

#include "core/support/checked.h"

namespace brisvale {

namespace {

// The scene grows in bands of this many logical units.
constexpr double kSceneBand = 144;

}  // namespace

double worldScale(const PixelRect& workArea, uint32_t dpi) {
  double dpiFactor = dpi == 0 ? 1.0 : dpi / 96.0;
  // The smallest of the three limits wins: 480 x 1000 at 96 DPI gives min(2.94, 0.8, 1.0) = 0.8, a
  // world 600 units wide.
  return std::min(
      {workArea.height() / kMinWorldHeight, workArea.width() / kMinWorldWidth, dpiFactor});
}

MetricsUpdate nextMetrics(const PixelRect& oldArea, double oldScale, const PixelRect& newArea,
                          uint32_t dpi) {
  MetricsUpdate update;
  if (!newArea.usable()) {
    update.workArea = oldArea;
    update.scale = oldScale;
    return update;
  }
  update.applied = true;
  update.workArea = newArea;
  update.scale = worldScale(newArea, dpi);
  // Edges are compared, not sizes, so a work area that merely moved counts as resized too.
  update.resized = newArea != oldArea || update.scale != oldScale;
  update.worldWidth = newArea.width() / update.scale;
  update.worldHeight = newArea.height() / update.scale;
  return update;
}

bool darkThemeFrom(std::optional<uint32_t> appsUseLightTheme) {
  return appsUseLightTheme.has_value() && *appsUseLightTheme == 0;
}

int32_t sceneHeightPixels(double neededUnits, double scale, int32_t workAreaHeight) {
  if (workAreaHeight < 1) return 1;
  if (!std::isfinite(neededUnits) || neededUnits <= 0) neededUnits = kSceneBand;
  double pixels = std::ceil(neededUnits * scale);
  // Comes before toInt32, so only values below the work area's height are converted; the negated
  // comparison is also true for NaN.
  if (!(pixels < workAreaHeight)) return workAreaHeight;  // also catches a huge product
  return std::max(1, toInt32(pixels));
}

}  // namespace brisvale
