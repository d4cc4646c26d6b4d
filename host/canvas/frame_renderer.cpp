#include "host/canvas/frame_renderer.h"

#include <cairo.h>
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "core/support/checked.h"
#include "core/support/fatal.h"
#include "core/support/utf8.h"
#include "host/canvas/affine.h"
#include "host/canvas/font_coverage.h"
#include "host/canvas/group_replay_cache.h"
#include "host/canvas/hit_masks.h"
#include "host/canvas/scaled_image_cache.h"
#include "host/canvas/text_fallback.h"
#include "host/canvas/ui_fonts.h"
#include "host/canvas/user_path.h"

namespace brisvale {
namespace {

enum class DrawOp : int32_t {
  saveState = 0,
  restoreState = 1,
  translate = 2,
  rotate = 3,
  scale = 4,
  opacity = 5,
  lineWidth = 6,
  roundCap = 7,
  roundJoin = 8,
  dash = 9,
  newPath = 10,
  moveTo = 11,
  lineTo = 12,
  quadTo = 13,
  cubicTo = 14,
  closePath = 15,
  rect = 16,
  ellipse = 17,
  roundedRect = 18,
  fill = 19,
  stroke = 20,
  fillPreserve = 21,
  clip = 22,
  beginLayer = 23,
  endLayer = 24,
};

constexpr int32_t kMaxImageSide = 32768;
// Cairo refuses image surfaces with a side above 32,767: larger images are
// drawn in tiles of this side.
constexpr int32_t kCairoMaxSide = 32767;
constexpr int32_t kImageTile = 16384;
// Below this determinant a pattern covers far less than a pixel, and Cairo's
// fixed-point pattern transform could overflow.
constexpr double kMinDeterminant = 1e-12;
constexpr double kMaxLineWidth = 1e6;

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

float clamped01(double value) {
  if (!(value > 0)) return 0.f;  // also NaN
  return value < 1 ? toFloat(value) : 1.f;
}

// A colour component as the canvas takes it; Cairo clamps it to 0 to 1.
double component(double value) { return std::isnan(value) ? 0.0 : toFloat(value); }

cairo_matrix_t cairoMatrix(const Affine& m) {
  cairo_matrix_t out;
  cairo_matrix_init(&out, m.a, m.b, m.c, m.d, m.e, m.f);
  return out;
}

// Turns a pattern-to-device transform into the device-to-pattern matrix Cairo
// wants; false when it cannot be used without poisoning the pattern.
bool patternMatrix(const cairo_matrix_t& toDevice, cairo_matrix_t& out) {
  const double det = toDevice.xx * toDevice.yy - toDevice.yx * toDevice.xy;
  if (!std::isfinite(det) || std::abs(det) < kMinDeterminant) return false;
  out = toDevice;
  if (cairo_matrix_invert(&out) != CAIRO_STATUS_SUCCESS) return false;
  for (double v : {out.xx, out.yx, out.xy, out.yy, out.x0, out.y0})
    if (!std::isfinite(v)) return false;
  return true;
}

// Paints `pattern` through Cairo's current path at `alpha`, then empties the path.
void paintPath(cairo_t* cr, cairo_pattern_t* pattern, float alpha) {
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

// Sets Cairo's line style for a stroke in device space; false when the
// stroke would draw nothing.
bool setStrokeStyle(cairo_t* cr, const State& s) {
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
    double offset = std::fmod(s.dashOffset * factor, period);
    if (!std::isfinite(offset)) offset = 0;
    if (offset < 0) offset += period;
    const double dashes[2] = {on, off};
    cairo_set_dash(cr, dashes, 2, offset);
  } else {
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

struct FrameRenderer::Canvas {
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

FrameRenderer::FrameRenderer(PixelSurface& surface, double scale, PixelSurface* heroMask,
                             ScaledImageCache* images, GroupReplayCache* groups)
    : heroMask_(heroMask), images_(images), groups_(groups) {
  if (heroMask_ != nullptr) heroMask_->valid = false;
  const int32_t width = surface.width(), height = surface.height();
  if (surface.pixels() == nullptr || width > kCairoMaxSide || height > kCairoMaxSide) return;
  canvas_ = Canvas::over(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(surface.pixels()),
                                          CAIRO_FORMAT_ARGB32, width, height, width * 4));
  if (canvas_ == nullptr) return;
  const float s = toFloat(scale);
  canvas_->state.matrix.translate(0.f, static_cast<float>(height));
  canvas_->state.matrix.scale(s, -s);
}

FrameRenderer::~FrameRenderer() {
  releaseGroup();
  while (!layers_.empty()) endLayer();
  if (images_ != nullptr) images_->endFrame();
  if (groups_ != nullptr) groups_->endFrame();
}

void FrameRenderer::drawOp(int32_t code, double a, double b, double c, double d, double e,
                           double f) {
  if (!recording_ && startsGroup(code)) startGroup();
  if (!recording_) return executeOp(code, a, b, c, d, e, f);
  if (code == static_cast<int32_t>(DrawOp::beginLayer) ||
      code == static_cast<int32_t>(DrawOp::endLayer)) {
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

bool FrameRenderer::startsGroup(int32_t code) const {
  return groups_ != nullptr && code == static_cast<int32_t>(DrawOp::saveState) &&
         canvas_ != nullptr && layers_.empty() && canvas_->saved.empty() &&
         !canvas_->state.clipped && canvas_->path.empty();
}

void FrameRenderer::startGroup() {
  recording_ = true;
  recordedDepth_ = 0;
  recorded_.clear();
  // Everything besides the calls that decides the pixels: the canvas size and
  // the starting state (no clip, no path, as startsGroup requires).
  const Canvas& canvas = *canvas_;
  const State& s = canvas.state;
  record(&canvas.width, sizeof canvas.width);
  record(&canvas.height, sizeof canvas.height);
  for (const float v : {s.matrix.a, s.matrix.b, s.matrix.c, s.matrix.d, s.matrix.e, s.matrix.f,
                        s.opacity, s.lineWidth, s.dashOffset, s.dashOn, s.dashOff})
    record(&v, sizeof v);
  const int32_t cap = s.cap, join = s.join;
  record(&cap, sizeof cap);
  record(&join, sizeof join);
  recordedStart_ = recorded_.size();
}

void FrameRenderer::record(const void* bytes, size_t count) {
  const auto* p = static_cast<const uint8_t*>(bytes);
  recorded_.insert(recorded_.end(), p, p + count);
}

void FrameRenderer::releaseGroup() {
  if (!recording_) return;
  recording_ = false;
  drawRecorded();
}

void FrameRenderer::drawRecorded() {
  const uint8_t* p = recorded_.data() + recordedStart_;
  const uint8_t* const end = recorded_.data() + recorded_.size();
  auto take = [&](auto& value) {
    std::memcpy(&value, p, sizeof value);
    p += sizeof value;
  };
  while (p < end) {
    const uint8_t tag = *p++;
    int32_t code = 0;
    take(code);
    if (tag == 'o') {
      double v[6];
      for (double& x : v) take(x);
      executeOp(code, v[0], v[1], v[2], v[3], v[4], v[5]);
    } else if (tag == 'g') {
      double v[5];
      for (double& x : v) take(x);
      std::vector<double> stops(static_cast<size_t>(code) * 5);
      for (double& x : stops) take(x);
      executeGradient(stops, code, v[0], v[1], v[2], v[3], v[4]);
    } else {
      int32_t height = 0;
      uint8_t rgba = 0;
      double v[4];
      take(height);
      take(rgba);
      for (double& x : v) take(x);
      const auto bytes = static_cast<size_t>(pixelBytes(code, height));
      executeImage({p, bytes}, code, height, rgba != 0, v[0], v[1], v[2], v[3]);
      p += bytes;
    }
  }
}

void FrameRenderer::grow(double left, double top, double right, double bottom) {
  learnt_[0] = std::min(learnt_[0], left);
  learnt_[1] = std::min(learnt_[1], top);
  learnt_[2] = std::max(learnt_[2], right);
  learnt_[3] = std::max(learnt_[3], bottom);
}

namespace {

bool boxHolds(const uint32_t* pixels, int32_t stride, const GroupReplayCache::Box& box,
              const std::vector<uint32_t>& values) {
  const size_t w = static_cast<size_t>(box.right - box.left);
  for (int32_t row = box.top; row < box.bottom; ++row)
    if (std::memcmp(pixels + static_cast<ptrdiff_t>(row) * stride + box.left,
                    values.data() + (row - box.top) * w, w * 4) != 0)
      return false;
  return true;
}

void copyFromBox(const uint32_t* pixels, int32_t stride, const GroupReplayCache::Box& box,
                 std::vector<uint32_t>& values) {
  const size_t w = static_cast<size_t>(box.right - box.left);
  values.resize(w * static_cast<size_t>(box.bottom - box.top));
  for (int32_t row = box.top; row < box.bottom; ++row)
    std::memcpy(values.data() + (row - box.top) * w,
                pixels + static_cast<ptrdiff_t>(row) * stride + box.left, w * 4);
}

void copyIntoBox(uint32_t* pixels, int32_t stride, const GroupReplayCache::Box& box,
                 const std::vector<uint32_t>& values) {
  const size_t w = static_cast<size_t>(box.right - box.left);
  for (int32_t row = box.top; row < box.bottom; ++row)
    std::memcpy(pixels + static_cast<ptrdiff_t>(row) * stride + box.left,
                values.data() + (row - box.top) * w, w * 4);
}

}  // namespace

void FrameRenderer::finishGroup() {
  recording_ = false;
  Canvas& canvas = *canvas_;
  const std::span<const uint8_t> calls = recorded_;
  const uint64_t hash = GroupReplayCache::hashOf(calls);
  cairo_surface_flush(canvas.surface);
  auto* pixels = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(canvas.surface));
  const int32_t stride = cairo_image_surface_get_stride(canvas.surface) / 4;
  if (GroupReplayCache::Entry* entry = groups_->find(calls, hash)) {
    groups_->touch(*entry);
    if (boxHolds(pixels, stride, entry->box, entry->before)) {
      copyIntoBox(pixels, stride, entry->box, entry->after);
      cairo_surface_mark_dirty(canvas.surface);
      ++groups_->hits;
      return;
    }
    // Other pixels beneath: the same calls change the same box.
    copyFromBox(pixels, stride, entry->box, entry->before);
    drawRecorded();
    cairo_surface_flush(canvas.surface);
    copyFromBox(pixels, stride, entry->box, entry->after);
    return;
  }
  if (!groups_->recurring(hash)) return drawRecorded();

  // A first pass only measures where the group draws.
  measuring_ = true;
  learnt_[0] = learnt_[1] = std::numeric_limits<double>::infinity();
  learnt_[2] = learnt_[3] = -std::numeric_limits<double>::infinity();
  drawRecorded();
  measuring_ = false;
  // A group that leaves a path behind is not replayed: the path is not pixels.
  const bool leavesPath = !canvas.path.empty();
  canvas.path.clear();
  cairo_new_path(canvas.cr);
  if (leavesPath || !(learnt_[0] < learnt_[2]) || !(learnt_[1] < learnt_[3])) return drawRecorded();
  GroupReplayCache::Box box;
  box.left = toInt32(std::clamp(std::floor(learnt_[0]), 0.0, static_cast<double>(canvas.width)));
  box.top = toInt32(std::clamp(std::floor(learnt_[1]), 0.0, static_cast<double>(canvas.height)));
  box.right = toInt32(std::clamp(std::ceil(learnt_[2]), 0.0, static_cast<double>(canvas.width)));
  box.bottom = toInt32(std::clamp(std::ceil(learnt_[3]), 0.0, static_cast<double>(canvas.height)));
  // Comparing and copying a box costs a little per pixel: large ones are
  // cheaper to draw.
  if (box.area() <= 0 || box.area() * 4 > int64_t{canvas.width} * canvas.height)
    return drawRecorded();
  GroupReplayCache::Entry entry;
  entry.calls = recorded_;
  entry.hash = hash;
  entry.box = box;
  copyFromBox(pixels, stride, box, entry.before);
  drawRecorded();
  cairo_surface_flush(canvas.surface);
  copyFromBox(pixels, stride, box, entry.after);
  groups_->store(std::move(entry));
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
    unknown = unknown || std::isnan(p.x) || std::isnan(p.y);
    lowX = std::min<double>(lowX, p.x);
    highX = std::max<double>(highX, p.x);
    lowY = std::min<double>(lowY, p.y);
    highY = std::max<double>(highY, p.y);
  }
  if (unknown) lowX = highX = lowY = highY = 0;
  // Clamped as doubles before any conversion: the bounds may be huge or infinite.
  const double wp = parent.width, hp = parent.height;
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
    parent.save();
    return;
  }
  layer->state.matrix = m;
  layer->state.matrix.e -= static_cast<float>(deviceX);
  layer->state.matrix.f -= static_cast<float>(deviceY);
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

  if (entry.kind == 1 && heroMask_ != nullptr) {
    // The mask's position is on the scene surface, through every enclosing layer.
    int64_t sceneX = entry.deviceX, sceneY = entry.deviceY;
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
  cairo_matrix_init_translate(&offset, -entry.deviceX, -entry.deviceY);
  cairo_pattern_set_matrix(pattern, &offset);
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
  paintPath(parent.cr, pattern, parent.state.opacity);
  cairo_pattern_destroy(pattern);
}

double FrameRenderer::fillGradient(std::span<const double> stops, int32_t count, double x0,
                                   double y0, double x1, double y1, double radius) {
  if (!isGradientStopCount(count)) return count - 9.0;  // exact even for the lowest counts
  require(stops.size() >= static_cast<size_t>(count) * 5, "gradient stops out of range");
  if (!recording_) {
    executeGradient(stops, count, x0, y0, x1, y1, radius);
    return 0;
  }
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
    cairo_clip_extents(canvas.cr, &left, &top, &right, &bottom);
    grow(left - 1, top - 1, right + 1, bottom + 1);
    return;
  }

  cairo_pattern_t* pattern = radial ? cairo_pattern_create_radial(fx1, fy1, 0, fx0, fy0, r)
                                    : cairo_pattern_create_linear(fx0, fy0, fx1, fy1);
  // Offsets are clamped and never go back, so Cairo's sort keeps the given order.
  float previous = 0;
  for (int32_t i = 0; i < count; ++i) {
    const double* stop = &stops[static_cast<size_t>(i) * 5];
    const float offset = std::max(previous, clamped01(stop[0]));
    previous = offset;
    cairo_pattern_add_color_stop_rgba(pattern, offset, component(stop[1]), component(stop[2]),
                                      component(stop[3]), clamped01(stop[4]));
  }
  cairo_pattern_set_matrix(pattern, &toUser);
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);

  if (radial) {
    UserPath square;
    square.addRect(fx0 - r, fy0 - r, 2 * r, 2 * r);
    if (square.emit(canvas.cr, s.matrix)) paintPath(canvas.cr, pattern, s.opacity);
    cairo_new_path(canvas.cr);
  } else if (cairo_pattern_status(pattern) == CAIRO_STATUS_SUCCESS) {
    cairo_save(canvas.cr);
    cairo_set_source(canvas.cr, pattern);
    cairo_paint_with_alpha(canvas.cr, s.opacity);
    cairo_restore(canvas.cr);
  }
  cairo_pattern_destroy(pattern);
}

void FrameRenderer::drawImage(std::span<const uint8_t> pixels, int32_t width, int32_t height,
                              bool rgba, double x, double y, double w, double h) {
  if (width < 1 || height < 1 || width > kMaxImageSide || height > kMaxImageSide) return;
  if (!(w > 0) || !(h > 0)) return;
  const int64_t bytes = pixelBytes(width, height);
  require(static_cast<int64_t>(pixels.size()) >= bytes, "image pixels out of range");
  if (!recording_) return executeImage(pixels, width, height, rgba, x, y, w, h);
  const uint8_t tag = 'i', swapped = rgba ? 1 : 0;
  record(&tag, 1);
  record(&width, sizeof width);
  record(&height, sizeof height);
  record(&swapped, 1);
  for (const double v : {x, y, w, h}) record(&v, sizeof v);
  record(pixels.data(), static_cast<size_t>(bytes));
}

void FrameRenderer::executeImage(std::span<const uint8_t> pixels, int32_t width, int32_t height,
                                 bool rgba, double x, double y, double w, double h) {
  const int64_t bytes = pixelBytes(width, height);
  if (canvas_ == nullptr) return;
  Canvas& canvas = *canvas_;
  const State& s = canvas.state;
  canvas.path.clear();  // the image's rectangle replaces the pending path
  const float fx = toFloat(x), fy = toFloat(y), fw = toFloat(w), fh = toFloat(h);
  if (!(s.opacity > 0) || !std::isfinite(fx) || !std::isfinite(fy) || !std::isfinite(fw) ||
      !std::isfinite(fh))
    return;
  if (measuring_) {
    for (const Point& p : {s.matrix.map(fx, fy), s.matrix.map(fx + fw, fy),
                           s.matrix.map(fx, fy + fh), s.matrix.map(fx + fw, fy + fh)})
      grow(p.x - 2.0, p.y - 2.0, p.x + 2.0, p.y + 2.0);
    return;
  }

  if (compositeScaledImage(pixels.data(), width, height, rgba, fx, fy, fw, fh)) return;

  // Cairo reads whole 32-bit words: swapped or misaligned pixels go through scratch.
  const uint32_t* source = nullptr;
  const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  if (rgba) {
    scratch_.resize(count);
    const uint8_t* p = pixels.data();
    for (size_t i = 0; i < count; ++i, p += 4)
      scratch_[i] = static_cast<uint32_t>(p[2]) | static_cast<uint32_t>(p[1]) << 8 |
                    static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[3]) << 24;
    source = scratch_.data();
  } else if (reinterpret_cast<uintptr_t>(pixels.data()) % alignof(uint32_t) != 0) {
    scratch_.resize(count);
    std::memcpy(scratch_.data(), pixels.data(), static_cast<size_t>(bytes));
    source = scratch_.data();
  } else {
    source = reinterpret_cast<const uint32_t*>(pixels.data());
  }

