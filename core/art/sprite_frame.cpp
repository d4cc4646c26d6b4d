/*
 * Turns a creature's pose, clock, phase and id into a sprite image. The pose picks an animation
 * group, selectSpriteFrame picks variant, frame and blink, and spriteKey packs these with the
 * species into the cache key. Only a missing key leads to painting. The image therefore has to
 * depend on nothing outside the key, or one creature would be given another's picture.
 */
#include "core/art/sprite_frame.h"

#include <cmath>
#include <numbers>

#include "core/art/species_sprites.h"
#include "core/art/sprite_cache.h"
#include "core/support/checked.h"
#include "core/support/fatal.h"

namespace brisvale::FaunaArt {

// Keeps huge or infinite clocks within the range of a 64-bit integer, and turns NaN into tick 0.
int64_t clockTicks(double scaled) {
  constexpr double limit = 4611686018427387904.0;  // 2^62
  if (std::isnan(scaled)) return 0;
  if (scaled >= limit) return toInt64(limit);
  if (scaled <= -limit) return toInt64(-limit);
  return toInt64(scaled);
}

SpriteGroup spriteGroup(Pose pose) {
  switch (pose) {
    case Pose::idle:
      return SpriteGroup::idle;
    case Pose::walk:
      return SpriteGroup::walk;
    case Pose::run:
      return SpriteGroup::run;
    case Pose::eat:
      return SpriteGroup::eat;
    case Pose::sleep:
      return SpriteGroup::sleep;
    case Pose::stun:
      return SpriteGroup::stun;
    case Pose::fly:
    case Pose::drag:
    case Pose::fall:
      return SpriteGroup::airborne;
  }
  // Reached only by a value that is none of the enumerators, such as a bad cast.
  fatal("unknown pose");
}

SpriteSelection selectSpriteFrame(Pose pose, double time, double phase, int32_t id) {
  // A negative id would give a negative remainder, and so a variant below 0.
  require(id >= 0, "negative animal id");
  // Animals of one species animate out of step.
  const double e = time + (id % 41) * 0.337;
  SpriteSelection selection;
  selection.group = spriteGroup(pose);
  selection.variant = id % 3;
  switch (selection.group) {
    case SpriteGroup::idle: {
      // A 4 s cycle of 8 steps a second: bit 0 is a breath during the first
      // 7 of every 16 steps, bit 1 the raised head at steps 5, 6, 8 and 23.
      const int64_t h = clockTicks(8 * e) % 32;
      const bool raised = h == 5 || h == 6 || h == 8 || h == 23;
      // Step 0 gives frame 1, step 5 gives 3, and steps 8 and 23 give 2, since 23 % 16 is 7.
      selection.frame = (raised ? 2 : 0) + (h % 16 < 7 ? 1 : 0);
      // The eye shuts for one tenth of a second every 3.7 s, so blinks drift against the 4 s
      // cycle.
      selection.blink = clockTicks(10 * e) % 37 == 9;
      break;
    }
    case SpriteGroup::walk:
    case SpriteGroup::run:
      // Walking follows the phase, not the clock: one turn of 2 pi covers 8 frames, and phase pi
      // gives frame 4. With floor and the mask, a phase just below 0 gives -1 and so frame 7.
      selection.frame =
          static_cast<int32_t>(clockTicks(std::floor(phase * 4 / std::numbers::pi)) & 7);
      break;
    case SpriteGroup::eat:
      selection.frame = static_cast<int32_t>(clockTicks(7 * e) & 7);
      break;
    case SpriteGroup::sleep:
      selection.frame = static_cast<int32_t>(clockTicks(1.25 * e) & 1);
      break;
    case SpriteGroup::stun:
      selection.frame = static_cast<int32_t>(clockTicks(8 * e) & 1);
      break;
    case SpriteGroup::airborne:
      selection.frame = static_cast<int32_t>(clockTicks(11 * e) & 3);
      break;
  }
  return selection;
}

// Blink takes bit 0, frame bits 1 to 3, group bits 4 to 6, and species with variant the bits
// above. A stunned sheep of variant 1 at frame 1 gives 80 + 10 x 128 + 2 = 1362. An eighth frame
// index or a group past 7 would run into the next field.
int32_t spriteKey(SpriteGroup group, Species species, int32_t variant, int32_t frame, bool blink) {
  require(variant >= 0 && variant <= 2 && frame >= 0 && frame <= 7, "sprite frame out of range");
  return static_cast<int32_t>(group) * 16 + (variant + 3 * static_cast<int32_t>(species)) * 128 +
         frame * 2 + (blink ? 1 : 0);
}

void paintSprite(Species species, SpriteCanvas& canvas) {
  switch (species) {
    case Species::rabbit:
      return paintRabbit(canvas);
    case Species::deer:
      return paintDeer(canvas);
    case Species::sheep:
      return paintSheep(canvas);
    case Species::fox:
      return paintFoxWolf(0, canvas);
    case Species::wolf:
      return paintFoxWolf(1, canvas);
    case Species::dragon:
      break;
  }
  fatal("no sprite for this species");
}

CGImage spriteFrame(Species species, Pose pose, double time, double phase, int32_t id) {
  const auto code = static_cast<int32_t>(species);
  // Relies on the animals being numbered without a gap from rabbit to wolf. Being first, it also
  // returns before a negative id could be fatal.
  if (code < static_cast<int32_t>(Species::rabbit) || code > static_cast<int32_t>(Species::wolf)) {
    return CGImage();
  }
  const SpriteSelection selection = selectSpriteFrame(pose, time, phase, id);
  const NSNumber key{
      spriteKey(selection.group, species, selection.variant, selection.frame, selection.blink)};
  return Frames::shared().cache.objectOr(key, 0, [&] {
    SpriteCanvas canvas;
    canvas.variant = selection.variant;
    canvas.group = selection.group;
    canvas.frame = selection.frame;
    canvas.blink = selection.blink;
    canvas.palette = basePalette();
    paintSprite(species, canvas);
    return canvas.image();
  });
}

}  // namespace brisvale::FaunaArt
