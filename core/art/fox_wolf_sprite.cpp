/*
 * Builds one frame of the fox or the wolf from character stamps, in which each letter stands for a
 * colour set on the canvas. The colours are set first; then the sprite group and the bob fix the
 * heights of body and head, and all later positions are offsets from those. The stamps follow from
 * back to front: far legs, tail, body, near legs, ears, head and eye.
 */
#include <array>
#include <cstdint>

#include "core/art/species_sprites.h"
#include "core/art/sprite_parts.h"
#include "core/support/fatal.h"

namespace brisvale::FaunaArt {
namespace {

// By kind (fox, wolf), then by variant.
constexpr std::array<std::array<Shades, 3>, 2> shades{
    std::array<Shades, 3>{Shades{0xFFA548, 0xF56924, 0xB13A28},
                          Shades{0xFFB347, 0xF38923, 0xC15423},
                          Shades{0xFF9140, 0xE85A25, 0xAD3524}},
    std::array<Shades, 3>{Shades{0xB5D0DA, 0x7193B0, 0x43516F},
                          Shades{0xCAD7E4, 0x8D97BE, 0x62628C},
                          Shades{0xA4BED3, 0x7288A2, 0x4B536E}}};

}  // namespace

void paintFoxWolf(int32_t kind, SpriteCanvas& canvas) {
  // Must come before the lookup below, where kind is used as an index into a table of two rows.
  require(kind == 0 || kind == 1, "fox or wolf kind outside 0 to 1");
  setShades(canvas, shades[static_cast<size_t>(kind)]);
  const bool wolf = kind == 1;
  if (wolf) {
    canvas.setColour('s', 0x45425D);
    canvas.setColour('u', 0xC0C4D0);
    canvas.setColour('l', 0xFAF4E8);
  } else {
    // The fox sets only 's'; its stamps also use 'u' and 'l', which keep the colours the canvas
    // already holds.
    canvas.setColour('s', 0x653745);
  }

  const SpriteGroup group = canvas.group;
  const bool rest = resting(canvas);
  const bool eat = group == SpriteGroup::eat;
  const bool run = group == SpriteGroup::run;
  const int32_t l = rest ? 1 : spriteBodyBob(canvas) + 4;
  // With a bob of 0 a standing animal has l = 4 and asks headHeight for 6, a running one for 5; at
  // rest l is 1.
  const int32_t o = rest ? 2 : eat || run ? 4 : 3;
  const int32_t q = headHeight(canvas, run ? l + 1 : l + 2);
  const int32_t tb = spriteTailBob(canvas);

  paintSpriteLeg(-2, l, true, true, false, canvas);
  paintSpriteLeg(2, l, false, true, false, canvas);
  // Tested before the kind, so both animals share this tail; it sits at a fixed height and ignores
  // the tail bob.
  if (rest) {
    // Curled round the sleeping body.
    canvas.stamp(-11, 1, {"..hhhmmm.", ".hmmmmmml", "hmmddmlll", ".dddddul."});
  } else if (wolf) {
    canvas.stamp(-12, l - 2 + tb,
                 {"......mmh", "....mmmmd", "..hhmmmd.", ".mmmddd..", "skddd....", "kk......."});
  } else if (run || group == SpriteGroup::airborne) {
    canvas.stamp(-13, l + 1 + tb, {".llhhh...", "wlllmmhh.", ".llumdmhm", "..udddddd"});
  } else {
    canvas.stamp(-12, l + tb,
                 {".w.....", "wll....", "wlll...", "llulh..", "hlmmhh.", ".hmmmh.", ".hmmmmm",
                  "..mmddd", "...ddd."});
  }
  canvas.stamp(
      -5, l,
      {".hhmmmmhhh.", "hmmhmmmmhhm", "mmmmmmmmlml", "mmmmmmmmlul", "dmmmuuuudlu", ".ddduuuu.d."});
  paintSpriteLeg(-5, l + 2, true, false, false, canvas);
  paintSpriteLeg(4, l + 1, false, false, false, canvas);
  if (wolf) {
    canvas.stamp(0, l + 1,
                 {"..mmhh.", ".mmhmhl", "mdmmhll", ".mdmulu", "dmmullu", ".ddull.", "..duu.."});
  }
  if (group == SpriteGroup::idle || group == SpriteGroup::walk || group == SpriteGroup::airborne) {
    // Ears pricked up.
    canvas.stamp(o + 4, q + 5, {"..k", ".km", "kmm", "dmm"});
    canvas.stamp(o, q + 4, {"k...", "km..", "kpm.", "hpph", "hmmh"});
  } else {
    // Ears laid back.
    canvas.stamp(o - 2, q + 4, {"k....", "khm..", "kphh.", "mpphm", ".mmm."});
    canvas.stamp(o + 2, q + 5, {"k..", "km.", "khm", "dmm"});
  }
  canvas.stamp(
      o, q, {"..hhh...", ".hmmhh..", "hmmhmhh.", "mmmmmml.", "lmmbllle", ".lllluu.", "..uuu..."});
  if (wolf) {
    // Laid over the shared head, starting one column further left.
    canvas.stamp(o - 1, q + 1, {"hm..hh...", "mm.......", "lhh...hl.", "ul....llle", ".uullllu."});
  }
  // The extra pixels appear on odd frames only, so they flicker while the animal eats.
  if (eat && canvas.frame % 2 != 0) canvas.stamp(o + 5, q, {"sp"});
  if (headRaised(canvas)) canvas.stamp(o - 1, q + 5, {"hm", ".h"});
  paintSpriteEye(o + 4, q + 2, canvas);
}

}  // namespace brisvale::FaunaArt
