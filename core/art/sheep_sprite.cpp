/*
 * Paints one sheep frame: legs, tail, fleece, then face, ear, woolly crown, eye and grass. The
 * fleece's last row v anchors the body and y anchors the head, so a body bob carries both. A
 * resting sheep drops to v = 1, which leaves row 0 free for the outline.
 */
#include <array>
#include <cstdint>

#include "core/art/species_sprites.h"
#include "core/art/sprite_parts.h"

namespace brisvale::FaunaArt {
namespace {

constexpr std::array<Shades, 3> shades{Shades{0xFFFCED, 0xF7E9CD, 0xD5B9B1},
                                       Shades{0xFFF4D8, 0xF9DFAF, 0xDCA981},
                                       Shades{0xFCF5FF, 0xEDE2F6, 0xC3AED7}};

}  // namespace

void paintSheep(SpriteCanvas& canvas) {
  setShades(canvas, shades);
  // These replace the base palette's a and s, so the palette must be filled before painting.
  canvas.setColour('a', 0x796069);
  canvas.setColour('s', 0xBF8F82);

  const bool rest = resting(canvas);
  const int32_t v = rest ? 1 : spriteBodyBob(canvas) + 4;
  const int32_t y = headHeight(canvas, v + 1);
  const int32_t n = rest ? 0 : 1;

  // The legs go first: the fleece hangs over their tops.
  paintSpriteLeg(-3, v, true, true, true, canvas);
  paintSpriteLeg(1, v, false, true, true, canvas);
  paintSpriteLeg(-6, v + 1, true, false, true, canvas);
  paintSpriteLeg(4, v + 1, false, false, true, canvas);
  canvas.stamp(-9, v + 3 + spriteTailBob(canvas), {".hm", "whh", "mmd"});
  canvas.stamp(-8, v,
               {".....hhhh.....", "..hhhwwww.hhh.", ".hwwwmhhwwhwh.", ".hwhhhwwhhwhh.",
                "hwhhwhhhhwhhhh", "hhhhhwhhhhhhhm", "mhhmhhhhmhhmhm", ".mhhmhhhmhhmm.",
                ".dmmmhhmmmmmd.", "..dddmmdmdd...", ".....dd......."});
  canvas.stamp(n + 1, y,
               {".aaaaa.", "kaassaa", "kaassss", "aassssl", "aappull", ".aaulke", "..auul."});
  // Standing with v = 4 and y = 5, the ear's middle row is at 9, or at 10 with the head raised.
  canvas.stamp(n - 1, y + 3 + (headRaised(canvas) ? 1 : 0), {".aa", "asa", ".a."});
  canvas.stamp(n + 6, y + 4, {"aa", ".a"});
  // Covers the top two rows of the face, so it must follow them.
  canvas.stamp(n, y + 5, {"..hhh..", ".hwwhhh", "hhhmhhl", ".md.md."});
  paintSpriteEye(n + 5, y + 2, canvas);
  paintGrassBite(n + 7, y, canvas);
}

}  // namespace brisvale::FaunaArt