  UserPath area;
  area.addRect(fx, fy, fw, fh);
  const cairo_matrix_t userToDevice = cairoMatrix(s.matrix);
  const double unitX = static_cast<double>(fw) / width, unitY = static_cast<double>(fh) / height;
  const int32_t tileW = width > kCairoMaxSide ? kImageTile : width;
  const int32_t tileH = height > kCairoMaxSide ? kImageTile : height;
  for (int32_t row = 0; row < height; row += tileH) {
    for (int32_t column = 0; column < width; column += tileW) {
      // Tile pixel (0, 0) lands at the user point of image pixel (column, row).
      cairo_matrix_t tileToUser;
      cairo_matrix_init(&tileToUser, unitX, 0, 0, -unitY, fx + column * unitX,
                        static_cast<double>(fy) + fh - row * unitY);
      cairo_matrix_t tileToDevice, toTile;
      cairo_matrix_multiply(&tileToDevice, &tileToUser, &userToDevice);
      if (!patternMatrix(tileToDevice, toTile)) return;
      cairo_surface_t* tile = cairo_image_surface_create_for_data(
          reinterpret_cast<unsigned char*>(
              const_cast<uint32_t*>(source + static_cast<int64_t>(row) * width + column)),
          CAIRO_FORMAT_ARGB32, std::min(tileW, width - column), std::min(tileH, height - row),
          width * 4);
      cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile);
      cairo_pattern_set_matrix(pattern, &toTile);
      cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
      // Outside its tile a pattern is transparent, so each tile may paint the
      // whole rectangle and no seam appears between tiles.
      cairo_pattern_set_extend(pattern, CAIRO_EXTEND_NONE);
      if (area.emit(canvas.cr, s.matrix)) paintPath(canvas.cr, pattern, s.opacity);
      cairo_new_path(canvas.cr);
      cairo_pattern_destroy(pattern);
      cairo_surface_finish(tile);
      cairo_surface_destroy(tile);
    }
  }
}

