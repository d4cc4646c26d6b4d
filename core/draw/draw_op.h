#pragma once

#include <cstdint>

namespace brisvale {

// The canvas operation codes of Host::drawOp, with their operands a to f.
enum class DrawOp : int32_t {
  saveState = 0,      // push transform, opacity, line style and clip
  restoreState = 1,   // pop them
  translate = 2,      // by (a, b)
  rotate = 3,         // by a radians, from +x towards +y
  scale = 4,          // by (a, b); a negative factor mirrors
  opacity = 5,        // a, clamped to 0 to 1 by the host
  lineWidth = 6,      // a
  roundCap = 7,       // round line caps until restored
  roundJoin = 8,      // round line joins until restored
  dash = 9,           // offset a, pattern (b, c) when b > 0, else solid
  newPath = 10,       // discard the current path
  moveTo = 11,        // (a, b)
  lineTo = 12,        // (a, b)
  quadTo = 13,        // control (a, b), end (c, d)
  cubicTo = 14,       // controls (a, b) and (c, d), end (e, f)
  closePath = 15,     //
  rect = 16,          // x a, y b, width c, height d
  ellipse = 17,       // inscribed in the rectangle (a, b, c, d)
  roundedRect = 18,   // rectangle (a, b, c, d), corner radii e and f
  fill = 19,          // colour (a, b, c), alpha d; consumes the path
  stroke = 20,        // colour (a, b, c), alpha d; consumes the path
  fillPreserve = 21,  // as fill, keeping the path
  clip = 22,          // intersect the clip with the path; consumes it
  beginLayer = 23,    // offscreen layer over (a, b, c, d) of kind e
  endLayer = 24,      // composite the innermost layer
};

}  // namespace brisvale
