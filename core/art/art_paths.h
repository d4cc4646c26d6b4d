#pragma once

#include <string_view>

#include "core/draw/path.h"

namespace brisvale::FaunaArt {

// An ellipse path given by its bounding rectangle (x, y, width, height).
CGMutablePath boxEllipse(double x, double y, double width, double height);
// An ellipse path given by its centre and radii.
CGMutablePath centreEllipse(double cx, double cy, double rx, double ry);

// Appends the art's four-point star of radius r centred at (x, y): tips r above
// and below, 0.88 r to the sides, curves pulled in to 0.24 r.
void addStar(CGMutablePath& path, double x, double y, double r);
// A path holding only that star.
CGMutablePath star(double x, double y, double r);

// A path from outline text: "M x,y", "L x,y", "Q cx,cy x,y", "C ax,ay bx,by x,y"
// and "Z", numbers separated by commas or spaces. For the art's constant outlines only: malformed
// text is a programming error and fatal.
CGMutablePath parsePath(std::string_view text);

}  // namespace brisvale::FaunaArt