bool FrameRenderer::compositeScaledImage(const uint8_t* pixels, int32_t width, int32_t height,
                                         bool rgba, float x, float y, float w, float h) {
  Canvas& canvas = *canvas_;
  const State& s = canvas.state;
  if (images_ == nullptr || s.clipped || s.opacity < 1) return false;
  const Affine& m = s.matrix;
  if (m.b != 0 || m.c != 0) return false;
  // The device step of one image column and row, and the device point of the
  // image's top-left corner, as the general path computes them.
  const double stepX = static_cast<double>(w) / width * m.a;
  const double stepY = -(static_cast<double>(h) / height * m.d);
  const double cornerX = static_cast<double>(m.a) * x + m.e;
  const double cornerY = static_cast<double>(m.d) * (static_cast<double>(y) + h) + m.f;
  constexpr double kMaxCoordinate = 1 << 24;
  for (const double v : {stepX, stepY, cornerX, cornerY})
    if (!(std::abs(v) <= kMaxCoordinate) || v != std::floor(v)) return false;
  const int32_t kx = toInt32(stepX), ky = toInt32(stepY);
  if (!scaledImageFits(width, height, kx, ky)) return false;

  const std::span<const uint32_t> scaled = images_->scaled({pixels, width, height, rgba, kx, ky});
  const int32_t scaledW = width * std::abs(kx), scaledH = height * std::abs(ky);
  const int32_t left = toInt32(kx > 0 ? cornerX : cornerX + stepX * width);
  const int32_t top = toInt32(ky > 0 ? cornerY : cornerY + stepY * height);
  cairo_surface_flush(canvas.surface);
  pixman_image_t* target = pixman_image_create_bits(
      PIXMAN_a8r8g8b8, canvas.width, canvas.height,
      reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(canvas.surface)),
      cairo_image_surface_get_stride(canvas.surface));
  pixman_image_t* source = pixman_image_create_bits(
      PIXMAN_a8r8g8b8, scaledW, scaledH, const_cast<uint32_t*>(scaled.data()), scaledW * 4);
  if (target != nullptr && source != nullptr)
    pixman_image_composite32(PIXMAN_OP_OVER, source, nullptr, target, 0, 0, 0, 0, left, top,
                             scaledW, scaledH);
  if (source != nullptr) pixman_image_unref(source);
  if (target != nullptr) pixman_image_unref(target);
  cairo_surface_mark_dirty(canvas.surface);
  return true;
}

