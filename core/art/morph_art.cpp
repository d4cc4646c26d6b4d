#include "core/art/morph_art.h"

#include "core/art/timing.h"

namespace brisvale::FaunaArt {

double smoothWindow(double a, double b, const MorphFrame& frame) {
  return smoothStep(frame.progress, a, b);
}

void drawMorph(const MorphFrame&) {}
void drawHalo(double, const MorphFrame&) {}
void drawRibbons(bool, double, const MorphFrame&) {}
void drawLeafWhirl(bool, double, const MorphFrame&) {}
void drawMorphCreature(const MorphFrame&) {}
void drawCocoon(const MorphFrame&) {}
void drawCocoonWing(const MorphFrame&) {}

}  // namespace brisvale::FaunaArt
