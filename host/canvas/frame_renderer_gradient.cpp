// FrameRenderer's gradients: linear and radial, painted through the current
// path.
#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "core/support/fatal.h"
#include "host/canvas/affine.h"
#include "host/canvas/frame_canvas.h"
#include "host/canvas/frame_renderer.h"
#include "host/canvas/user_path.h"

namespace brisvale {

using frame_canvas::cairoMatrix;
using frame_canvas::clamped01;
using frame_canvas::component;
using frame_canvas::paintPath;
using frame_canvas::patternMatrix;
using frame_canvas::State;

double FrameRenderer::fillGradient(std::span<const double> stops, int32_t count, double x0,
                                   double y0, double x1, double y1, double radius) {
  if (!isGradientStopCount(count)) return count - 9.0;  // exact even for the lowest counts
  // Three stops need 15 doubles; a longer span is allowed and the rest ignored.
  require(stops.size() >= static_cast<size_t>(count) * 5, "gradient stops out of range");
  if (!recording_) {
    executeGradient(stops, count, x0, y0, x1, y1, radius);
    return 0;
  }
  // The call is drawn after this returns, so the stops themselves are copied, and only the count *
  // 5 in use, which keeps spare values out of the group's key.
  const uint8_t tag = 'g';
  record(&tag, 1);
  record(&count, sizeof count);
  for (const double v : {x0, y0, x1, y1, radius}) record(&v, sizeof v);
  record(stops.data(), static_cast<size_t>(count) * 5 * sizeof(double));
  return 0;
}

void FrameRenderer::executeGradient(std::span<const double> stops, int32_t count, double x0,
                                    double y0, double x1, double y1, double radius) {
  if (canvas_ == nullptr) return;
  Canvas& canvas = *canvas_;
  const State& s = canvas.state;
  const float fx0 = toFloat(x0), fy0 = toFloat(y0), fx1 = toFloat(x1), fy1 = toFloat(y1);
  const float r = toFloat(radius);
  // Zero, negative and NaN radii mean a linear gradient. The path is cleared before the checks
  // below, so a radial gradient drops it even when it is refused.
  const bool radial = r > 0;
  // The radial gradient paints its square, which replaces the pending path.
  if (radial) canvas.path.clear();

  bool finite = std::isfinite(fx0) && std::isfinite(fy0) && std::isfinite(fx1) &&
                std::isfinite(fy1) && (!radial || std::isfinite(r));
  cairo_matrix_t toUser;
  if (!finite || !(s.opacity > 0) || !patternMatrix(cairoMatrix(s.matrix), toUser)) return;
  if (measuring_) {
    // It paints the clip, or its square within the clip.
    double left, top, right, bottom;
    // Without a clip this is the whole canvas, which finishGroup then finds too large to keep.
    cairo_clip_extents(canvas.cr, &left, &top, &right, &bottom);
    grow(left - 1, top - 1, right + 1, bottom + 1);
    return;
  }

  // Radially, offset 0 is the point (x1, y1) and offset 1 the circle of radius r round (x0, y0).
  cairo_pattern_t* pattern = radial ? cairo_pattern_create_radial(fx1, fy1, 0, fx0, fy0, r)
                                    : cairo_pattern_create_linear(fx0, fy0, fx1, fy1);
  // Offsets are clamped and never go back, so Cairo's sort keeps the given order.
  float previous = 0;
  for (int32_t i = 0; i < count; ++i) {
    const double* stop = &stops[static_cast<size_t>(i) * 5];
    // Offsets 0, 0.6, 0.4, 1 become 0, 0.6, 0.6, 1, a hard edge at 0.6.
    const float offset = std::max(previous, clamped01(stop[0]));
    previous = offset;
    cairo_pattern_add_color_stop_rgba(pattern, offset, component(stop[1]), component(stop[2]),
                                      component(stop[3]), clamped01(stop[4]));
  }
  cairo_pattern_set_matrix(pattern, &toUser);
  // The end colours carry on past the ends, so with (x1, y1) inside the circle the square's
  // corners take the last stop's colour.
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);

  if (radial) {
    UserPath square;
    square.addRect(fx0 - r, fy0 - r, 2 * r, 2 * r);
    if (square.emit(canvas.cr, s.matrix)) paintPath(canvas.cr, pattern, s.opacity);
    cairo_new_path(canvas.cr);
  } else if (cairo_pattern_status(pattern) == CAIRO_STATUS_SUCCESS) {
    // A linear gradient fills the clip as it stands; the pending path neither bounds it nor is
    // cleared.
    cairo_save(canvas.cr);
    cairo_set_source(canvas.cr, pattern);
    cairo_paint_with_alpha(canvas.cr, s.opacity);
    cairo_restore(canvas.cr);
  }
  cairo_pattern_destroy(pattern);
}

}  // namespace brisvale
