#pragma once

#include <cstdint>

#include "core/art/sprite_canvas.h"

namespace brisvale::FaunaArt {

// The breathing lift of the idle and sleep frames: 1 at odd frames, else 0.
int32_t spriteLift(const SpriteCanvas& canvas);

// How far the body rises in the gait: the walk and run bounce, 2 in the air.
int32_t spriteBodyBob(const SpriteCanvas& canvas);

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

// Fatal unless the variant is 0 to 2.
void requireVariant(const SpriteCanvas& canvas);

// The head's height while eating: 2 at frames 0 and 5, else 1.
int32_t eatingHeadHeight(const SpriteCanvas& canvas);

// The breathing offset of a lying head: the frame while asleep, else 0.
int32_t restingHeadLift(const SpriteCanvas& canvas);

// Asleep or stunned: lying down, legs tucked in.
bool resting(const SpriteCanvas& canvas);

}  // namespace brisvale::FaunaArt
