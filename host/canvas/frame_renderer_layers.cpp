// FrameRenderer's offscreen layers, and the hero mask the hero's layer yields.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/support/checked.h"
#include "host/canvas/affine.h"
#include "host/canvas/frame_canvas.h"
#include "host/canvas/frame_renderer.h"
#include "host/canvas/hit_masks.h"

namespace brisvale {

using frame_canvas::paintPath;

// Layers nest as a stack: the current canvas is parked in layers_ and a new one, sized to the
// mapped rectangle's bounds, takes its place until endLayer. When there is a canvas each call
// pushes one entry, even if no surface could be made, so begins and ends stay paired.
void FrameRenderer::beginLayer(double x, double y, double w, double h, int32_t kind) {
  releaseGroup();
  if (canvas_ == nullptr) return;
  Canvas& parent = *canvas_;
  const Affine& m = parent.state.matrix;
  const float fx = toFloat(x), fy = toFloat(y), fw = toFloat(w), fh = toFloat(h);
  const Point corners[4] = {m.map(fx, fy), m.map(fx + fw, fy), m.map(fx, fy + fh),
                            m.map(fx + fw, fy + fh)};
  double lowX = std::numeric_limits<double>::infinity(), highX = -lowX;
  double lowY = lowX, highY = highX;
  bool unknown = false;
  for (const Point& p : corners) {
    // Noted apart because std::min and std::max keep their first argument when the second is NaN,
    // which would hide it from the bounds.
    unknown = unknown || std::isnan(p.x) || std::isnan(p.y);
    lowX = std::min<double>(lowX, p.x);
    highX = std::max<double>(highX, p.x);
    lowY = std::min<double>(lowY, p.y);
    highY = std::max<double>(highY, p.y);
  }
  if (unknown) lowX = highX = lowY = highY = 0;
  // Clamped as doubles before any conversion: the bounds may be huge or infinite.
  const double wp = parent.width, hp = parent.height;
  // The origin stays on the canvas and the size is at least 1. On a 32-pixel canvas, columns 40 to
  // 45 give left 31 and width min(14, 1) = 1; columns -50 to -40 give left 0 and width -40, raised
  // to 1.
  const double left = std::clamp(std::floor(lowX), 0.0, wp - 1);
  const double top = std::clamp(std::floor(lowY), 0.0, hp - 1);
  double width = std::min(std::ceil(highX) - left, wp - left);
  double height = std::min(std::ceil(highY) - top, hp - top);
  if (!(width > 0)) width = 1;
  if (!(height > 0)) height = 1;
  const int32_t deviceX = toInt32(left), deviceY = toInt32(top);

  std::unique_ptr<Canvas> layer = Canvas::over(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, toInt32(width), toInt32(height)));
  if (layer == nullptr) {
    // No surface: the layer's drawing goes straight onto the current canvas.
    layers_.push_back({nullptr, 0, 0, 0});
    // Matched by the restore in endLayer, so state set inside the layer does not outlast it.
    parent.save();
    return;
  }
  layer->state.matrix = m;
  // Shifted so that user coordinates keep their place: with the layer at column 8, parent column
  // 10 becomes layer column 2.
  layer->state.matrix.e -= static_cast<float>(deviceX);
  layer->state.matrix.f -= static_cast<float>(deviceY);
  // The parent's opacity is not carried in, because endLayer applies it once to the whole layer.
  layer->state.lineWidth = parent.state.lineWidth;
  layer->state.cap = parent.state.cap;
  layer->state.join = parent.state.join;
  layers_.push_back({std::move(canvas_), deviceX, deviceY, kind});
  canvas_ = std::move(layer);
}

void FrameRenderer::endLayer() {
  releaseGroup();
  if (layers_.empty()) return;
  LayerEntry entry = std::move(layers_.back());
  layers_.pop_back();
  if (entry.parent == nullptr) {
    canvas_->restore();
    return;
  }
  const std::unique_ptr<Canvas> layer = std::move(canvas_);
  canvas_ = std::move(entry.parent);
  cairo_surface_flush(layer->surface);

  // Taken from the layer's own pixels, before the composite applies the parent's opacity.
  if (entry.kind == 1 && heroMask_ != nullptr) {
    // The mask's position is on the scene surface, through every enclosing layer.
    int64_t sceneX = entry.deviceX, sceneY = entry.deviceY;
    // layers_ now holds just the enclosing layers, and each offset is relative to its parent: a
    // layer at column 4 inside one at 16 is at 20 on the scene.
    for (const LayerEntry& outer : layers_) {
      sceneX += outer.deviceX;
      sceneY += outer.deviceY;
    }
    writeHeroMask(reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(layer->surface)),
                  layer->width, layer->height, cairo_image_surface_get_stride(layer->surface) / 4,
                  static_cast<int32_t>(sceneX), static_cast<int32_t>(sceneY), *heroMask_);
  }

  Canvas& parent = *canvas_;
  parent.path.clear();
  cairo_new_path(parent.cr);
  cairo_rectangle(parent.cr, entry.deviceX, entry.deviceY, layer->width, layer->height);
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(layer->surface);
  cairo_matrix_t offset;
  // Pattern matrices map from target to source, so the offset is negative: parent pixel (deviceX,
  // deviceY) reads layer pixel (0, 0).
  cairo_matrix_init_translate(&offset, -entry.deviceX, -entry.deviceY);
  cairo_pattern_set_matrix(pattern, &offset);
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
  paintPath(parent.cr, pattern, parent.state.opacity);
  cairo_pattern_destroy(pattern);
}

}  // namespace brisvale
