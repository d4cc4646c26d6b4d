/*
 * Paints one frame of the deer as small character stamps placed on a sprite canvas. The canvas's
 * group and variant choose the posture: v sets the body's height, and x and y place the head, so
 * neck, antlers, face, eye and grass bite follow from these three. Legs, tail and body are painted
 * before the neck and head.
 */
#include <array>
#include <cstdint>

#include "core/art/species_sprites.h"
#include "core/art/sprite_parts.h"

namespace brisvale::FaunaArt {
namespace {

constexpr std::array<Shades, 3> shades{Shades{0xEEAC65, 0xD87B42, 0x9D5140},
                                       Shades{0xFFBE70, 0xDD9157, 0xA85D48},
                                       Shades{0xE99867, 0xC86943, 0x883F3D}};

}  // namespace

void paintDeer(SpriteCanvas& canvas) {
  setShades(canvas, shades);

  const bool rest = resting(canvas);
  const bool eat = canvas.group == SpriteGroup::eat;
  const bool raised = headRaised(canvas);
  // A resting deer lies at the fixed height 1; otherwise the bob is added to 7, so a bob of 0 puts
  // the head's base height at 12.
  const int32_t v = rest ? 1 : spriteBodyBob(canvas) + 7;
  const int32_t x = rest ? 1 : eat ? 6 : canvas.group == SpriteGroup::run ? 4 : 3;
  const int32_t y = headHeight(canvas, v + 5);

  paintSpriteLeg(-4, v + 1, true, true, true, canvas);
  paintSpriteLeg(2, v + 1, false, true, true, canvas);
  canvas.stamp(-10, v + 3 + spriteTailBob(canvas), {"lh.", "wlm", ".lm"});
  canvas.stamp(-8, v,
               {"..hhhhhhhhh..", ".hhlmhhmlhhh.", "hlmmmlmmmmhmh", "mmmlmmmlmmmmm", "mmmmmdmmmmmlm",
                "dmmmdlullllm.", ".ddduuullld.."});
  paintSpriteLeg(-7, v + 2, true, false, true, canvas);
  paintSpriteLeg(4, v + 1, false, false, true, canvas);
  // The grazing neck starts five rows lower than the upright one. At rest there is none, and the
  // head sits against the body.
  if (eat) {
    canvas.stamp(2, v - 4,
                 {"hhm...", "mmhh..", "dmmhl.", ".dmml.", "..dml.", "...mlu", "....dl", "....dl"});
  } else if (!rest) {
    canvas.stamp(1, v + 1,
                 {"...mml.", "..hmml.", "..mmml.", ".hmmll.", ".mmmll.", "mmmdlu.", "mmdlu.."});
  }
  // Only variants 0 and 2 are stags.
  if (canvas.variant != 1) {
    if (rest) {
      canvas.stamp(x, y + 6, {"a.a.", "aaa.", "..aa"});
    } else {
      canvas.stamp(x + 4, y + 6, {"..h", "..a", "aaa", "a.."});
      canvas.stamp(x - 2, y + 6, {"h....", "a.h..", "aaa..", "..aa.", "...a."});
    }
  }
  canvas.stamp(x + 5, y + 5, {".mh", "mmh", "dd."});
  // The blank row keeps the stamp three rows tall, so the two rows below stay in place.
  canvas.stamp(x - 3, y + 4, {raised || rest ? "...." : "hhm.", "mpph", ".dmh"});
  canvas.stamp(x, y, {".hhmh...", "hhmmhh..", "mmhmhh..", "mmmmmll.", "dmbbllle", ".dulluu."});
  paintSpriteEye(x + 3, y + 1, canvas);
  paintGrassBite(x + 7, y, canvas);
}

}  // namespace brisvale::FaunaArt
