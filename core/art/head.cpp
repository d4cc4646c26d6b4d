/*
 * Paints a creature's whole head from back to front, using the species, stage, mood and pose of
 * one Figure. drawHead works out the ear tilt once, paints the horns and ears that lie behind the
 * skull, fills the skull, paints the markings clipped to it and strokes its edge. The pieces in
 * front follow: crest, wool or near ear, then star, cheeks, eyes, nose and mouth. The order of the
 * calls is the layering, so moving one changes what covers what.
 */
#include "core/art/head.h"

#include <algorithm>
#include <cmath>

#include "core/art/art_paths.h"
#include "core/art/oscillators.h"
#include "core/art/paint.h"

namespace brisvale::FaunaArt {
namespace {

// Where the eyes sit on this head.
struct EyeAnchors {
  double nearX;
  // Has to stay at 16 or more, and nearX below it, because drawEye tells the far eye from the near
  // one by that limit. The values used run from 25.7 to 28.
  double farX;
  // Height of the near eye; drawHead puts the far eye 0.9 higher.
  double y;
  // Scale of the near eye; the far eye gets 0.8 of it.
  double size;
};

// Younger heads get larger eyes: 1.235 for a baby, 1.075 for a young one, 1 for an adult. An adult
// dragon gives near x 8.2, far x 28, y 42.1. The sheep's eyes sit lower, at 40.6, at every stage.
EyeAnchors eyeAnchors(const Figure& f) {
  const int32_t stage = figureStage(f);
  const bool dragon = f.species == Species::dragon;
  const bool sheep = f.species == Species::sheep;
  if (stage == 0) return {6.1, 25.7, sheep ? 40.6 : 42.75, 1.235};
  const double nearX = dragon ? 8.2 : 7.0;
  const double y = sheep ? 40.6 : 42.1;
  if (stage == 1) return {nearX, 27, y, 1.075};
  return {nearX, dragon ? 28 : 26.9, y, 1};
}

// Draws `piece` in its own frame at (x, y), turned and scaled.
template <typename Piece>
void placed(const Figure& f, double x, double y, double angle, double sx, double sy, Piece piece) {
  // The restoreGState below closes the state that enterFrame opens, so a piece must leave the
  // context's saved states balanced, or the pieces after it would be drawn in the wrong frame.
  enterFrame(f.ctx, x, y, angle, sx, sy);
  piece(f);
  f.ctx.restoreGState();
}

// Paints what the skull will partly cover, far side before near side. The far ear turns by a
// negative share of `ear`, so the two ears swing in opposite directions, and in every species but
// the rabbit a negative x scale mirrors the shared ear drawing.
void drawFarAndNearFeatures(const Figure& f, double ear) {
  const int32_t stage = figureStage(f);
  // Growth 0 leaves a horn at 0.23 of its size, 0.5 gives 0.615 and 1 gives full size. The far
  // horn takes 0.73 of that, so about 0.45 at growth 0.5.
  const double horn = 0.23 + 0.77 * f.growth;
  switch (f.species) {
    case Species::dragon:
      placed(f, 21, stage == 0 ? 59.5 : 58, -0.28, 0.73 * horn, 0.73 * horn, drawHorn);
      // Only the far ear is drawn here; drawTopPieces adds the near one after the skull, so that
      // it lies over the head's edge.
      placed(f, 28, 48, -0.6 * ear, stage == 0 ? -0.52 : -0.65, 0.86, drawDragonEar);
      placed(f, stage == 1 ? -3.4 : -1, stage == 0 ? 58.5 : 57, 0.29, horn, horn, drawHorn);
      break;
    case Species::rabbit:
      placed(f, 19, 57, -0.55 * ear - 0.11, 0.9, 0.81, drawRabbitEar);
      placed(f, 0, 56, 0.39 + ear, 1, 0.86, drawRabbitEar);
      break;
    case Species::deer:
      placed(f, 21, 57, -0.05, -0.89, 0.9, drawAntler);
      placed(f, 26, 51, -ear, -0.72, 0.9, drawDeerEar);
      placed(f, -1, 57, 0.05, 1, 1, drawAntler);
      placed(f, -4, 49, ear, 1, 1, drawDeerEar);
      break;
    case Species::sheep:
      placed(f, 29, 49, -ear, -0.69, 0.9, drawSheepEar);
      placed(f, -6, 48, ear, 1, 1, drawSheepEar);
      break;
    case Species::fox:
    case Species::wolf:
      placed(f, 23, 53, -0.5 * ear - 0.17, -0.78, 0.93, drawPointedEar);
      placed(f, -3, 52, 0.2 + ear, 1, 1, drawPointedEar);
      break;
  }
}

// Returns a reference to a path that is parsed once and lives until the program ends, so callers
// may hold it. All five outlines begin with the same curve over the skull from (-12,42) to (33,44)
// and differ only in the jaw.
const CGMutablePath& headOutline(const Figure& f) {
  static const CGMutablePath baby = parsePath(
      "M -12,42 C -12.8,57 0,63 11,62 C 24,63 33,55 33,44 "
      "Q 38,37 35,31 C 32,23 24,22 11,23 C -3,23 -16,29 -12,42 Z");
  static const CGMutablePath young = parsePath(
      "M -12,42 C -12.8,57 0,63 11,62 C 24,63 33,55 33,44 "
      "Q 39,41 38,34 C 36,24 24,23 11,24 C -2,24 -14,29 -12,42 Z");
  static const CGMutablePath dragon = parsePath(
      "M -12,42 C -12.8,57 0,63 11,62 C 24,63 33,55 33,44 "
      "Q 41,41 39,34 C 37,25 25,23 11,24 C -2,24 -14,29 -12,42 Z");
  static const CGMutablePath grazer = parsePath(
      "M -12,42 C -12.8,57 0,63 11,62 C 24,63 33,55 33,44 "
      "C 39,32 32,24 15,24 C -2,23 -15,29 -12,42 Z");
  static const CGMutablePath canid = parsePath(
      "M -12,42 C -12.8,57 0,63 11,62 C 24,63 33,55 33,44 "
      "L 38,40 Q 37,37 34,36 L 39,35 Q 35,29 29,29 C 18,21 8,22 -2,27 Q -12,28 -16,35 "
      "L -11,35 Q -15,38 -16,42 L -12,40 Z");
  const int32_t stage = figureStage(f);
  // Stage is tested before species: a baby or young fox has the same outline as a dragon of that
  // stage, and the pointed canid jaw appears only in adults.
  if (stage == 0) return baby;
  if (stage == 1) return young;
  if (f.species == Species::dragon) return dragon;
  if (isCanid(f.species)) return canid;
  return grazer;
}

// The patch reaches down to y 21, below the jaw, and depends on the clip set by drawHead to cut it
// to the head. Drawn without that clip it would show as a block under the chin.
void muzzlePatch(const Figure& f) {
  static const CGMutablePath patch =
      parsePath("M -5,32 Q 5,27 12,35 Q 18,41 25,36 Q 29,33 36,35 L 37,22 L 0,21 Z");
  fillShaded(patch, f.palette.belly, 0, std::nullopt, f.palette.tan, f);
}

// Shared by fox and wolf at every stage. The lower patch runs out to x -18 and 39 and down to y
// 20, so the clip to the outline gives it its final edge; the lighter muzzle shape then goes on
// top.
void canidFace(const Figure& f) {
  static const CGMutablePath lower = parsePath(
      "M -17,42 Q -7,43 -1,39 Q 4,35 12,34 Q 18,42 24,38 Q 29,35 34,40 L 40,41 L 39,21 "
      "L -18,20 Z");
  static const CGMutablePath muzzle =
      parsePath("M -13,36 Q -4,32 4,32 Q 14,39 22,36 Q 30,33 37,36 Q 30,25 14,25 Q 3,26 -13,36");
  fillShaded(lower, f.palette.belly, 0, std::nullopt, f.palette.tan, f);
  fillFlat(muzzle, f.palette.belly, 0, f);
}

// Must run inside the clip to the head outline, since several of these shapes deliberately run
// past it, such as the wolf's crown, which goes up to y 66.
void drawMarkings(const Figure& f) {
  const Palette& c = f.palette;
  switch (f.species) {
    case Species::dragon: {
      static const CGMutablePath lower =
          parsePath("M -10,30 Q 3,24 10,32 C 14,41 21,38 26,38 Q 34,42 41,37 L 40,21 L 0,20 Z");
      static const CGMutablePath muzzle =
          parsePath("M 6,28 C 16,35 12,38 24,37 Q 35,41 39,37 C 39,28 20,24 6,28");
      fillShaded(lower, c.belly, 0, std::nullopt, c.tan, f);
      fillFlat(muzzle, c.belly, 0, f);
      break;
    }
    case Species::rabbit: {
      static const CGMutablePath back =
          parsePath("M -14,59 L 2,64 C 13,59 8,50 0,47 Q -5,44 -14,49 Z");
      static const CGMutablePath front =
          parsePath("M 13,61 Q 30,67 35,55 L 35,43 Q 22,44 21,52 Q 21,59 13,61");
      fillFlat(back, 0xF0B28B, 0, f);
      fillFlat(front, 0xF2B78F, 0, f);
      muzzlePatch(f);
      break;
    }
    case Species::deer: {
      static const CGMutablePath blaze = parsePath("M 2,64 Q 10,61 15,49 Q 18,43 21,52 L 24,64 Z");
      fillFlat(blaze, c.body, 0, f);
      fillFlat(centreEllipse(-4, 49, 2.4, 1.9), c.belly, 0, f);
      fillFlat(centreEllipse(-1, 53, 1.6, 1.5), c.belly, 0, f);
      fillFlat(centreEllipse(27, 53, 1.55, 1.65), c.belly, 0, f);
      muzzlePatch(f);
      break;
    }
    case Species::sheep:
      muzzlePatch(f);
      break;
    case Species::fox:
      canidFace(f);
      break;
    case Species::wolf: {
      static const CGMutablePath crown =
          parsePath("M -3,64 Q 9,58 16,45 Q 18,42 21,47 Q 26,58 31,61 L 12,66 Z");
      fillFlat(crown, 0x495981, 0, f);
      canidFace(f);
      break;
    }
  }
  // The sheep is left out because the wool cap that drawTopPieces adds later covers this area.
  if (f.species != Species::sheep) {
    static const CGMutablePath shine = parsePath("M -8,50 Q -3,59 9,59.4");
    strokeIn(shine, c.highlight, 2.15, f);
    fillFlat(centreEllipse(12.6, 59.1, 1.5, 0.92), c.highlight, 0, f);
  }
}

// Each stage has its own crest shape and its own spots beside the near eye. The crest is drawn
// after the head's edge has been stroked, so it covers that line where the two meet.
void dragonCrest(const Figure& f) {
  const Palette& c = f.palette;
  switch (figureStage(f)) {
    case 0: {
      static const CGMutablePath crest =
          parsePath("M 0,59 Q 2,66 10,67 Q 8,65 8,63 Q 13,66 15,64 Q 12,63 13,60");
      static const CGMutablePath shine = parsePath("M 2.4,60.6 Q 4.6,63.7 7,64.8");
      fillFlat(crest, c.accent, 1.68, f);
      strokeIn(shine, c.highlight, 1.6, f);
      fillFlat(centreEllipse(-4.5, 42.2, 1.88, 1.6), c.highlight, 0, f);
      break;
    }
    case 1: {
      static const CGMutablePath crest =
          parsePath("M -0.8,58 Q -0.7,63 -3,66 Q 2,66 7,63 Q 6,67 3,69 Q 12,67 15,60");
      static const CGMutablePath shine = parsePath("M 1.8,62 Q 5,62 8,60");
      fillFlat(crest, c.accent, 1.7, f);
      strokeIn(shine, c.highlight, 1.55, f);
      fillFlat(star(-3, 42.8, 2.3), c.belly, 0, f);
      fillFlat(centreEllipse(-6.3, 39.9, 1.2, 1.15), c.highlight, 0, f);
      fillFlat(centreEllipse(-2.1, 38.3, 0.95, 1.05), c.highlight, 0, f);
      break;
    }
    default: {
      static const CGMutablePath crest =
          parsePath("M -1,58 Q -6,62 -2,65 Q -1,62 4,61 Q 5,65 9,66 Q 8,62 11,60");
      static const CGMutablePath shine = parsePath("M 0,58 Q 5,60 10.3,59.5");
      fillFlat(crest, c.accent, 1.55, f);
      strokeIn(shine, c.accent, 2.1, f);
      fillFlat(centreEllipse(-4, 43, 1.35, 1.6), c.highlight, 0, f);
      fillFlat(centreEllipse(-7.2, 40, 1.05, 1.15), c.highlight, 0, f);
      break;
    }
  }
}

void forelock(const Figure& f, uint32_t colour) {
  static const CGMutablePath lock =
      parsePath("M -1,59 Q 5,65 3,68 Q 12,67 13,63 Q 16,65 17,65 Q 18,61 21,60");
  static const CGMutablePath shine = parsePath("M 3,60 Q 7,62 6.5,65");
  fillFlat(lock, colour, 1.75, f);
  strokeIn(shine, f.palette.highlight, 1.3, f);
}

// Runs after the outline stroke, so these pieces hide the line beneath them. It takes the same ear
// angle as the features behind the head, which keeps the dragon's two ears moving together.
void drawTopPieces(const Figure& f, double ear) {
  switch (f.species) {
    case Species::dragon:
      placed(f, -6, 46, ear, 1, 1, drawDragonEar);
      dragonCrest(f);
      break;
    case Species::fox:
      forelock(f, f.palette.accent);
      break;
    case Species::wolf:
      // The same colour as the crown patch in drawMarkings, so that lock and patch read as one
      // piece of fur.
      forelock(f, 0x495981);
      break;
    case Species::sheep: {
      static const CGMutablePath cap = parsePath(
          "M -11,49 C -17,54 -11,61 -6,60 C -5,67 3,68 7,65 C 11,71 22,68 22,64 "
          "C 30,67 36,59 32,55 Q 34,49 28,49 Q 25,48 22,51 C 18,46 11,47 11,51 "
          "C 8,47 3,48 2,50 C -2,46 -7,46 -11,49 Z");
      static const CGMutablePath curl = parsePath("M 7,59 C 8,65 18,62 16,58 Q 15,55 12,57");
      fillShaded(cap, f.cream, 1.95, std::nullopt, f.palette.belly, f);
      strokeIn(curl, f.palette.tan, 1.45, f);
      // The horns come after the cap so that they lie on the wool; the far one is mirrored and
      // smaller.
      placed(f, -8.5, 48, 0.15, 1, 1, drawSheepHorn);
      placed(f, 31.5, 50, -0.1, -0.63, 0.79, drawSheepHorn);
      break;
    }
    case Species::rabbit:
    case Species::deer:
      break;
  }
}

void drawForeheadStar(const Figure& f) {
  double cx = 18;
  double cy = 54.2;
  // Species is tested first, so a baby sheep keeps the sheep's position, which lies on the wool
  // cap.
  if (f.species == Species::sheep) {
    cx = 21;
    cy = 57;
  } else if (figureStage(f) == 0) {
    cx = 16.2;
    cy = 55.2;
  }
  fillFlat(star(cx, cy, 4.1), f.mood == 7 ? 0xFF5023 : f.gold, 0.9, f);
  // The inner star pulses inside the outer one of size 4.1: a blink value of 0 gives 1.8 and a
  // value of 1 gives 2.57.
  fillFlat(star(cx, cy, 1.8 + 0.77 * blink(f)), f.cream, 0, f);
  if (f.species == Species::dragon && figureStage(f) != 0) {
    // The star's centre is (18, 54.2) whenever this runs, so the dots land at (12.4, 54.8) and
    // (23.1, 54.7).
    fillFlat(centreEllipse(cx - 5.6, cy + 0.6, 1.15, 1.15), f.palette.belly, 0, f);
    fillFlat(centreEllipse(cx + 5.1, cy + 0.5, 0.9, 0.9), f.palette.belly, 0, f);
  }
}

void drawCheeks(const Figure& f, const EyeAnchors& eyes) {
  // These moods show no blush at all, but drawHead still adds the plaster if the creature is
  // tired.
  if (f.mood == 6 || f.mood == 7 || f.mood == 8) return;
  const int32_t stage = figureStage(f);
  // When tired, the plaster takes the place of the near blush. On an adult dragon the blush would
  // be centred at (2.2, 34.4) and the plaster is at (0.1, 34.7).
  if (!f.tired) {
    drawBlush(eyes.nearX - 6, eyes.y - (stage == 0 ? 9.2 : 7.7), stage == 0 ? 4.6 : 3.95, f);
  }
  // The dragon's far cheek has its own x for each stage; in the other species it follows the far
  // eye, so an adult fox gets 26.9 + 4 = 30.9.
  if (f.species == Species::dragon) {
    const double x = stage == 0 ? 32.3 : stage == 1 ? 34.2 : 35.1;
    drawBlush(x, eyes.y - 4.4, stage == 0 ? 1.95 : 2.3, f);
  } else {
    drawBlush(eyes.farX + 4, eyes.y - 6.3, 2.5, f);
  }
}

void plaster(const Figure& f) {
  static const CGMutablePath strip = CGMutablePath::roundedRect({-6.5, -2.9, 13, 5.8}, 2.1, 2.1);
  static const CGMutablePath pad = parsePath("M -2.4,2.45 L 2.4,2.45 L 2.4,-2.45 L -2.4,-2.45 Z");
  fillShaded(strip, 0xFFE9A9, 1.15, 0x78373D, 0xF3A45E, f);
  fillFlat(pad, 0xFFF9DF, 0, f);
  for (const double x : {-4.3, 4.3})
    for (const double y : {0.85, -0.85}) fillFlat(centreEllipse(x, y, 0.55, 0.55), 0xA85D41, 0, f);
}

// The dragon gets two separate nostrils and returns early, with both frames closed again. The
// other species share one nose shape, scaled to 0.72 for the rabbit, 1.16 for fox and wolf and
// 0.98 for deer and sheep.
void drawNose(const Figure& f) {
  if (f.species == Species::dragon) {
    const bool baby = figureStage(f) == 0;
    enterFrame(f.ctx, baby ? 21.3 : 24, 35.4, -0.25, 1, 1);
    fillFlat(centreEllipse(0, 0, 1.15, 0.85), 0x8C5546, 0, f);
    f.ctx.restoreGState();
    enterFrame(f.ctx, baby ? 28.9 : 31.9, 35.9, 0.3, 1, 1);
    fillFlat(centreEllipse(0, 0, 1.08, 0.85), 0x8C5546, 0, f);
    f.ctx.restoreGState();
    return;
  }
  const double s = f.species == Species::rabbit ? 0.72 : isCanid(f.species) ? 1.16 : 0.98;
  enterFrame(f.ctx, 18.1, 35, 0, s, s);
  static const CGMutablePath nose = parsePath(
      "M -3,0.8 Q -2,2.2 2,1.6 C 5,1 2,-2 0,-2.2 "
      "Q -3.7,-1.3 -3,0.8");
  fillFlat(nose, f.species == Species::rabbit ? 0xEA7577 : f.palette.outline, 0.9, f);
  fillFlat(centreEllipse(-0.95, 0.5, 0.93, 0.47), 0xFFF3D1, 0, f);
  // Leaves the nose's scaled frame before the groove is drawn, because the groove is given in head
  // coordinates and has the same length in every species.
  f.ctx.restoreGState();
  static const CGMutablePath groove = parsePath("M 18.1,33.4 L 18.1,31.6");
  strokeIn(groove, f.palette.outline, 1.15, f);
}

// A mouth line from (r - 4.3, q - 1.75) to (r + 4.5, q - 1.5) sagging by v.
void mouthLine(const Figure& f, double r, double q, double v) {
  CGMutablePath line;
  line.move({r - 4.3, q - 1.75});
  // With y pointing up, a larger v lifts the middle of the line. Halfway along, the curve is at q
  // - 0.81 + v / 2: about q - 0.67 for v = 0.28, and q + 0.19 for v = 2, which leaves the corners
  // hanging.
  line.addQuadCurve({r, q + v}, {r + 4.5, q - 1.5});
  strokeIn(line, f.palette.outline, 1.66, f);
}

void restingMouth(const Figure& f, double r, double q) {
  // The baby and dragon branches use fixed head coordinates and ignore r and q, so a change to the
  // mouth's centre in drawMouth does not move them.
  if (figureStage(f) == 0) {
    static const CGMutablePath smile =
        parsePath("M 16.5,31.4 Q 19.4,28.4 22,31.5 Q 24.2,28.5 27.2,31.2");
    strokeIn(smile, f.palette.outline, 1.67, f);
    fillFlat(centreEllipse(21.9, 28.6, 1.4, 0.62), 0xF4AD78, 0, f);
  } else if (f.species == Species::dragon) {
    static const CGMutablePath fang = parsePath("M 18.8,30.5 Q 20,25.6 21.5,30.1 Z");
    static const CGMutablePath smile =
        parsePath("M 16.8,31.9 Q 19,29 23.5,31.2 Q 26.5,29.6 30,31.9");
    // The fang goes first so that the lip line covers its upper edge.
    fillFlat(fang, f.cream, 0.9, f);
    strokeIn(smile, f.palette.outline, 1.56, f);
  } else {
    // Two hanging arcs that meet at r; each dips to about q - 1.03 halfway along.
    CGMutablePath smile;
    smile.move({r - 4.9, q + 0.45});
    smile.addQuadCurve({r - 2.5, q - 2.5}, {r, q + 0.45});
    smile.addQuadCurve({r + 2.5, q - 2.5}, {r + 4.8, q + 0.45});
    strokeIn(smile, f.palette.outline, 1.5, f);
  }
}

// The first matching branch wins, so the order is a priority list. Moods 2, 6, 7 and 9 beat the
// upset flag, which in turn beats moods 1, 5, 8 and 3. Moods 0 and 4 have no branch of their own
// and leave the mouth to the flags and the pose.
void drawMouth(const Figure& f) {
  const bool dragon = f.species == Species::dragon;
  const double r = dragon ? 22.5 : 18.1;
  const double q = dragon ? 31.2 : 31.3;
  const double t = f.clock;
  const Palette& c = f.palette;
  const Pose pose = f.pose;
  if (f.mood == 2) {
    CGMutablePath strain;
    strain.move({r - 5.5, q - 0.9});
    strain.addQuadCurve({r, q + 0.8}, {r + 5.7, q - 0.6});
    strokeIn(strain, c.outline, 1.7, f);
  } else if (f.mood == 6) {
    fillFlat(centreEllipse(r, q - 1.1, 2.8, 3.8), 0x703343, 1.4, f);
    fillFlat(centreEllipse(r, q - 2.85, 1.75, 1), c.blush, 0, f);
  } else if (f.mood == 7) {
    // A height despite its name: the level of the lower lip, which trembles with the clock. For a
    // dragon, with q = 31.2, it moves between 24.9 and 26.1.
    const double x = q - 5.7 - 0.6 * std::sin(18 * t);
    CGMutablePath snarl;
    snarl.move({r - 7.7, q - 2.15});
    snarl.addQuadCurve({r - 2, q + 3.3}, {r + 6.3, q + 0.6});
    snarl.addLine({r + 7.1, q - 3.3});
    snarl.addQuadCurve({r + 2, x - 2}, {r - 5.1, x + 0.7});
    snarl.closeSubpath();
    fillFlat(snarl, 0x5F162D, 1.55, f);
    fillFlat(centreEllipse(r, q - 4.15, 3.1, 1.08), 0xFF825D, 0, f);
    for (const double x0 : {r - 5.65, r + 2.65}) {
      CGMutablePath fang;
      fang.move({x0, q});
      fang.addLine({x0 + 1.45, q - 2.9});
      fang.addLine({x0 + 3.05, q + 0.19});
      fang.closeSubpath();
      fillFlat(fang, f.cream, 0.63, f);
    }
  } else if (f.mood == 9) {
    // Added to both size values, so the open mouth swells and shrinks evenly: 3.6 to 4.3 by 4 to
    // 4.7.
    const double s = 0.35 * std::sin(12 * t);
    fillFlat(centreEllipse(r, q - 1.95, 3.95 + s, 4.35 + s), 0x571D34, 1.4, f);
    fillFlat(centreEllipse(r, q - 4.1, 2.36, 1.28), c.blush, 0, f);
    for (const double x0 : {r - 2.82, r + 1.18}) {
      CGMutablePath fang;
      fang.move({x0, q + 1.45});
      fang.addLine({x0 + 0.82, q - 0.6});
      fang.addLine({x0 + 1.64, q + 1.45});
      fillFlat(fang, f.cream, 0, f);
    }
  } else if (f.upset) {
    CGMutablePath pout;
    pout.move({r - 3.85, q - 1.35});
    // Chewing lowers the control point from q + 0.75 toward q + 0.2 at a chew value of 1, which
    // flattens the pout.
    pout.addQuadCurve({r, q + 0.75 - 0.55 * chew(f)}, {r + 3.95, q - 1.25});
    strokeIn(pout, c.outline, 1.58, f);
  } else if (f.mood == 1 || f.mood == 5) {
    mouthLine(f, r, q, 0.28);
  } else if (f.mood == 8) {
    mouthLine(f, r, q, 2);
  } else if (f.tired && (pose == Pose::idle || isGait(f) || pose == Pose::fly)) {
    mouthLine(f, r, q, 0.28);
  } else if (f.mood == 3) {
    CGMutablePath grin;
    grin.move({r - 4.8, q - 0.1});
    grin.addQuadCurve({r, q + 1.4}, {r + 4.9, q - 0.4});
    grin.addQuadCurve({r + 5, q - 3.9}, {r - 4.6, q - 3.2});
    grin.closeSubpath();
    fillFlat(grin, f.cream, 1.2, f);
  } else if (isDangling(f)) {
    fillFlat(centreEllipse(r, q - 1, 2.65, 3), 0x782F3D, 1.35, f);
    fillFlat(centreEllipse(r, q - 2.3, 1.65, 0.84), c.blush, 0, f);
  } else if (pose == Pose::stun) {
    fillFlat(centreEllipse(r, q - 1, 2.1, 1.6), 0x782F3D, 1.35, f);
  } else if (pose == Pose::run || pose == Pose::fly || (pose == Pose::eat && chew(f) < 0.48)) {
    CGMutablePath smile;
    smile.move({r - 4.6, q + 0.8});
    smile.addQuadCurve({r, q - 0.6}, {r + 4.6, q + 1});
    smile.addCurve({r + 4, q - 6}, {r - 3.6, q - 6}, {r - 4.6, q + 0.8});
    smile.closeSubpath();
    fillFlat(smile, 0x68273D, 1.38, f);
    fillFlat(centreEllipse(r, q - 2.6, 2.3, 1), 0xFF7A72, 0, f);
    if (dragon) {
      CGMutablePath fang;
      fang.move({r - 3.6, q});
      fang.addLine({r - 2.6, q - 2});
      fang.addLine({r - 1.5, q});
      fang.closeSubpath();
      fillFlat(fang, f.cream, 0, f);
    }
  } else {
    restingMouth(f, r, q);
  }
}

}  // namespace

// Moods 5 to 9 set the tilt on their own and ignore gait, pose, twitch and tiredness; the other
// moods add those up. A tired sleeper gets 0.26 + 0.14 = 0.40 before blink and twitch. The upset
// flag adds 0.22 in either case.
double earAngle(const Figure& f) {
  const double t = f.clock;
  double tilt = 0;
  switch (f.mood) {
    case 5:
      tilt = 0.36;
      break;
    case 6:
      tilt = -0.45;
      break;
    case 7:
      tilt = -0.21 + 0.027 * std::sin(21 * t);
      break;
    case 8:
      tilt = 0.97 + 0.024 * breath(f);
      break;
    case 9:
      tilt = 0.39 + 0.024 * std::sin(9 * t);
      break;
    default: {
      const double gait = isGait(f) ? 0.055 * std::sin(f.phase) : 0;
      const double pose = f.pose == Pose::sleep ? 0.26 : isDangling(f) ? -0.16 : 0;
      // The 24th power turns the slow wave into a short burst about every 2.3 s: at a sine of 0.9
      // only 8 percent is left. Without the max, the even power would make the negative half burst
      // as well.
      const double twitch =
          0.38 * std::pow(std::max(std::sin(2.7 * t + 0.8), 0.0), 24) * std::sin(17 * t);
      tilt = 0.06 * blink(f) + gait + twitch + pose + (f.tired ? 0.14 : 0);
      break;
    }
  }
  return tilt + (f.upset ? 0.22 : 0);
}

void drawHead(const Figure& f) {
  const double ear = earAngle(f);
  drawFarAndNearFeatures(f, ear);

  const CGMutablePath& outline = headOutline(f);
  fillShaded(outline, f.palette.accent, 0, std::nullopt, f.palette.body, f);
  // The clip must end before the edge is stroked. Half of the 2.1 wide line lies outside the path
  // and would be cut away, and markings painted after the stroke would cover its inner half.
  f.ctx.saveGState();
  f.ctx.addPath(outline);
  f.ctx.clip();
  drawMarkings(f);
  f.ctx.restoreGState();
  strokeIn(outline, f.palette.outline, 2.1, f);

  drawTopPieces(f, ear);
  drawForeheadStar(f);
  const EyeAnchors eyes = eyeAnchors(f);
  drawCheeks(f, eyes);
  // Follows the cheeks and precedes the eyes, so an eye that reaches this far lies over the
  // plaster.
  if (f.tired) placed(f, eyes.nearX - 8.1, eyes.y - 7.4, -0.34, 1, 1, plaster);
  drawEye(eyes.nearX, eyes.y, eyes.size, f);
  // For an adult dragon this is an eye at (28, 43) with size 0.8.
  drawEye(eyes.farX, eyes.y + 0.9, 0.8 * eyes.size, f);
  drawNose(f);
  drawMouth(f);
}

}  // namespace brisvale::FaunaArt
