/*
 * Sets up the canvas for one render and turns operation codes into changes of its state, its path
 * or its pixels. drawOp either hands a call straight to executeOp or, while an outermost group is
 * held back, appends it to recorded_ for a later replay through executeOp. Paths stay in user
 * units until they are filled, stroked or clipped, so the transform that counts is the one set at
 * that moment. A replay can also run with measuring_ set, when fills and strokes only widen a box.
 */
#include "host/canvas/frame_renderer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "core/support/checked.h"
#include "host/canvas/affine.h"
#include "host/canvas/frame_canvas.h"
#include "host/canvas/group_replay_cache.h"
#include "host/canvas/scaled_image_cache.h"
#include "host/canvas/user_path.h"

namespace brisvale {

using frame_canvas::clamped01;
using frame_canvas::component;
using frame_canvas::kCairoMaxSide;
using frame_canvas::State;

namespace {

constexpr double kMaxLineWidth = 1e6;

// Sets Cairo's line style for a stroke in device space; false when the
// stroke would draw nothing.
bool setStrokeStyle(cairo_t* cr, const State& s) {
  // Cairo is handed device-space paths, so width and dashes are scaled here, by one factor for the
  // whole transform.
  const double factor = s.matrix.strokeScale();
  const double width = s.lineWidth * factor;
  if (!std::isfinite(width) || !(width > 0)) return false;
  cairo_set_line_width(cr, std::min(width, kMaxLineWidth));
  cairo_set_line_cap(cr, s.cap);
  cairo_set_line_join(cr, s.join);
  const double on = s.dashOn * factor, off = s.dashOff * factor;
  const double period = on + off;
  // Cairo refuses negative or all-zero dashes, and walks a huge offset one
  // period at a time: reduce it first.
  if (std::isfinite(period) && on > 0 && off >= 0 && std::isfinite(s.dashOffset)) {
    // With on 4, off 2, offset -3 and factor 2 the period is 12; fmod gives -6, and adding the
    // period makes the start 6.
    double offset = std::fmod(s.dashOffset * factor, period);
    if (!std::isfinite(offset)) offset = 0;
    if (offset < 0) offset += period;
    const double dashes[2] = {on, off};
    cairo_set_dash(cr, dashes, 2, offset);
  } else {
    // The context keeps its dash from one stroke to the next, so a solid line has to clear it.
    cairo_set_dash(cr, nullptr, 0, 0);
  }
  return true;
}

// The layer kind of op 23: truncated toward zero; NaN counts as 0.
int32_t layerKind(double e) {
  const double value = toFloat(e);
  if (std::isnan(value)) return 0;
  return toInt32(std::clamp(std::trunc(value), -2147483648.0, 2147483647.0));
}

}  // namespace

FrameRenderer::FrameRenderer(PixelSurface& surface, double scale, PixelSurface* heroMask,
                             ScaledImageCache* images, GroupReplayCache* groups)
    : heroMask_(heroMask), images_(images), groups_(groups) {
  // Done before the early returns, so an old mask does not stay valid when no canvas can be made.
  if (heroMask_ != nullptr) heroMask_->valid = false;
  const int32_t width = surface.width(), height = surface.height();
  if (surface.pixels() == nullptr || width > kCairoMaxSide || height > kCairoMaxSide) return;
  // Cairo draws into the surface's own memory, so the surface must outlive this renderer; rows are
  // packed, four bytes a pixel.
  canvas_ = Canvas::over(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(surface.pixels()),
                                          CAIRO_FORMAT_ARGB32, width, height, width * 4));
  if (canvas_ == nullptr) return;
  const float s = toFloat(scale);
  // The shift comes before the scale so that it stays in device pixels: with height 200 and scale
  // 2, (10, 30) lands on column 20, row 140.
  canvas_->state.matrix.translate(0.f, static_cast<float>(height));
  canvas_->state.matrix.scale(s, -s);
}

FrameRenderer::~FrameRenderer() {
  // A save still waiting for its restore has left its calls undrawn; they go out before the caches
  // are told that the frame is over.
  releaseGroup();
  while (!layers_.empty()) endLayer();
  if (images_ != nullptr) images_->endFrame();
  if (groups_ != nullptr) groups_->endFrame();
}

void FrameRenderer::drawOp(int32_t code, double a, double b, double c, double d, double e,
                           double f) {
  // The opening save is itself recorded below, which takes the depth to 1. Save, save, restore,
  // restore gives 1, 2, 1, 0, and the last one finishes the group.
  if (!recording_ && startsGroup(code)) startGroup();
  if (!recording_) return executeOp(code, a, b, c, d, e, f);
  if (code == static_cast<int32_t>(DrawOp::beginLayer) ||
      code == static_cast<int32_t>(DrawOp::endLayer)) {
    // A group with a layer is not cached: what was held back is drawn first to keep the order, and
    // the rest of the group then runs directly.
    releaseGroup();
    return executeOp(code, a, b, c, d, e, f);
  }
  const uint8_t tag = 'o';
  record(&tag, 1);
  record(&code, sizeof code);
  for (const double v : {a, b, c, d, e, f}) record(&v, sizeof v);
  if (code == static_cast<int32_t>(DrawOp::saveState)) ++recordedDepth_;
  if (code == static_cast<int32_t>(DrawOp::restoreState) && --recordedDepth_ == 0) finishGroup();
}

