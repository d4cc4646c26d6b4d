/*
 * Draws card shapes by setting colours, adding a path and painting it on the caller's CGContext.
 * The cross, the star and the card background save the graphics state and restore it when done, so
 * their shift, line settings and colours do not reach later drawing; the plain fills leave their
 * fill colour set in the context.
 */
#include "core/controller/card_drawing.h"

#include "core/draw/path.h"

namespace brisvale {

void drawCloseCross(CGContext& context, CGRect rect, uint32_t color) {
  context.saveGState();
  context.translateBy(rect.x + rect.width / 2, rect.y + rect.height / 2);
  context.setStrokeColor(CGColor::fromHex(color));
  context.setLineWidth(1.6);
  context.setRoundCap();
  // The arms reach 4.5 units each way from the centre whatever the size of rect; for a 32 by 32
  // rect at (280, 145) the origin is now (296, 161).
  context.move({-4.5, 4.5});
  context.drawOp(DrawOp::lineTo, 4.5, -4.5);
  context.move({-4.5, -4.5});
  context.drawOp(DrawOp::lineTo, 4.5, 4.5);
  context.strokePath();
  context.restoreGState();
}

void fillRoundedRect(CGContext& context, CGRect rect, double radius, CGColor color) {
  context.setFillColor(color);
  context.addPath(CGMutablePath::roundedRect(rect, radius, radius));
  context.fillPath();
}

void fillRect(CGContext& context, CGRect rect, CGColor color) {
  context.setFillColor(color);
  context.addRect(rect);
  context.fillPath();
}

void fillEllipse(CGContext& context, CGRect rect, CGColor color) {
  context.setFillColor(color);
  context.addEllipse(rect);
  context.fillPath();
}

void fillStar(CGContext& context, double x, double y, double radius, CGColor color) {
  context.saveGState();
  context.translateBy(x, y);
  context.setFillColor(color);
  context.fillSparkle(radius);
  context.restoreGState();
}

void drawCardBackground(CGContext& context, CGRect rect, double radius, uint32_t fill,
                        uint32_t border, double width) {
  context.saveGState();
  context.setLineWidth(width);
  context.setFillColor(CGColor::fromHex(fill));
  context.setStrokeColor(CGColor::fromHex(border));
  context.addPath(CGMutablePath::roundedRect(rect, radius, radius));
  context.fillStrokePath();
  context.restoreGState();
}

}  // namespace brisvale
