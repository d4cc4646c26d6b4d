#pragma once

#include <array>
#include <cstdint>

#include "core/art/sprite_canvas.h"

namespace brisvale::FaunaArt {

// A height for each of the 8 walk or run frames.
using Gait = std::array<int32_t, 8>;

// A species' three fur colours for one variant.
struct Shades {
  uint32_t light = 0;
  uint32_t main = 0;
  uint32_t dark = 0;
};

// The breathing lift of the idle and sleep frames: 1 at odd frames, else 0.
int32_t spriteLift(const SpriteCanvas& canvas);

// The height of this frame in a gait: from `walk` or `run` by the frame
// (fatal outside 0 to 7), 2 in the air, else 0.
int32_t gaitHeight(const SpriteCanvas& canvas, const Gait& walk, const Gait& run);

// How far the body rises in the gait: the walk and run bounce, 2 in the air.
int32_t spriteBodyBob(const SpriteCanvas& canvas);

// The head's height: lying down, 1 plus the sleep frame; eating, 2 at frames
// 0 and 5, else 1; otherwise `standing` plus the breathing lift.
int32_t headHeight(const SpriteCanvas& canvas, int32_t standing);

// How far the tail rises or dips against the body.
int32_t spriteTailBob(const SpriteCanvas& canvas);

// The head is up: the second stun frame and idle frames 2 and 3.
bool headRaised(const SpriteCanvas& canvas);

// One leg as a pixel line from the hip at (hipX, hipY) down to the foot, placed
// by the gait; nothing while asleep or stunned. A far leg is drawn darker and
// thinner, a hind leg bends back at the hock, a hoofed leg ends in a dark hoof.
void paintSpriteLeg(int32_t hipX, int32_t hipY, bool hind, bool far, bool hoofed,
                    SpriteCanvas& canvas);

// The eye at (x, y): closed, dazed, wide or open by the group and blink.
void paintSpriteEye(int32_t x, int32_t y, SpriteCanvas& canvas);

// The grass blade held while eating, shrinking as it is chewed; nothing in
// the other groups.
void paintGrassBite(int32_t x, int32_t y, SpriteCanvas& canvas);

// Sets 'h', 'm' and 'd' to the canvas variant's shades; fatal unless the
// variant is 0 to 2.
void setShades(SpriteCanvas& canvas, const std::array<Shades, 3>& byVariant);

// Asleep or stunned: lying down, legs tucked in.
bool resting(const SpriteCanvas& canvas);

}  // namespace brisvale::FaunaArt
