/*
 * Supplies the pieces that the animal painters share: offsets for body, head and tail, and
 * painters for legs, eyes, the grass blade and fur colours. Everything is derived from the
 * canvas's group, frame, blink and variant, and no state is kept between calls. Offsets for the
 * walk and run come from eight-entry tables read through one range-checked lookup. The painters
 * stamp palette letters rather than colours, so the same shapes serve each species and variant.
 */
#include "core/art/sprite_parts.h"

#include <array>
#include <string_view>

#include "core/support/fatal.h"

namespace brisvale::FaunaArt {
namespace {

constexpr Gait walkBodyLift{0, 1, 1, 0, 0, 1, 1, 0};
constexpr Gait runBodyLift{0, 1, 2, 2, 1, 0, 0, 0};
constexpr Gait tailBob{0, 0, 1, 1, 0, 0, -1, -1};
// Read together with the lift table below: the foot is off the ground at frames 7, 0 and 1 while
// it swings forward from -1 to 1, then stays down from frame 2 to 6 as it slides back from 2 to
// -2.
constexpr Gait walkFootDx{0, 1, 2, 1, 0, -1, -2, -1};
constexpr Gait walkFootLift{1, 1, 0, 0, 0, 0, 0, 1};
constexpr Gait runFootDx{0, 2, 4, 3, 1, -1, -2, -1};
constexpr Gait runFootLift{0, 1, 3, 2, 0, 0, 1, 1};

int32_t gaitAt(const Gait& table, int32_t index) {
  // The check must come before the cast, which would turn -1 into a huge index.
  require(index >= 0 && index < 8, "gait frame out of range");
  return table[static_cast<size_t>(index)];
}

}  // namespace

int32_t spriteLift(const SpriteCanvas& canvas) {
  const bool breathing = canvas.group == SpriteGroup::idle || canvas.group == SpriteGroup::sleep;
  return breathing ? canvas.frame & 1 : 0;
}

int32_t gaitHeight(const SpriteCanvas& canvas, const Gait& walk, const Gait& run) {
  switch (canvas.group) {
    case SpriteGroup::walk:
      return gaitAt(walk, canvas.frame);
    case SpriteGroup::run:
      return gaitAt(run, canvas.frame);
    case SpriteGroup::airborne:
      return 2;
    default:
      return 0;
  }
}

int32_t spriteBodyBob(const SpriteCanvas& canvas) {
  return gaitHeight(canvas, walkBodyLift, runBodyLift);
}

int32_t headHeight(const SpriteCanvas& canvas, int32_t standing) {
  // Lying down and eating ignore `standing`. Since sleep returns here, the breathing lift in the
  // last line can only come from idle.
  if (resting(canvas)) return (canvas.group == SpriteGroup::sleep ? canvas.frame : 0) + 1;
  if (canvas.group == SpriteGroup::eat) return canvas.frame != 0 && canvas.frame != 5 ? 1 : 2;
  return standing + spriteLift(canvas);
}

int32_t spriteTailBob(const SpriteCanvas& canvas) {
  switch (canvas.group) {
    case SpriteGroup::walk:
    case SpriteGroup::run:
      return gaitAt(tailBob, canvas.frame);
    case SpriteGroup::eat:
      return canvas.frame < 3 ? 1 : 0;
    case SpriteGroup::airborne:
      return canvas.frame % 2 != 0 ? 1 : -1;
    default:
      // Idle, sleep and stun end up here, so the tail goes up together with a raised head and
      // otherwise rests level.
      return headRaised(canvas) ? 1 : 0;
  }
}

bool headRaised(const SpriteCanvas& canvas) {
  return (canvas.group == SpriteGroup::stun && canvas.frame == 1) ||
         (canvas.group == SpriteGroup::idle && (canvas.frame == 2 || canvas.frame == 3));
}

// Works in three steps: the group gives the foot's shift and lift, near or far and hoofed or not
// give the letters, and the loop then paints one row at a time from the foot up to the hip.
void paintSpriteLeg(int32_t hipX, int32_t hipY, bool hind, bool far, bool hoofed,
                    SpriteCanvas& canvas) {
  if (resting(canvas)) return;
  const int32_t farStep = far ? 1 : 0;
  const int32_t hindStep = hind ? 1 : 0;
  int32_t dx = 0;
  int32_t lift = 0;
  switch (canvas.group) {
    case SpriteGroup::walk: {
      // The far hind leg and the near foreleg move together, half a cycle
      // from the other pair.
      const int32_t i = (canvas.frame + 4 * farStep + 4 * hindStep) % 8;
      // At frame 0 the far hind leg reads entry 8 mod 8 = 0 and is lifted, while the near hind leg
      // reads entry 4 and stands.
      dx = gaitAt(walkFootDx, i);
      lift = gaitAt(walkFootLift, i);
      break;
    }
    case SpriteGroup::run: {
      const int32_t i = (canvas.frame + farStep) % 8;
      // The far leg runs one frame ahead of the near one. Hind legs mirror the shift, so fore and
      // hind feet spread apart and gather again under the body.
      dx = hind ? -gaitAt(runFootDx, i) : gaitAt(runFootDx, i);
      lift = gaitAt(runFootLift, i);
      break;
    }
    case SpriteGroup::airborne:
      // Parity alternates the lift, so at any frame the two near legs differ, and so do the two
      // forelegs.
      lift = (canvas.frame + farStep + hindStep) % 2 != 0 ? 2 : 0;
      dx = far ? 1 : 3;
      if (hind) dx = -dx;
      break;
    default:
      break;
  }
  const int32_t footX = hipX + dx;
  const int32_t n = hipY - lift - 1;
  // At least 1, because the line below divides by it. A hip at 8 with no lift gives 7, so the rows
  // run from 1 to 8.
  const int32_t t = n >= 2 ? n : 1;

  std::string_view foot = "k";
  std::string_view lower = "s";
  std::string_view upper = "d";
  std::string_view filler = "s";
  // Far legs keep the one-letter strings above and are one pixel wide; near legs are two wide at
  // the foot and upper part.
  if (!far) {
    foot = hoofed ? "kk" : "kl";
    lower = hoofed ? "l" : "s";
    upper = hind ? "mm" : "hm";
    filler = "m";
  }

  int32_t previous = footX;
  for (int32_t i = 0; i <= t; ++i) {
    const int32_t y = lift + 1 + i;
    // The hock bends back through the middle third of a hind leg.
    const bool hock = hind && t / 3 < i && i < 2 * t / 3;
    // Integer division truncates the slant. For a hip at -7, a foot at -11 and t = 7, row i = 4
    // gives -11 + 16 / 7 = -9.
    const int32_t column = footX + (hipX - footX) * i / t - (hock ? 1 : 0);
    const int32_t step = column > previous ? 1 : -1;
    // A slant plus the hock can jump two columns between rows, which would leave a hole; the
    // filler closes it on the new row.
    if (column - previous >= 2 || previous - column >= 2) {
      for (int32_t gap = previous + step; gap != column; gap += step) {
        canvas.stamp(gap, y, {filler});
      }
    }
    canvas.stamp(column, y, {i == 0 ? foot : (i <= t / 3 ? lower : upper)});
    previous = column;
  }
}

void paintSpriteEye(int32_t x, int32_t y, SpriteCanvas& canvas) {
  // Tested first, so a blink closes the eye in any group.
  if (canvas.group == SpriteGroup::sleep || canvas.blink) {
    canvas.stamp(x, y, {"ee"});
  } else if (canvas.group == SpriteGroup::stun) {
    // The dazed and wide eyes are broader than the open one and start a column earlier to stay
    // over the same spot.
    canvas.stamp(x - 1, y, {"ee.", "..e", "ee."});
  } else if (canvas.group == SpriteGroup::airborne) {
    canvas.stamp(x - 1, y, {".ww.", "weew", ".ww."});
  } else {
    canvas.stamp(x, y, {"we", "ee", ".e"});
  }
}

void paintGrassBite(int32_t x, int32_t y, SpriteCanvas& canvas) {
  if (canvas.group != SpriteGroup::eat) return;
  // Five cells at frames 0 to 2, two at 3 to 5, and nothing at 6 and 7, when the blade is gone.
  if (canvas.frame <= 2) {
    canvas.stamp(x, y, {"..v", ".vg", "gg."});
  } else if (canvas.frame <= 5) {
    canvas.stamp(x, y, {"gv"});
  }
}

void setShades(SpriteCanvas& canvas, const std::array<Shades, 3>& byVariant) {
  // Guards the array index below. Only the three fur letters change; 'k', 'l' and 's', which the
  // legs also use, keep their palette entries.
  require(canvas.variant >= 0 && canvas.variant <= 2, "sprite variant outside 0 to 2");
  const Shades& shades = byVariant[static_cast<size_t>(canvas.variant)];
  canvas.setColour('h', shades.light);
  canvas.setColour('m', shades.main);
  canvas.setColour('d', shades.dark);
}

bool resting(const SpriteCanvas& canvas) {
  return canvas.group == SpriteGroup::sleep || canvas.group == SpriteGroup::stun;
}

}  // namespace brisvale::FaunaArt
