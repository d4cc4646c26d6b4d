#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "host/canvas/pixel_surface.h"

namespace brisvale {

namespace frame_canvas {
struct Canvas;
}
class GroupReplayCache;
class ScaledImageCache;
class UiFont;

// The stop counts a gradient is drawn with; any other count draws nothing and
// is answered with count - 9.
constexpr bool isGradientStopCount(int32_t count) { return count >= 2 && count <= 8; }

// Executes the core's drawing calls of one render into a pixel surface, with
// Cairo as scan converter and compositor. The canvas state (transform,
// opacity, line style, dash) and the path in user units are kept here; Cairo
// keeps only the clip. User space starts with y up: a point (u, v) lands on
// column scale x u and row height - scale x v.
class FrameRenderer {
 public:
  // Draws into `surface` at `scale` device pixels a unit. A hero mask target,
  // when given, is marked not valid until a hero layer writes it. With an
  // image cache, images on whole pixels at a whole-pixel scale are composited
  // straight from their enlargement; with a group cache, an outermost group
  // of calls that drew the same over the same pixels before is copied. Both
  // give the same pixels, faster.
  FrameRenderer(PixelSurface& surface, double scale, PixelSurface* heroMask,
                ScaledImageCache* images = nullptr, GroupReplayCache* groups = nullptr);
  // Ends every layer still open, innermost first, so that it still reaches the
  // surface and still yields the hero mask.
  ~FrameRenderer();
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  // One canvas operation (codes 0 to 24; others are ignored).
  void drawOp(int32_t code, double a, double b, double c, double d, double e, double f);
  // Opens an offscreen layer over the user rectangle, clamped to the current
  // canvas and at least 1 x 1 pixels; kind 1 is the hero's layer.
  void beginLayer(double x, double y, double w, double h, int32_t kind);
  // Composites the innermost layer onto the canvas beneath it; nothing without one.
  void endLayer();
  // `stops` holds five doubles a stop (offset, red, green, blue, alpha).
  // Returns 0 when drawn, count - 9 and nothing drawn for a count outside 2 to 8.
  double fillGradient(std::span<const double> stops, int32_t count, double x0, double y0, double x1,
                      double y1, double radius);
  // Stretches width x height premultiplied pixels (BGRA, or RGBA when `rgba`)
  // over the user rectangle, top row at its top edge, sampled nearest-neighbour.
  // Sides outside 1 to 32,768 or a destination that is not positive draw nothing.
  void drawImage(std::span<const uint8_t> pixels, int32_t width, int32_t height, bool rgba,
                 double x, double y, double w, double h);
  // Draws UTF-8 text (alignment 25 only measures; 26 centre, 27 left, 28
  // right, others left) with its line's middle at y, squeezed to a positive
  // maxWidth narrower than the text, in the embedded face when it covers every
  // character, else through the platform's fallback. Returns the natural width.
  double drawText(std::string_view utf8, double x, double y, double size, uint32_t colour,
                  bool bold, int32_t alignment, double maxWidth);
  // drawText's embedded path with a given face, which is not checked for coverage.
  float drawTextWithFace(const UiFont& face, std::string_view utf8, double x, double y, double size,
                         uint32_t colour, int32_t alignment, double maxWidth);
  // The absolute vertical scale of the current transform (device pixels per
  // user unit); 0 when nothing can be drawn.
  float verticalScale() const;

 private:
  using Canvas = frame_canvas::Canvas;
  struct LayerEntry {
    std::unique_ptr<Canvas> parent;  // null for an entry that only saved the state
    int32_t deviceX = 0;
    int32_t deviceY = 0;
    int32_t kind = 0;
  };

  void executeOp(int32_t code, double a, double b, double c, double d, double e, double f);
  void executeGradient(std::span<const double> stops, int32_t count, double x0, double y0,
                       double x1, double y1, double radius);
  void executeImage(std::span<const uint8_t> pixels, int32_t width, int32_t height, bool rgba,
                    double x, double y, double w, double h);
  // The group cache: calls of an outermost group are held back until its
  // restore, then copied or drawn.
  bool startsGroup(int32_t code) const;
  void startGroup();
  void record(const void* bytes, size_t count);
  void finishGroup();
  // Draws the calls held back so far and stops holding them back.
  void releaseGroup();
  void drawRecorded();
  // While measuring, widens the box of pixels the group may change.
  void grow(double left, double top, double right, double bottom);

  // drawImage's fast path; false when the image must go through Cairo.
  bool compositeScaledImage(const uint8_t* pixels, int32_t width, int32_t height, bool rgba,
                            float x, float y, float w, float h);

  std::vector<LayerEntry> layers_;
  std::vector<uint32_t> scratch_;
  std::unique_ptr<Canvas> canvas_;  // the innermost open layer, else the surface
  PixelSurface* heroMask_ = nullptr;
  ScaledImageCache* images_ = nullptr;
  GroupReplayCache* groups_ = nullptr;
  bool recording_ = false;
  int32_t recordedDepth_ = 0;
  size_t recordedStart_ = 0;  // where the calls begin, after the starting state
  std::vector<uint8_t> recorded_;
  bool measuring_ = false;  // the calls only widen learnt_, drawing nothing
  double learnt_[4] = {};   // left, top, right, bottom
};

}  // namespace brisvale