double FrameRenderer::drawText(std::string_view utf8, double x, double y, double size,
                               uint32_t colour, bool bold, int32_t alignment, double maxWidth) {
  // Text is measured as it is drawn: a group holding text is drawn at once.
  releaseGroup();
  const UiFonts& fonts = uiFonts();
  const UiFont* face = bold ? fonts.bold : fonts.regular;
  bool covered = face != nullptr;
  if (covered && !forEachCodePoint(utf8, [&](uint32_t cp) { covered = covered && fontCovers(cp); }))
    covered = false;
  if (!covered) return drawFallbackText(*this, utf8, x, y, size, colour, bold, alignment, maxWidth);
  return drawTextWithFace(*face, utf8, x, y, size, colour, alignment, maxWidth);
}

float FrameRenderer::drawTextWithFace(const UiFont& face, std::string_view utf8, double x, double y,
                                      double size, uint32_t colour, int32_t alignment,
                                      double maxWidth) {
  releaseGroup();
  const float fontSize = toFloat(size);
  // Text paints its glyphs as a fill, which replaces the pending path; so
  // does measuring.
  if (canvas_ != nullptr) canvas_->path.clear();
  if (canvas_ == nullptr || alignment == kTextMeasureOnly)
    return toFloat(face.advance(utf8, fontSize));
  Canvas& canvas = *canvas_;
  double advance = 0;
  const std::vector<GlyphSegment> glyphs = face.outline(utf8, fontSize, &advance);
  const float width = toFloat(advance);
  if (!(width > 0)) return width;

  const float limit = toFloat(maxWidth);
  const float k = limit > 0 && limit < width ? limit / width : 1.f;
  const float drawn = width * k;
  const float left = alignedLeft(toFloat(x), drawn, alignment);
  const float baseline = toFloat(y) - 0.38f * fontSize;
  // Glyphs come y down from the baseline; the canvas is y up.
  auto px = [&](double gx) { return left + k * static_cast<float>(gx); };
  auto py = [&](double gy) { return baseline - static_cast<float>(gy); };
  for (const GlyphSegment& g : glyphs) {
    switch (g.kind) {
      case GlyphSegment::Kind::move:
        canvas.path.moveTo(px(g.x), py(g.y));
        break;
      case GlyphSegment::Kind::line:
        canvas.path.lineTo(px(g.x), py(g.y));
        break;
      case GlyphSegment::Kind::cubic:
        canvas.path.cubicTo(px(g.x1), py(g.y1), px(g.x2), py(g.y2), px(g.x), py(g.y));
        break;
      case GlyphSegment::Kind::close:
        canvas.path.close();
        break;
    }
  }
  drawOp(static_cast<int32_t>(DrawOp::fill), ((colour >> 16) & 255) / 255.0,
         ((colour >> 8) & 255) / 255.0, (colour & 255) / 255.0, 1.0, 0, 0);
  return width;
}

float FrameRenderer::verticalScale() const {
  require(!recording_, "the state is not current while a group is held back");
  if (canvas_ == nullptr) return 0.f;
  return std::abs(canvas_->state.matrix.d);
}

}  // namespace brisvale
