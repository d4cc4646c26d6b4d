// The canvas FrameRenderer draws into and the helpers its draw paths share;
// included only by the renderer's own source files.
#pragma once

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/draw/draw_op.h"
#include "host/canvas/affine.h"
#include "host/canvas/user_path.h"

namespace brisvale {
namespace frame_canvas {

// Cairo refuses image surfaces with a side above 32,767.
inline constexpr int32_t kCairoMaxSide = 32767;
// Below this determinant a pattern covers far less than a pixel, and Cairo's
// fixed-point pattern transform could overflow.
inline constexpr double kMinDeterminant = 1e-12;

// The part of the canvas state that save and restore bring back (with Cairo's
// clip beside it).
struct State {
  Affine matrix;
  float opacity = 1;
  float lineWidth = 1;
  cairo_line_cap_t cap = CAIRO_LINE_CAP_BUTT;
  cairo_line_join_t join = CAIRO_LINE_JOIN_MITER;
  float dashOffset = 0;
  float dashOn = 0;  // above 0 only while dashed
  float dashOff = 0;
  bool clipped = false;  // a clip is set since the state was last saved, or before
};

inline float clamped01(double value) {
  if (!(value > 0)) return 0.f;  // also NaN
  return value < 1 ? toFloat(value) : 1.f;
}

// A colour component as the canvas takes it; Cairo clamps it to 0 to 1.
inline double component(double value) { return std::isnan(value) ? 0.0 : toFloat(value); }

inline cairo_matrix_t cairoMatrix(const Affine& m) {
  cairo_matrix_t out;
  cairo_matrix_init(&out, m.a, m.b, m.c, m.d, m.e, m.f);
  return out;
}

// Turns a pattern-to-device transform into the device-to-pattern matrix Cairo
// wants; false when it cannot be used without poisoning the pattern.
inline bool patternMatrix(const cairo_matrix_t& toDevice, cairo_matrix_t& out) {
  const double det = toDevice.xx * toDevice.yy - toDevice.yx * toDevice.xy;
  if (!std::isfinite(det) || std::abs(det) < kMinDeterminant) return false;
  out = toDevice;
  if (cairo_matrix_invert(&out) != CAIRO_STATUS_SUCCESS) return false;
  for (double v : {out.xx, out.yx, out.xy, out.yy, out.x0, out.y0})
    if (!std::isfinite(v)) return false;
  return true;
}

// Paints `pattern` through Cairo's current path at `alpha`, then empties the path.
inline void paintPath(cairo_t* cr, cairo_pattern_t* pattern, float alpha) {
  if (alpha > 0 && cairo_pattern_status(pattern) == CAIRO_STATUS_SUCCESS) {
    cairo_save(cr);
    cairo_set_source(cr, pattern);
    if (alpha >= 1) {
      cairo_fill(cr);
    } else {
      cairo_clip(cr);
      cairo_paint_with_alpha(cr, alpha);
    }
    cairo_restore(cr);
  }
  cairo_new_path(cr);
}

// The Cairo context over the surface or over an open layer, with the canvas
// state kept beside it.
struct Canvas {
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  int32_t width = 0;
  int32_t height = 0;
  State state;
  std::vector<State> saved;
  UserPath path;

  ~Canvas() {
    if (cr != nullptr) cairo_destroy(cr);
    if (surface != nullptr) {
      cairo_surface_flush(surface);
      cairo_surface_destroy(surface);
    }
  }

  // A canvas over an image surface, taking its reference; null when Cairo
  // could not make the surface or its context.
  static std::unique_ptr<Canvas> over(cairo_surface_t* surface) {
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(surface);
      return nullptr;
    }
    auto canvas = std::make_unique<Canvas>();
    canvas->surface = surface;
    canvas->cr = cairo_create(surface);
    if (cairo_status(canvas->cr) != CAIRO_STATUS_SUCCESS) return nullptr;
    canvas->width = cairo_image_surface_get_width(surface);
    canvas->height = cairo_image_surface_get_height(surface);
    return canvas;
  }

  void save() {
    saved.push_back(state);
    cairo_save(cr);
  }
  // A restore with nothing saved is ignored (Cairo would fail for good).
  void restore() {
    if (saved.empty()) return;
    state = saved.back();
    saved.pop_back();
    cairo_restore(cr);
  }
};

}  // namespace frame_canvas
}  // namespace brisvale
