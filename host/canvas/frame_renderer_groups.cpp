// FrameRenderer's group replay: the calls of an outermost group are held back
// until its restore, then copied from the cache or drawn.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "core/support/checked.h"
#include "host/canvas/frame_canvas.h"
#include "host/canvas/frame_renderer.h"
#include "host/canvas/group_replay_cache.h"

namespace brisvale {

using frame_canvas::State;

bool FrameRenderer::startsGroup(int32_t code) const {
  // A clip, a pending path or an enclosing save is not written into the key, so a group that has
  // one is not held back; nor is a group inside a layer.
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
  // Two sizes, eleven floats and two enums make 60 bytes; they belong to the key but are skipped
  // when the calls are replayed.
  recordedStart_ = recorded_.size();
}

void FrameRenderer::record(const void* bytes, size_t count) {
  // Values go in as raw bytes with no padding, so equal calls give equal bytes; drawRecorded must
  // read them back in the order they were written.
  const auto* p = static_cast<const uint8_t*>(bytes);
  recorded_.insert(recorded_.end(), p, p + count);
}

void FrameRenderer::releaseGroup() {
  if (!recording_) return;
  // Nothing is looked up or stored here. The replay leaves the group's saves open on the canvas,
  // so startsGroup refuses until they are restored.
  recording_ = false;
  drawRecorded();
}

void FrameRenderer::drawRecorded() {
  const uint8_t* p = recorded_.data() + recordedStart_;
  const uint8_t* const end = recorded_.data() + recorded_.size();
  // Copied out with memcpy since a value can start at any offset: an 'o' record is 1 + 4 + 48 = 53
  // bytes long.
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
      // An image record: code is its width, followed by height, byte order flag, rectangle and the
      // pixels themselves.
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
  // finishGroup starts the box inside out, so the first call sets all four sides.
  learnt_[0] = std::min(learnt_[0], left);
  learnt_[1] = std::min(learnt_[1], top);
  learnt_[2] = std::max(learnt_[2], right);
  learnt_[3] = std::max(learnt_[3], bottom);
}

namespace {

bool boxHolds(const uint32_t* pixels, int32_t stride, const GroupReplayCache::Box& box,
              const std::vector<uint32_t>& values) {
  const size_t w = static_cast<size_t>(box.right - box.left);
  // Stored rows are packed without a stride: with left 10, right 14 and top 20, row 21 starts at
  // value 4.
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
  // Reading the pixels directly needs Cairo's pending drawing to be in memory first.
  cairo_surface_flush(canvas.surface);
  auto* pixels = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(canvas.surface));
  const int32_t stride = cairo_image_surface_get_stride(canvas.surface) / 4;
  if (GroupReplayCache::Entry* entry = groups_->find(calls, hash)) {
    groups_->touch(*entry);
    // Antialiased or translucent drawing depends on what lies beneath as well as on the calls, so
    // the old pixels must match before the result is copied.
    if (boxHolds(pixels, stride, entry->box, entry->before)) {
      copyIntoBox(pixels, stride, entry->box, entry->after);
      // Cairo has to be told that the pixels changed without it.
      cairo_surface_mark_dirty(canvas.surface);
      ++groups_->hits;
      return;
    }
    // Other pixels beneath: the same calls change the same box.
    copyFromBox(pixels, stride, entry->box, entry->before);
    // The entry now takes this background and its result, so the next frame over the same pixels
    // can copy.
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
  // State calls run for real in this pass; the saves and restores balance, so the state is back at
  // its start for the pass that draws.
  drawRecorded();
  measuring_ = false;
  // A group that leaves a path behind is not replayed: the path is not pixels.
  const bool leavesPath = !canvas.path.empty();
  canvas.path.clear();
  cairo_new_path(canvas.cr);
  // With nothing measured the sides are still infinite and fail these tests.
  if (leavesPath || !(learnt_[0] < learnt_[2]) || !(learnt_[1] < learnt_[3])) return drawRecorded();
  GroupReplayCache::Box box;
  // Rounded outward and cut to the canvas: on a width of 100, -3.2 to 20.1 becomes 0 to 21.
  box.left = toInt32(std::clamp(std::floor(learnt_[0]), 0.0, static_cast<double>(canvas.width)));
  box.top = toInt32(std::clamp(std::floor(learnt_[1]), 0.0, static_cast<double>(canvas.height)));
  box.right = toInt32(std::clamp(std::ceil(learnt_[2]), 0.0, static_cast<double>(canvas.width)));
  box.bottom = toInt32(std::clamp(std::ceil(learnt_[3]), 0.0, static_cast<double>(canvas.height)));
  // Comparing and copying a box costs a little per pixel: large ones are
  // cheaper to draw.
  if (box.area() <= 0 || box.area() * 4 > int64_t{canvas.width} * canvas.height)
    return drawRecorded();
  // A box that gets here covers at most a quarter of the canvas: 30,000 pixels of 400 x 300.
  GroupReplayCache::Entry entry;
  entry.calls = recorded_;
  entry.hash = hash;
  entry.box = box;
  // Must come before the drawing: measuring changed no pixels, so this is still the group's
  // background.
  copyFromBox(pixels, stride, box, entry.before);
  drawRecorded();
  cairo_surface_flush(canvas.surface);
  copyFromBox(pixels, stride, box, entry.after);
  groups_->store(std::move(entry));
}

}  // namespace brisvale