void FrameRenderer::executeOp(int32_t code, double a, double b, double c, double d, double e,
                              double f) {
  if (canvas_ == nullptr) return;
  Canvas& canvas = *canvas_;
  State& s = canvas.state;
  UserPath& path = canvas.path;
  switch (static_cast<DrawOp>(code)) {
    case DrawOp::saveState:
      canvas.save();
      break;
    case DrawOp::restoreState:
      canvas.restore();
      break;
    case DrawOp::translate:
      s.matrix.translate(toFloat(a), toFloat(b));
      break;
    case DrawOp::rotate:
      s.matrix.rotate(toFloat(a));
      break;
    case DrawOp::scale:
      s.matrix.scale(toFloat(a), toFloat(b));
      break;
    case DrawOp::opacity:
      s.opacity = clamped01(a);
      break;
    case DrawOp::lineWidth:
      s.lineWidth = toFloat(a);
      break;
    case DrawOp::roundCap:
      s.cap = CAIRO_LINE_CAP_ROUND;
      break;
    case DrawOp::roundJoin:
      s.join = CAIRO_LINE_JOIN_ROUND;
      break;
    case DrawOp::dash: {
      const bool dashed = b > 0;
      s.dashOffset = dashed ? toFloat(a) : 0.f;
      s.dashOn = dashed ? toFloat(b) : 0.f;
      s.dashOff = dashed ? toFloat(c) : 0.f;
      break;
    }
    case DrawOp::newPath:
      path.clear();
      break;
    case DrawOp::moveTo:
      path.moveTo(toFloat(a), toFloat(b));
      break;
    case DrawOp::lineTo:
      path.lineTo(toFloat(a), toFloat(b));
      break;
    case DrawOp::quadTo:
      path.quadTo(toFloat(a), toFloat(b), toFloat(c), toFloat(d));
      break;
    case DrawOp::cubicTo:
      path.cubicTo(toFloat(a), toFloat(b), toFloat(c), toFloat(d), toFloat(e), toFloat(f));
      break;
    case DrawOp::closePath:
      path.close();
      break;
    case DrawOp::rect:
      path.addRect(toFloat(a), toFloat(b), toFloat(c), toFloat(d));
      break;
    case DrawOp::ellipse: {
      const float x = toFloat(a), y = toFloat(b), w = toFloat(c), h = toFloat(d);
      // Box to centre and radii: 10, 20, 40, 30 becomes centre (30, 35) with radii 20 and 15.
      path.addEllipse(x + w / 2, y + h / 2, w / 2, h / 2);
      break;
    }
    case DrawOp::roundedRect:
      path.addRoundRect(toFloat(a), toFloat(b), toFloat(c), toFloat(d), toFloat(e), toFloat(f));
      break;
    case DrawOp::fill:
    case DrawOp::stroke:
    case DrawOp::fillPreserve: {
      const float alpha = clamped01(d) * s.opacity;
      // emit can leave a path in Cairo even if nothing is then drawn, hence the unconditional
      // cairo_new_path below. setStrokeStyle must run before the measuring branch, which reads the
      // line width back.
      const bool drawable =
          path.emit(canvas.cr, s.matrix) && alpha > 0 &&
          (code != static_cast<int32_t>(DrawOp::stroke) || setStrokeStyle(canvas.cr, s));
      if (drawable && measuring_) {
        {
          double x0, y0, x1, y1;
          cairo_path_extents(canvas.cr, &x0, &y0, &x1, &y1);
          // A stroke reaches out by half its width, a mitred corner by up
          // to Cairo's miter limit (10) times that; antialiasing a pixel more.
          double reach = 2;
          // A 4-pixel line reaches 2 + 4 * 5 = 22 with mitred joins, else 2 + 4 = 6.
          if (code == static_cast<int32_t>(DrawOp::stroke))
            reach += cairo_get_line_width(canvas.cr) * (s.join == CAIRO_LINE_JOIN_MITER ? 5 : 1);
          grow(x0 - reach, y0 - reach, x1 + reach, y1 + reach);
        }
      } else if (drawable) {
        cairo_set_source_rgba(canvas.cr, component(a), component(b), component(c), alpha);
        if (code == static_cast<int32_t>(DrawOp::stroke))
          cairo_stroke(canvas.cr);
        else
          cairo_fill(canvas.cr);
      }
      cairo_new_path(canvas.cr);
      if (code != static_cast<int32_t>(DrawOp::fillPreserve)) path.clear();
      break;
    }
    case DrawOp::clip:
      // A path that cannot be mapped clips everything away, as an empty one does.
      path.emit(canvas.cr, s.matrix);
      cairo_clip(canvas.cr);
      // cairo_clip only narrows the clip; a restore brings back both the clip and this flag, which
      // startsGroup reads.
      s.clipped = true;
      path.clear();
      break;
    case DrawOp::beginLayer:
      this->beginLayer(a, b, c, d, layerKind(e));
      break;
    case DrawOp::endLayer:
      this->endLayer();
      break;
    default:
      break;
  }
}

}  // namespace brisvale
