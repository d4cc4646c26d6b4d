/*
 * Paints a flower pixel by pixel, where later pixels cover earlier ones. Stem and leaves come
 * first, then the petals, the shade under them and the centre. With no lean the shade falls on the
 * top pixel of the stem, so it has to be painted after it.
 */
#include "core/scene/pixel_flower.h"

#include "core/support/fatal.h"

namespace brisvale::TerrainArt {

void paintFlower(PixelBuffer& buffer, int32_t x, int32_t height, int32_t type, int32_t lean) {
  require(height >= 0, "negative flower height");
  for (int32_t y = 0; y < height; ++y) buffer.setPixel(0x297A51, x, y);
  buffer.setPixel(0x489F50, x - 1, 1);
  buffer.setPixel(0x80C449, x - 2, 2);
  buffer.setPixel(0x91D549, x + 1, 1);

  uint32_t petals = 0xD4C5FF;
  uint32_t under = 0x9273DF;
  switch (type) {
    case 0:
      petals = 0xFFA4A0;
      under = 0xF15468;
      break;
    case 1:
      petals = 0xFFF095;
      under = 0xFFAB28;
      break;
    case 2:
      petals = 0xFFFCEC;
      under = 0xFFE0B9;
      break;
    default:
      break;
  }
  const int32_t hx = x + lean;
  buffer.setPixel(petals, hx, height + 1);
  buffer.setPixel(petals, hx - 1, height);
  buffer.setPixel(petals, hx + 1, height);
  buffer.setPixel(under, hx, height - 1);
  // Needs a height of 4 or more: at 3 the dot would fall in row 1, between the two lower leaves.
  if (height > 3 && type != 2) {
    buffer.setPixel(under, hx - 1, height - 1);
    buffer.setPixel(under, hx + 1, height - 1);
    buffer.setPixel(0x397853, hx, height - 2);
  }
  buffer.setPixel(type == 1 ? 0xE26B2F : 0xFFAD2C, hx, height);
}

}  // namespace brisvale::TerrainArt
