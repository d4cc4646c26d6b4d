#pragma once

#include <cstdint>
#include <optional>

namespace brisvale {

// A rectangle of device pixels (left, top, right, bottom), as Windows keeps it.
struct PixelRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  int32_t width() const { return right - left; }
  int32_t height() const { return bottom - top; }
  // Neither empty nor inverted.
  bool usable() const { return left < right && top < bottom; }
  bool operator==(const PixelRect&) const = default;
};

// The smallest world in logical units; the scale never makes it smaller.
constexpr double kMinWorldWidth = 600;
constexpr double kMinWorldHeight = 340;

// Device pixels per logical unit for a work area at `dpi` (0 counts as 96).
double worldScale(const PixelRect& workArea, uint32_t dpi);

// The outcome of re-reading the display metrics.
struct MetricsUpdate {
  PixelRect workArea;
  double scale = 1.0;
  bool applied = false;  // false: the new work area was unusable, nothing changed
  bool resized = false;  // the world changed size: the core hears event 14
  double worldWidth = 0;
  double worldHeight = 0;
};

// Combines the previous metrics with a fresh reading of the work area and DPI.
MetricsUpdate nextMetrics(const PixelRect& oldArea, double oldScale, const PixelRect& newArea,
                          uint32_t dpi);

// The card theme from the "AppsUseLightTheme" value: dark only when it was
// read as a 32-bit number and is 0.
bool darkThemeFrom(std::optional<uint32_t> appsUseLightTheme);

// The scene surface's height in pixels for the core's answer to query 3 (the
// scene height needed, logical units): at least one pixel, at most the work
// area. An answer that is not a positive finite number asks for one band.
int32_t sceneHeightPixels(double neededUnits, double scale, int32_t workAreaHeight);

}  // namespace brisvale
