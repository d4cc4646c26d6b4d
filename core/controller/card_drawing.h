#pragma once

#include <cstdint>

#include "core/draw/context.h"

namespace brisvale {

// Strokes the close "x" of a card centred in `rect` in the colour 0xRRGGBB.
void drawCloseCross(CGContext& context, CGRect rect, uint32_t color);

// Fills a rectangle with equal corner radii in `color`.
void fillRoundedRect(CGContext& context, CGRect rect, double radius, CGColor color);

// Fills a plain rectangle in `color`.
void fillRect(CGContext& context, CGRect rect, CGColor color);

// Fills the ellipse inscribed in `rect` in `color`.
void fillEllipse(CGContext& context, CGRect rect, CGColor color);

// A four-point star of `radius` centred on (x, y) in `color`.
void fillStar(CGContext& context, double x, double y, double radius, CGColor color);

// The rounded background of a card: `rect` filled, then outlined at `width`.
void drawCardBackground(CGContext& context, CGRect rect, double radius, uint32_t fill,
                        uint32_t border, double width);

}  // namespace brisvale
