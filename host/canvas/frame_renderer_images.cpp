// FrameRenderer's images: drawn through Cairo, in tiles when too large for
// it, or composited straight from their enlargement.
#include <cairo.h>
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/support/checked.h"
#include "core/support/fatal.h"
#include "host/canvas/affine.h"
#include "host/canvas/frame_canvas.h"
#include "host/canvas/frame_renderer.h"
#include "host/canvas/scaled_image_cache.h"
#include "host/canvas/user_path.h"

namespace brisvale {

using frame_canvas::cairoMatrix;
using frame_canvas::kCairoMaxSide;
using frame_canvas::paintPath;
using frame_canvas::patternMatrix;
using frame_canvas::State;

namespace {

// The bound itself is accepted. An image of 32768 by 32768 has 2^30 pixels and 2^32 bytes, more
// than int32_t holds, so byte counts here are int64_t.
constexpr int32_t kMaxImageSide = 32768;
// Images with a side above kCairoMaxSide are drawn in tiles of this side.
constexpr int32_t kImageTile = 16384;

}  // namespace

// Checks what does not depend on the canvas, then either draws at once or, while recording_ is
// set, stores the call unpadded as tag, width, height, channel order, four doubles and pixels. A
// reader of the record must take them in that order.
void FrameRenderer::drawImage(std::span<const uint8_t> pixels, int32_t width, int32_t height,
                              bool rgba, double x, double y, double w, double h) {
  if (width < 1 || height < 1 || width > kMaxImageSide || height > kMaxImageSide) return;
  // Negated so that NaN is refused too, since NaN > 0 is false.
  if (!(w > 0) || !(h > 0)) return;
  const int64_t bytes = pixelBytes(width, height);
  // Drawing and recording both read exactly this many bytes without a further check, so a short
  // span has to stop here. A longer one is allowed and its surplus ignored.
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

// Tries the direct composite first and falls back to Cairo. The path is emptied before the opacity
// and finiteness checks, so an image that turns out invisible still drops it.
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
  // A measuring pass only reports the area. An affine map keeps the rectangle within its four
  // mapped corners, widened here by 2 pixels.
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
    // Bytes R, G, B, A become the word 0xAARRGGBB: 255, 0, 0, 255 gives 0xFFFF0000. Alpha is not
    // multiplied in, so colours must arrive premultiplied, as CAIRO_FORMAT_ARGB32 expects.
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
      // The y scale is negative because image rows run down while user y runs up. With fy 0, fh 4
      // and 2 rows, unitY is 2, so row 0 starts at user y 4 and row 1 at 2.
      cairo_matrix_init(&tileToUser, unitX, 0, 0, -unitY, fx + column * unitX,
                        static_cast<double>(fy) + fh - row * unitY);
      cairo_matrix_t tileToDevice, toTile;
      cairo_matrix_multiply(&tileToDevice, &tileToUser, &userToDevice);
      // Cairo's pattern matrix maps from the target to the pattern, hence toTile. At this point
      // the tile's surface and pattern do not exist yet, so returning leaves nothing to free.
      if (!patternMatrix(tileToDevice, toTile)) return;
      // The tile is a window onto the whole image: it starts at its own first pixel but keeps the
      // image's stride, and the last tile of a row or column takes what remains.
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
      // Finishing makes Cairo let go of the pixels, which belong to the caller or to scratch_,
      // even if something still holds a reference to the surface.
      cairo_surface_finish(tile);
      cairo_surface_destroy(tile);
    }
  }
}

// Returns false before touching the canvas when the image does not qualify, so executeImage can go
// on to Cairo.
bool FrameRenderer::compositeScaledImage(const uint8_t* pixels, int32_t width, int32_t height,
                                         bool rgba, float x, float y, float w, float h) {
  Canvas& canvas = *canvas_;
  const State& s = canvas.state;
  // Pixman writes straight into the surface's memory, past Cairo's clip and with no opacity
  // factor, so either one rules this path out.
  if (images_ == nullptr || s.clipped || s.opacity < 1) return false;
  const Affine& m = s.matrix;
  if (m.b != 0 || m.c != 0) return false;
  // The device step of one image column and row, and the device point of the
  // image's top-left corner, as the general path computes them.
  const double stepX = static_cast<double>(w) / width * m.a;
  // With h 60, 30 rows and m.d -1 this is 2: each image row is 2 device pixels tall, going down.
  const double stepY = -(static_cast<double>(h) / height * m.d);
  const double cornerX = static_cast<double>(m.a) * x + m.e;
  const double cornerY = static_cast<double>(m.d) * (static_cast<double>(y) + h) + m.f;
  constexpr double kMaxCoordinate = 1 << 24;
  // The negated comparison also refuses NaN, and the bound keeps the values within int32_t. A
  // 40-pixel image drawn 70 wide at scale 1 steps by 1.75 and is left to Cairo.
  for (const double v : {stepX, stepY, cornerX, cornerY})
    if (!(std::abs(v) <= kMaxCoordinate) || v != std::floor(v)) return false;
  const int32_t kx = toInt32(stepX), ky = toInt32(stepY);
  if (!scaledImageFits(width, height, kx, ky)) return false;

  // The signs of kx and ky go to the cache as well, because the composite below copies the pixels
  // as they come and cannot mirror them.
  const std::span<const uint32_t> scaled = images_->scaled({pixels, width, height, rgba, kx, ky});
  const int32_t scaledW = width * std::abs(kx), scaledH = height * std::abs(ky);
  // With a negative step the corner is the right-hand edge. For cornerX 80, stepX -2 and width 40
  // the left edge is 80 - 80 = 0.
  const int32_t left = toInt32(kx > 0 ? cornerX : cornerX + stepX * width);
  const int32_t top = toInt32(ky > 0 ? cornerY : cornerY + stepY * height);
  // Cairo must complete pending drawing before its memory is changed from outside, and must be
  // told afterwards by the mark_dirty call, or it may work from stale contents.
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

}  // namespace brisvale
