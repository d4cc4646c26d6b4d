/*
 * Turns drawing calls into calls on the host, made at once and in order, with no path or transform
 * kept here. State, path and paint operations go through send, which converts the operation to its
 * integer code; gradients and images use host calls of their own. Colours stay in the local state
 * until a paint carries them out as operands, so saving and restoring must move the local stack
 * and the host's stack together.
 */
#include "core/draw/context.h"

#include <cmath>
#include <numbers>

#include "core/support/fatal.h"

namespace brisvale {

// Only a reference to the host is kept, so the host must outlive the context. Nothing is sent
// here.
CGContext::CGContext(Host& host, double width, double height)
    : boundingBoxOfClipPath{0, 0, width, height},
      state{CGColor{0, 0, 0, 1}, CGColor{0, 0, 0, 1}},
      host_(host) {}

void CGContext::send(DrawOp op, double a, double b, double c, double d, double e, double f) {
  host_.drawOp(static_cast<int32_t>(op), a, b, c, d, e, f);
}

void CGContext::paint(DrawOp op, const CGColor& color) {
  send(op, color.srgbRed, color.green, color.blue, color.alpha);
}

void CGContext::saveGState() {
  saved_.push_back(state);
  send(DrawOp::saveState);
}

void CGContext::restoreGState() {
  // This must come first: back and pop_back are undefined on an empty vector, and the host must
  // not be asked for a restore that has no matching save.
  require(!saved_.empty(), "restoreGState with nothing saved");
  state = saved_.back();
  saved_.pop_back();
  send(DrawOp::restoreState);
}

void CGContext::translateBy(double x, double y) { send(DrawOp::translate, x, y); }
void CGContext::rotate(double angle) { send(DrawOp::rotate, angle); }
void CGContext::scaleBy(double x, double y) { send(DrawOp::scale, x, y); }
void CGContext::setAlpha(double alpha) { send(DrawOp::opacity, alpha); }
void CGContext::setLineWidth(double width) { send(DrawOp::lineWidth, width); }
void CGContext::setRoundCap() { send(DrawOp::roundCap); }
void CGContext::setRoundJoin() { send(DrawOp::roundJoin); }

void CGContext::beginPath() { send(DrawOp::newPath); }
void CGContext::move(CGPoint point) { send(DrawOp::moveTo, point.x, point.y); }

void CGContext::addQuadCurve(CGPoint control, CGPoint end) {
  send(DrawOp::quadTo, control.x, control.y, end.x, end.y);
}

void CGContext::closePath() { send(DrawOp::closePath); }

void CGContext::addRect(CGRect rect) {
  send(DrawOp::rect, rect.x, rect.y, rect.width, rect.height);
}

void CGContext::addEllipse(CGRect rect) {
  send(DrawOp::ellipse, rect.x, rect.y, rect.width, rect.height);
}

void CGContext::addPath(const CGMutablePath& path) {
  for (const CGMutablePath::Part& part : path.parts())
    send(part.op, part.a, part.b, part.c, part.d, part.e, part.f);
}

void CGContext::fillPath() { paint(DrawOp::fill, state.fill); }
void CGContext::strokePath() { paint(DrawOp::stroke, state.stroke); }

void CGContext::fillStrokePath() {
  // The preserving fill has to come first, because the stroke consumes the path.
  paint(DrawOp::fillPreserve, state.fill);
  strokePath();
}

void CGContext::clip() { send(DrawOp::clip); }

void CGContext::beginLayer(CGRect rect, int32_t kind) {
  send(DrawOp::beginLayer, rect.x, rect.y, rect.width, rect.height, kind);
}

void CGContext::endLayer() { send(DrawOp::endLayer); }

void CGContext::fillSparkle(double radius) {
  // No new path is begun, so anything pending on the host would be filled along with the star.
  move({0, radius});
  // Each curve has its control point at the centre, which bends the sides inwards. For radius 4
  // the ends run (4, 0), (0, -4), (-4, 0) and (0, 4), up to rounding, so the outline returns to
  // its start without a closePath.
  for (int k = 1; k <= 4; ++k) {
    const double angle = k * std::numbers::pi / 2;
    addQuadCurve({0, 0}, {radius * std::sin(angle), radius * std::cos(angle)});
  }
  fillPath();
}

void CGContext::drawLinearGradient(const CGGradient& gradient, CGPoint start, CGPoint end) {
  // The final 0 is the radius; drawRadialGradient passes only values above 0, so the host can tell
  // the two kinds apart.
  host_.gradient(gradient.stops, gradient.stopCount(), start.x, start.y, end.x, end.y, 0);
}

void CGContext::drawRadialGradient(const CGGradient& gradient, CGPoint startCenter,
                                   double /*startRadius*/, CGPoint endCenter, double endRadius) {
  // Written so that a NaN radius draws nothing too.
  if (!(endRadius > 0)) return;
  // The end centre goes first and the start centre second, the reverse of the parameter order.
  host_.gradient(gradient.stops, gradient.stopCount(), endCenter.x, endCenter.y, startCenter.x,
                 startCenter.y, endRadius);
}

void CGContext::drawImage(const CGImage& image, CGRect rect) {
  host_.image(image.data(), image.width, image.height, image.rgba, rect.x, rect.y, rect.width,
              rect.height);
}

void CGContext::drawOp(DrawOp op, double a, double b, double c, double d, double e, double f) {
  // A raw save or restore would move the host's stack but not saved_, and later restores would
  // then bring back the wrong colours.
  require(op != DrawOp::saveState && op != DrawOp::restoreState,
          "save and restore must go through saveGState and restoreGState");
  send(op, a, b, c, d, e, f);
}

}  // namespace brisvale
