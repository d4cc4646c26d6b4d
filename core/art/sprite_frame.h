#pragma once

#include <cstdint>

#include "core/art/sprite_canvas.h"
#include "core/draw/image.h"
#include "core/world/pose.h"
#include "core/world/species.h"

namespace brisvale::FaunaArt {

// Which frame of which animation a sprite shows.
struct SpriteSelection {
  SpriteGroup group = SpriteGroup::idle;
  int32_t frame = 0;
  bool blink = false;
  // Colour variant 0 to 2.
  int32_t variant = 0;

  friend bool operator==(const SpriteSelection&, const SpriteSelection&) = default;
};

// The whole number of a scaled clock value, truncated toward zero. Huge values
// saturate and NaN gives 0, so a clock past any sensible range still animates
// without undefined behaviour; below 2^31 it is the plain integer part.
int64_t clockTicks(double scaled);

// The animation group of a pose.
SpriteGroup spriteGroup(Pose pose);

// The frame that an animal of this id shows in this pose at this time and gait
// phase (radians). Fatal for a negative id.
SpriteSelection selectSpriteFrame(Pose pose, double time, double phase, int32_t id);

// The cache key of an animal frame; distinct for every species, variant,
// group, frame (0 to 7) and blink, and 384 or above.
int32_t spriteKey(SpriteGroup group, Species species, int32_t variant, int32_t frame, bool blink);

// Paints the frame of the canvas's variant, group, frame and blink for a
// rabbit, deer, sheep, fox or wolf; fatal for the dragon.
void paintSprite(Species species, SpriteCanvas& canvas);

// The 40 x 30 sprite frame of an animal, from the shared cache or painted on
// a miss. The dragon, drawn only as a vector figure, gets the empty image.
CGImage spriteFrame(Species species, Pose pose, double time, double phase, int32_t id);

}  // namespace brisvale::FaunaArt
