#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/draw/color.h"
#include "core/draw/draw_op.h"
#include "core/draw/geometry.h"
#include "core/draw/gradient.h"
#include "core/draw/host.h"
#include "core/draw/image.h"
#include "core/draw/path.h"

namespace brisvale {

class CGContext;
struct TextRecord;
double drawUTF8Text(CGContext& context, std::span<const uint8_t> utf8, const TextRecord& record);

// The drawing context of one render call. The host keeps the transform,
// opacity, line style, clip, current path and offscreen layers; the context
// mirrors only the fill and stroke colours, which travel with every fill and
// stroke, and saves them in step with the host's own state stack.
//
// A path is built on the host (direct path operations, addPath, or both) and
// consumed by exactly one fillPath, strokePath, fillStrokePath or clip, with no
// image, text or radial gradient in between: those discard a pending path.
class CGContext {
 public:
  enum class Interpolation { none };

  struct State {
    CGColor fill;
    CGColor stroke;

    friend bool operator==(const State&, const State&) = default;
  };

  // A context for a render of width x height user units.
  CGContext(Host& host, double width, double height);
  CGContext(const CGContext&) = delete;
  CGContext& operator=(const CGContext&) = delete;

  // Kept for callers that set it; never consulted.
  Interpolation interpolationQuality = Interpolation::none;
  // (0, 0, width, height) of the render, for culling. Neither clipping nor
  // transforms change it: it is not a true clip bound.
  const CGRect boundingBoxOfClipPath;
  // The current colours, both opaque black at first.
  State state;

  // Saves the colours here and the canvas state on the host.
  void saveGState();
  // Brings back the colours and the host state of the matching save; fatal
  // with nothing saved.
  void restoreGState();
  // The colour states saved and not yet restored, oldest first.
  const std::vector<State>& saved() const { return saved_; }

  void setFillColor(CGColor color) { state.fill = color; }
  void setStrokeColor(CGColor color) { state.stroke = color; }

  void translateBy(double x, double y);
  // Radians; positive turns from +x towards +y.
  void rotate(double angle);
  void scaleBy(double x, double y);
  // The host clamps it to 0 to 1 and multiplies every later paint by it
  // until the matching restore.
  void setAlpha(double alpha);
  void setLineWidth(double width);
  void setRoundCap();
  void setRoundJoin();

  // Discards the host's current path.
  void beginPath();
  void move(CGPoint point);
  void addQuadCurve(CGPoint control, CGPoint end);
  void closePath();
  void addRect(CGRect rect);
  void addEllipse(CGRect rect);
  // Sends the path's parts in order. The host's path is not cleared first, so
  // consecutive calls and direct operations build one path.
  void addPath(const CGMutablePath& path);

  // Fills the current path in the fill colour and consumes it.
  void fillPath();
  // Strokes the current path in the stroke colour and consumes it.
  void strokePath();
  // The one way to fill and stroke the same path.
  void fillStrokePath();
  // Intersects the host's clip with the current path and consumes it.
  void clip();

  // An offscreen layer over `rect`; kind 1 is the hero's layer, 0 a plain group.
  void beginLayer(CGRect rect, int32_t kind);
  void endLayer();

  // A four-pointed star with concave sides and tips on the axes at `radius`,
  // filled in the fill colour.
  void fillSparkle(double radius);

  // Paints the whole current clip from start to end; callers clip first.
  void drawLinearGradient(const CGGradient& gradient, CGPoint start, CGPoint end);
  // Paints the square around the end circle, focused on the start centre;
  // nothing unless endRadius > 0. The start radius is not used.
  void drawRadialGradient(const CGGradient& gradient, CGPoint startCenter, double startRadius,
                          CGPoint endCenter, double endRadius);

  // Stretches the whole image over `rect`, its top row along the top edge.
  void drawImage(const CGImage& image, CGRect rect);

  // Sends one canvas operation unchanged, for the operations that have no
  // helper here. Saving and restoring must go through saveGState and
  // restoreGState so the colour stack stays in step: those codes are fatal.
  void drawOp(DrawOp op, double a = 0, double b = 0, double c = 0, double d = 0, double e = 0,
              double f = 0);

 private:
  friend double drawUTF8Text(CGContext& context, std::span<const uint8_t> utf8,
                             const TextRecord& record);

  void send(DrawOp op, double a = 0, double b = 0, double c = 0, double d = 0, double e = 0,
            double f = 0);
  void paint(DrawOp op, const CGColor& color);

  Host& host_;
  std::vector<State> saved_;
};

}  // namespace brisvale
