#include "core/art/morph_art.h"

#include <algorithm>

namespace brisvale::FaunaArt {

double smoothWindow(double a, double b, const MorphFrame& frame) {
  const double s = std::clamp((frame.progress - a) / (b - a), 0.0, 1.0);
  return s * s * (3 - 2 * s);
}

void drawMorph(const MorphFrame&) {}
void drawHalo(double, const MorphFrame&) {}
void drawRibbons(bool, double, const MorphFrame&) {}
void drawLeafWhirl(bool, double, const MorphFrame&) {}
void drawMorphCreature(const MorphFrame&) {}
void drawCocoon(const MorphFrame&) {}
void drawCocoonWing(const MorphFrame&) {}

}  // namespace brisvale::FaunaArt
