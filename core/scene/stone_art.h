#pragma once

#include <cstdint>

#include "core/draw/cache.h"
#include "core/draw/context.h"
#include "core/draw/image.h"
#include "core/draw/pixel_buffer.h"

namespace brisvale::TerrainArt {

// The boulder palette, lit to shadowed, and its outline.
namespace StoneColors {
inline constexpr uint32_t highlight = 0xEAF0E9;
inline constexpr uint32_t light = 0xBDCDD6;
inline constexpr uint32_t pale = 0x97AAC0;
inline constexpr uint32_t body = 0x727E9A;
inline constexpr uint32_t shadow = 0x565676;
inline constexpr uint32_t deepShadow = 0x403C59;
inline constexpr uint32_t outline = 0x2B2942;
}  // namespace StoneColors

// The painted boulder pictures, shared by all stones of the same size and
// shape variant.
class StoneImages {
 public:
  StoneImages();

  // The process-wide instance, made on first use and never released.
  static StoneImages& shared();

  // The cache key of a picture d pixels across with variant numbers b (0 to 4)
  // and z (0 to 3).
  static NSNumber key(int32_t d, int32_t b, int32_t z);

  // Draws the stone of radius r (points) and id centred on the origin over
  // (-r, -r, 2r, 2r), painting its picture on a cache miss. Nothing unless r
  // is a positive finite number.
  void draw(CGContext& context, double r, int32_t id);

  NSCache<NSNumber, CGImage> images;
};

// The picture size in pixels for radius r (about r across, at least 5), and
// the two variant numbers of a stone id.
int32_t stonePictureSize(double r);
int32_t stoneFacetVariant(int32_t id);   // b, 0 to 4
int32_t stoneShadowVariant(int32_t id);  // z, 0 to 3

// The d x d picture of a boulder lit from the upper left: a faceted disc,
// cracks and streaks from 11 pixels up, more from 19 up, and an outline.
PixelBuffer paintStone(int32_t d, int32_t b, int32_t z);

// Draws a stone through the shared pictures.
void drawStone(CGContext& context, double r, int32_t id);

}  // namespace brisvale::TerrainArt
