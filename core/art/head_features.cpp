/*
 * Draws the single horns, ears and antlers that the head is put together from. Each function
 * paints one piece around an origin at its root and knows nothing of its place; the head code
 * opens a moved, turned and scaled frame first, and reuses the same drawing, often mirrored, for
 * the far side. Only the dragon's horn and ear change shape with the growth stage. Within a piece,
 * the base shape comes first and its inner parts and shine lie on top.
 */
#include "core/art/art_paths.h"
#include "core/art/head.h"
#include "core/art/paint.h"

namespace brisvale::FaunaArt {

// Growth acts twice: the stage picks the shape here, and the caller's frame scales it. The shapes
// begin slightly below the origin, so the skull, filled afterwards, hides the base of the horn.
void drawHorn(const Figure& f) {
  switch (figureStage(f)) {
    case 0: {
      static const CGMutablePath horn = parsePath("M -5,-3 C -7,9 2,10 4,-2 Z");
      fillShaded(horn, f.gold, 1.95, std::nullopt, 0xEA904A, f);
      fillFlat(centreEllipse(-2.3, 3.3, 1.1, 1.45), f.cream, 0, f);
      break;
    }
    case 1: {
      static const CGMutablePath horn =
          parsePath("M -4.8,-3 Q -4,3 -6.7,9.5 Q -6.8,11 -5.2,10.8 Q 2.5,8.6 4,-2 Z");
      static const CGMutablePath shine = parsePath("M -3.8,8.1 L -1.8,6.3");
      fillShaded(horn, f.gold, 1.86, std::nullopt, f.ember, f);
      strokeIn(shine, 0xFFEEBB, 1.52, f);
      break;
    }
    default: {
      static const CGMutablePath horn =
          parsePath("M -6,-2 Q -6,5 -3.7,13 Q -3,15 -1.5,13 Q 5,6 5,-3 Z");
      static const CGMutablePath band = parsePath("M -5,4 Q -2,2 2.8,4.7");
      static const CGMutablePath shine = parsePath("M -3.3,10 L -4,7.5");
      fillShaded(horn, f.gold, 2, std::nullopt, f.ember, f);
      strokeIn(band, 0xB4623F, 1.35, f);
      strokeIn(shine, f.palette.belly, 1.6, f);
      break;
    }
  }
}

// The fin points toward negative x, as the near ear needs; the far ear is mirrored by its frame.
// The fin paths are not closed, so an edge stroked along them leaves the root, where the ear joins
// the head, without a line.
void drawDragonEar(const Figure& f) {
  const Palette& c = f.palette;
  switch (figureStage(f)) {
    case 0: {
      static const CGMutablePath fin = parsePath("M 1,4 Q -6,10 -11,6 Q -12,0 -6,-3 Q -3,-4 -1,-3");
      static const CGMutablePath inner = parsePath("M -2,0 Q -7,0 -8,4 Q -5,5 -2,0");
      fillFlat(fin, c.accent, 2, f);
      fillFlat(inner, 0xFFB099, 0, f);
      break;
    }
    case 1: {
      static const CGMutablePath fin =
          parsePath("M 1,4 Q -5,11 -17,10 L -12,4 L -15,3 Q -11,-2 -8,-2 L -10,-4 Q -7,-6 -1,-4");
      static const CGMutablePath inner =
          parsePath("M -2,1 Q -8,6 -12,7 L -8,2 L -10,1 Q -6,-2 -2,1");
      static const CGMutablePath edge = parsePath("M -13.5,8.5 L -9,7.9");
      fillFlat(fin, c.accent, 1.8, f);
      fillFlat(inner, c.body, 0, f);
      strokeIn(edge, c.highlight, 1.35, f);
      break;
    }
    default: {
      static const CGMutablePath fin =
          parsePath("M 1,4 Q -8,10 -15,7 Q -15,3 -11,1 L -13,-1 Q -8,-6 -2,-4");
      static const CGMutablePath inner =
          parsePath("M -2,1 Q -7,5 -12,5 Q -8,1 -7,0 L -9,-1.3 Q -5,-3 -2,1");
      static const CGMutablePath edge = parsePath("M -11,6.4 L -6,5.5");
      fillFlat(fin, c.accent, 1.9, f);
      fillFlat(inner, c.body, 0, f);
      strokeIn(edge, c.highlight, 1.25, f);
      break;
    }
  }
}

// The pink of the inner ear is fixed, so a changed palette recolours only the outer ear.
void drawRabbitEar(const Figure& f) {
  static const CGMutablePath ear = parsePath("M -5,-3 C -9,7 -8,24 -3,26 C 7,30 10,8 5,-3 Z");
  static const CGMutablePath inner = parsePath("M -3,1 C -6,26 3,31 3.3,7 Q 4,2 2,-1 Z");
  static const CGMutablePath shine = parsePath("M -4.7,19 Q -4.5,23 -2,24");
  fillShaded(ear, f.palette.accent, 2.1, std::nullopt, f.palette.body, f);
  fillShaded(inner, 0xFFA4A1, 0, std::nullopt, 0xDF747D, f);
  strokeIn(shine, f.cream, 1.3, f);
}

// The back shape rises to about y 20 and the front one stops at 15, so the outline colour stays
// visible as a dark tip and rim.
void drawPointedEar(const Figure& f) {
  static const CGMutablePath back = parsePath("M -7,-9 Q -12,0 -9,18 Q -8,22 -5,20 Q 5,14 9,2 Z");
  static const CGMutablePath front = parsePath("M -6,-8 Q -10,4 -7,15 Q 3,11 8,0 Z");
  static const CGMutablePath inner = parsePath("M -6,-1 L -6,11 Q 0,8 2,2 L -1,3 L -1,-3 Z");
  fillFlat(back, f.palette.outline, 1.2, f);
  fillFlat(front, f.palette.accent, 0, f);
  fillShaded(inner, f.palette.belly, 0, std::nullopt, f.palette.blush, f);
}

// Each branch is stroked twice, 5.7 wide and then 2.4, which leaves a dark border of 1.65 on both
// sides. Both dark strokes must come before both light ones; otherwise the border of the tine
// would cut across the stem at the fork.
void drawAntler(const Figure& f) {
  static const CGMutablePath stem = parsePath("M 1,0 C 2,6 -4,9 -2,16");
  static const CGMutablePath tine = parsePath("M -0.6,6 Q -9,7 -10,14");
  strokeIn(stem, f.palette.outline, 5.7, f);
  strokeIn(tine, f.palette.outline, 5.7, f);
  strokeIn(stem, 0xE9AD73, 2.4, f);
  strokeIn(tine, 0xE9AD73, 2.4, f);
  fillFlat(centreEllipse(-2, 16, 1.05, 1.05), f.palette.belly, 0, f);
}

// Three nested shapes, each smaller than the one before, so the order of the fills matters: the
// first would hide the other two if it came last.
void drawDeerEar(const Figure& f) {
  static const CGMutablePath ear = parsePath("M -1,-3 Q -16,-3 -19,11 Q -5,17 3,4 Z");
  static const CGMutablePath inner = parsePath("M -3,0 Q -10,-1 -15,9 Q -5,10 -3,0");
  static const CGMutablePath pink = parsePath("M -4,0 Q -9,1 -12,7 Q -5,6 -4,0");
  fillFlat(ear, f.palette.accent, 1.95, f);
  fillFlat(inner, f.palette.belly, 0, f);
  fillFlat(pink, f.palette.blush, 0, f);
}

void drawSheepEar(const Figure& f) {
  static const CGMutablePath ear = parsePath("M 0,3 Q -14,5 -16,-4 Q -9,-11 -1,-4 Z");
  static const CGMutablePath inner = parsePath("M -2,0 Q -7,-6 -13,-4 Q -9,0 -2,0");
  fillFlat(ear, f.palette.accent, 1.7, f);
  fillFlat(inner, f.palette.blush, 0, f);
}

// The spiral starts near the lower rim at y -7.6 and winds inward to end at the origin, so the
// horn turns about its own centre when the caller tilts it.
void drawSheepHorn(const Figure& f) {
  static const CGMutablePath spiral =
      parsePath("M 0,-7.6 C -8,-6 -6,6 1,5 C 7,4 4,-5 0,-3 Q -2,-2 0,0");
  static const CGMutablePath shine = parsePath("M -5,4 Q -4,6 -1,6.5");
  fillShaded(centreEllipse(0, 0, 7.6, 8.5), f.gold, 1.65, std::nullopt, 0xE38547, f);
  strokeIn(spiral, 0x854032, 1.38, f);
  strokeIn(shine, f.palette.belly, 1.25, f);
}

}  // namespace brisvale::FaunaArt
