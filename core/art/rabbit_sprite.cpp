/*
 * Paints one rabbit frame from back to front, so each stamp covers what lies under it. The hop
 * height w, taken from the gait tables, lifts body, legs and head together. The pose and hop
 * height then choose between tucked and stretched legs, and between upright and laid-back ears.
 */
#include <array>
#include <cstdint>

#include "core/art/species_sprites.h"
#include "core/art/sprite_parts.h"

namespace brisvale::FaunaArt {
namespace {

constexpr std::array<Shades, 3> shades{Shades{0xFFFCF0, 0xF6E8D4, 0xD5ADC0},
                                       Shades{0xFFF3DB, 0xFFD3AC, 0xDFA694},
                                       Shades{0xF2F1FF, 0xDDDBF6, 0xB9A2CF}};

// How high the rabbit hops.
constexpr Gait hopWalk{0, 0, 1, 2, 2, 1, 0, 0};
// At run frame 3 the rabbit is 4 rows up: legs end at row 4, body at 5, head at 7.
constexpr Gait hopRun{0, 1, 3, 4, 3, 1, 0, 0};

}  // namespace

void paintRabbit(SpriteCanvas& canvas) {
  setShades(canvas, shades);

  const bool rest = resting(canvas);
  const bool eat = canvas.group == SpriteGroup::eat;
  const bool run = canvas.group == SpriteGroup::run;
  const int32_t raised = headRaised(canvas) ? 1 : 0;
  const int32_t w = gaitHeight(canvas, hopWalk, hopRun);
  const int32_t head = headHeight(canvas, w + 3);
  const int32_t c = eat ? 1 : 0;

  canvas.stamp(-7, w + 2 + raised, {".hh", "whm", ".md"});
  canvas.stamp(-5, w + 1, {"..mmm..", ".hwwhh.", "hwhhhhm", "hhhhmmm", "hhmmmmd", ".mdddd."});
  if (w > 1) {
    // Mid-hop: hind legs stretched back, forelegs reaching ahead.
    canvas.stamp(-7, w, {"..mhm.", ".mhhmd", "hhmm.."});
    const bool tuck = canvas.group == SpriteGroup::airborne && canvas.frame % 2 != 0;
    canvas.stamp(1, tuck ? w + 1 : w, {"mmm.", ".hhl"});
  } else {
    canvas.stamp(-5, w + 1, {".hhm.", "hhmmd", "mmdd.", ".hhhm"});
    canvas.stamp(0, w + 1, {"dhm.", ".hhm"});
  }
  // Eating frames never come here, so these upright ears need no c shift.
  if (!run && !eat && !rest && w < 2) {
    canvas.stamp(2, head + 6, {".hm", "hph", "hph", "hph", "mmm"});
    if (raised != 0) {
      canvas.stamp(-4, head + 6, {".hh..", "hpph.", ".hpph", "..mmm"});
    } else {
      canvas.stamp(-3, head + 6, {"hm..", "hph.", "hph.", ".hph", "..mm"});
    }
  } else {
    canvas.stamp(c - 4, head + 6, {"hhm...", "mpphh.", ".mmpph", "...mmm"});
    canvas.stamp(c - 5, head + 4, {"hhppph", ".hmmmh"});
  }
  // The head's top row is head + 6, the same as the last row of the ears above, so stamping it
  // later covers their roots.
  canvas.stamp(c - 1, head,
               {"..hhh..", ".hwwhh.", "hhhhhhh", "hhhhhhhm", "hhbbhhhp", ".mhhhhh.", ".dmddm.."});
  paintSpriteEye(c + 3, head + 2, canvas);
  paintGrassBite(c + 6, head, canvas);
}

}  // namespace brisvale::FaunaArt
