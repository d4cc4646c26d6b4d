/*
 * Paints the torso, then a sheep's wool, the chest patch and last the marks of age and species,
 * each over what came before. Only the top of the back moves with the breath; the chest and the
 * marks keep fixed coordinates.
 */
#include "core/art/art_paths.h"
#include "core/art/body_parts.h"
#include "core/art/oscillators.h"
#include "core/art/paint.h"

namespace brisvale::FaunaArt {

void drawBody(const Figure& f) {
  const Palette& c = f.palette;
  // The top of the back: a breath of 1 lifts it from 36 to 36.7. The torso and wool outlines both
  // start and end at (-3, y0), so they move together.
  const double y0 = 36 + 0.7 * breath(f);
  const int32_t stage = figureStage(f);
  const bool sheep = f.species == Species::sheep;
  CGMutablePath torso;
  torso.move({-3, y0});
  if (stage == 0) {
    torso.addCurve({13, y0 + 1}, {20, 25}, {18, 13});
    torso.addCurve({17, -1}, {-10, -1}, {-19, 7});
    torso.addCurve({-29, 16}, {-20, y0}, {-3, y0});
  } else {
    torso.addCurve({9, y0 + 1}, {17, 25}, {16, 14});
    torso.addCurve({15, 0}, {-9, -1}, {-18, 7});
    torso.addCurve({-26, 15}, {-21, y0 - 2}, {-3, y0});
  }
  torso.closeSubpath();
  // A sheep's torso takes the colours of its wool, so it matches wherever it shows past the wool.
  fillShaded(torso, sheep ? c.belly : c.accent, 2.15, std::nullopt, sheep ? c.tan : c.body, f);

  if (sheep) {
    CGMutablePath wool;
    wool.move({-3, y0});
    wool.addQuadCurve({9, y0}, {13, 28});
    wool.addQuadCurve({20, 25}, {17, 18});
    wool.addQuadCurve({21, 9}, {12, 7});
    wool.addQuadCurve({8, 0}, {1, 3});
    wool.addQuadCurve({-6, 0}, {-11, 5});
    wool.addQuadCurve({-20, 3}, {-20, 13});
    wool.addQuadCurve({-26, 20}, {-19, 24});
    wool.addQuadCurve({-18, y0}, {-3, y0});
    wool.closeSubpath();
    fillShaded(wool, c.belly, 2.15, std::nullopt, c.tan, f);
    // Parsed once, on the first sheep drawn, and shared by later calls; the same holds for the
    // other static outlines.
    static const CGMutablePath curl = parsePath("M -18,16 Q -13,11 -10,15");
    strokeIn(curl, c.tan, 1.25, f);
  }

  static const CGMutablePath chest =
      parsePath("M 9,30 C -1,26 -8,11 -3,6 C 6,3 14,7 14,14 Q 15,25 9,30 Z");
  fillShaded(chest, c.tan, 0, std::nullopt, c.belly, f);

  // The baby's star comes before the species test, so a stage 0 dragon gets the star and no
  // plates. The deer's spots and the ruff below do not depend on stage.
  if (stage == 0) {
    fillFlat(star(7, 13, 3.2), 0xE6A151, 0, f);
  } else if (f.species == Species::dragon) {
    static const CGMutablePath plates = parsePath("M 1,13 Q 7,11 12,14 M 3,18 Q 8,16 13,19");
    strokeIn(plates, 0xE8AA65, 1.05, f);
  }

  if (f.species == Species::deer) {
    fillFlat(boxEllipse(-17.5, 14.6, 3, 2.8), c.belly, 0, f);
    fillFlat(boxEllipse(-13.7, 12.3, 3.4, 3.4), c.belly, 0, f);
  } else if (f.species == Species::fox || f.species == Species::wolf) {
    static const CGMutablePath ruff =
        parsePath("M -3,26 Q 0,18 7,15 L 6,18 L 13,13 L 14,17 Q 18,17 19,23 L 14,26 Z");
    fillFlat(ruff, c.belly, 1.3, f);
  }
}

}  // namespace brisvale::FaunaArt
