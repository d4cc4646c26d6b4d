#pragma once

#include <cstdint>

#include "core/art/figure.h"

namespace brisvale::FaunaArt {

// One in-between frame of a hero's transformation into a dragon, built by
// the caller for one call. `figure` is the dragon's record; its context,
// clock, upset flag and outline colour are read.
struct MorphFrame {
  Figure figure;
  Species from = Species::dragon;  // the species before the transformation
  double progress = 0;             // 0 to 1
  bool tired = false;
  int32_t stage = 2;  // the growth stage the dragon will have
  uint32_t shine = 0xFFFEED;
  uint32_t honey = 0xFFE88F;
  uint32_t amber = 0xE28A37;
  uint32_t mint = 0xD9FFF3;
  uint32_t aqua = 0x73F9DB;
  uint32_t teal = 0x20868C;
};

// The smooth window of the progress: 0 up to a, 1 from b, smoothstep between.
double smoothWindow(double a, double b, const MorphFrame& frame);

// Draws the frame, feet at the origin: glows, rays, halo, ribbons, leaves, the
// creature between its two forms, cocoon and crystal, sparkles.
void drawMorph(const MorphFrame& frame);

// The layers of a frame, back to front within drawMorph.
// The halo ring of radius r lying on the ground.
void drawHalo(double radius, const MorphFrame& frame);
// The halves of the two ribbons behind (front false) or in front of the
// creature; nothing at strength 0.08 or less.
void drawRibbons(bool front, double strength, const MorphFrame& frame);
// The leaves of the whirl behind or in front; nothing at strength 0.015 or less.
void drawLeafWhirl(bool front, double strength, const MorphFrame& frame);
// The creature: the old species shrinking its wings, then the dragon growing.
void drawMorphCreature(const MorphFrame& frame);
// The cocoon in its own frame, centred on the origin.
void drawCocoon(const MorphFrame& frame);
// One of the cocoon's wings.
void drawCocoonWing(const MorphFrame& frame);

}  // namespace brisvale::FaunaArt
