#pragma once

#include <cstdint>

#include "core/draw/context.h"
#include "core/world/world.h"

namespace brisvale {

// The marks that the talents leave in the world: burrows, flowers, caches,
// wool tufts and howl echoes, each skipped when its box misses the clip box.
void drawTalentFeatures(CGContext& ctx, const World& world);
// The hero's own talent activity in its local frame: the back pass before the
// figure, the front pass after it. Nothing unless the talents belong to it and
// something is under way.
void drawTalentActivity(CGContext& ctx, const World& world, const Animal& animal, bool front);

// The pictures, each at the origin.
void drawBurrow(CGContext& ctx, double clock);
// Five petals in pink, cream or lilac by tint mod 3.
void drawFlowerHead(CGContext& ctx, int32_t tint);
void drawWoolTuft(CGContext& ctx);
void drawLeaf(CGContext& ctx);
// A swaying flower on its stem; the seed sets its sway phase and height.
void drawFlower(CGContext& ctx, double seed, int32_t tint, double clock);
// A heap of earth with a bone and a morsel showing.
void drawCache(CGContext& ctx);

}  // namespace brisvale
