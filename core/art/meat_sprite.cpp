/*
 * Paints a piece of meat from rows of palette letters, caches the finished image and draws it.
 * Drawing asks for the frame at a given time, which picks a cache key and paints only when that
 * key is absent.
 */
#include "core/art/meat_sprite.h"

#include "core/art/sprite_cache.h"
#include "core/art/sprite_frame.h"
#include "core/support/fatal.h"

namespace brisvale::FaunaArt {

void paintMeat(bool special, int32_t twinkle, SpriteCanvas& canvas) {
  if (special) {
    require(twinkle >= 0 && twinkle <= 3, "meat twinkle outside 0 to 3");
    // Colours must be set before the image is made. Only the golden piece replaces 'k', the
    // outline; the plain one keeps the base palette's.
    canvas.setColour('h', 0xFFDC5B);
    canvas.setColour('m', 0xFA9631);
    canvas.setColour('d', 0xC85C37);
    canvas.setColour('k', 0x844642);
  } else {
    canvas.setColour('h', 0xFF9479);
    canvas.setColour('m', 0xD94751);
    canvas.setColour('d', 0x9F334A);
  }
  canvas.stamp(-5, 1,
               {"..hhhm....", ".hlllhm...", "hlhhmlm...", "hlhwmlmd..", "hlmmlmd.ll", ".hllmddllw",
                "..mmdduul.", ".......wl."});
  if (!special) return;
  switch (twinkle) {
    case 0:
      canvas.stamp(2, 7, {".w.", "wyw", ".w."});
      break;
    case 1:
      canvas.stamp(3, 9, {"y"});
      break;
    case 2:
      canvas.stamp(-7, 5, {".y.", "ywy", ".y."});
      break;
    default:
      canvas.stamp(-7, 6, {"y"});
      break;
  }
}

CGImage meatFrame(double time, bool special) {
  const int32_t twinkle = special ? static_cast<int32_t>(clockTicks(5 * time) & 3) : 0;
  // The twinkle is part of the key, so golden frames use 10 to 13 and cannot collide with the
  // plain key 1.
  const NSNumber key{special ? specialMeatKey + twinkle : plainMeatKey};
  return Frames::shared().cache.objectOr(key, 0, [&] {
    SpriteCanvas canvas;
    canvas.palette = basePalette();
    paintMeat(special, twinkle, canvas);
    return canvas.image();
  });
}

void drawMeat(CGContext& ctx, double time, bool special) {
  const CGImage image = meatFrame(time, special);
  ctx.saveGState();
  ctx.drawImage(image, CGRect{-40, 0, 80, 60});
  ctx.restoreGState();
}

}  // namespace brisvale::FaunaArt
