#pragma once

#include <cstdint>

#include "core/art/figure.h"
#include "core/world/species.h"

namespace brisvale::FaunaArt {

// One in-between frame of a hero turning into a dragon.
struct MorphFrame {
  Figure figure;  // the dragon: its palette, pose idle, stage 2, mood 0
  Species from = Species::dragon;
  double progress = 0;  // 0 to 1
  bool tired = false;
  int32_t stage = 2;  // the dragon's growth stage, 0 to 2
  uint32_t glow = 0xFFFEED;
  uint32_t shine = 0xFFE88F;
  uint32_t flame = 0xE28A37;
  uint32_t mist = 0xD9FFF3;
  uint32_t aqua = 0x73F9DB;
  uint32_t deep = 0x20868C;
};

// Draws the frame of the transformation for its progress, feet at the origin.
void drawMorph(const MorphFrame& frame);

}  // namespace brisvale::FaunaArt
