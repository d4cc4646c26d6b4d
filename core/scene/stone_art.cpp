/*
 * Paints small pixel pictures of boulders and draws them scaled through a cache. A draw turns the
 * radius into a picture size and the id into two variant numbers; these three values form the
 * cache key and fully determine the picture, so stones that agree in them can share one. On a miss
 * paintStone shades a faceted disc, adds cracks and streaks, and outlines the result last.
 */
#include "core/scene/stone_art.h"

#include <algorithm>
#include <cmath>

#include "core/scene/terrain_noise.h"
#include "core/support/checked.h"

namespace brisvale::TerrainArt {
namespace {

using namespace StoneColors;

// nx and ny run from -1 to 1 with ny pointing up. The first matching rule wins, so the dark rims
// come before the light facets and reordering the lines changes the shading. A larger f shrinks
// the light facet at the top; a larger g lets the shadow begin further left.
uint32_t discColor(double nx, double ny, double f, double g) {
  const double r = nx * nx + ny * ny;
  const double w = nx - 0.42 * ny;
  if (nx < 0.34 && ny < -0.45 && r > 0.72) return shadow;
  if (nx > 0.79 || ny < -0.73 || nx - ny > 1.04) return deepShadow;
  if (nx - ny > 0.71 || ny < 0.32 * nx - 0.36) return shadow;
  if (w > 0.57 - g) return shadow;
  if (ny - nx > 0.77 && r > 0.65) return highlight;
  if (0.26 * nx + ny > f + 0.5 && nx < 0.25 * ny + 0.29)
    return nx < -0.18 && ny > 0.68 ? highlight : light;
  if (nx < -0.45 && ny > -0.26 && w < f - 0.58) return light;
  if (nx + ny > -0.95 && w < f - 0.39) return pale;
  if (nx < 0.56 && nx + ny > 0.58) return pale;
  return body;
}

// Painted pixels that touch the border or an unpainted pixel become the
// outline; the outline counts as painted, so the scan order does not matter.
void outlineStone(PixelBuffer& buffer) {
  // The width bounds the rows as well, so the picture must be square.
  const int32_t d = buffer.width;
  const auto at = [&](int32_t x, int32_t row) -> uint32_t& {
    return buffer
        .pixels[static_cast<size_t>(row) * static_cast<size_t>(d) + static_cast<size_t>(x)];
  };
  for (int32_t x = 0; x < d; ++x) {
    for (int32_t row = d - 1; row >= 0; --row) {
      if (at(x, row) == 0) continue;
      const bool border = x == 0 || row == 0 || x == d - 1 || row == d - 1;
      // The border test comes first and short-circuits, which keeps the neighbour lookups inside
      // the buffer.
      if (border || at(x - 1, row) == 0 || at(x + 1, row) == 0 || at(x, row - 1) == 0 ||
          at(x, row + 1) == 0)
        at(x, row) = outline | 0xFF000000u;
    }
  }
}

}  // namespace

int32_t stonePictureSize(double r) { return std::max(toInt32(std::round(r)), 5); }

int32_t stoneFacetVariant(int32_t id) { return hashNoise(1, 61, 5, artSeed(id)); }

int32_t stoneShadowVariant(int32_t id) { return hashNoise(1, 62, 4, artSeed(id)); }

PixelBuffer paintStone(int32_t d, int32_t b, int32_t z) {
  PixelBuffer buffer(d, d, d - 1);
  const double e = d / 2.0;
  // Variant b 0 to 4 gives f from -0.09 to 0.09, and z 0 to 3 gives g from 0 to 0.075.
  const double f = 0.045 * (b - 2);
  const double g = 0.025 * z;
  for (int32_t x = 0; x < d; ++x) {
    for (int32_t y = 0; y < d; ++y) {
      const double nx = (x + 0.5 - e) / e;
      const double ny = (y + 0.5 - e) / e;
      // A disc with facets cut off at the upper right, lower right and upper left.
      const bool inside =
          nx * nx + ny * ny <= 1 && nx + ny <= 1.35 + f && nx - ny <= 1.39 - g && ny - nx <= 1.37;
      if (inside) buffer.setPixel(discColor(nx, ny, f, g), x, y);
    }
  }
  // Places a mark by its distance from the left or bottom edge in radii: a factor of 1 is the
  // centre, 2 the far edge.
  const auto of = [e](double factor) { return toInt32(factor * e); };
  if (d >= 11) {
    // A crack running down from near the top, drifting left, with a side branch.
    const int32_t gx = toInt32((f + 1.29) * e);
    const int32_t top = of(1.77);
    for (int32_t t = 0; t < d / 4; ++t) {
      const int32_t s = t / 2 + (t >= d / 8 ? d / 18 : 0);
      buffer.setPixel(shadow, gx - s, top - t);
      buffer.setPixel(light, gx + 1 - s, top - t);
      // Bridges the sideways jump. At d = 40 the crack goes from gx - 2 at step 4 to gx - 4 at
      // step 5, and a run of 3 joins the two.
      if (t == d / 8) buffer.fillRun(gx - s, top - t, d / 18 + 1, shadow);
    }
    buffer.fillRun(of(0.48), of(1.47), d / 10, highlight);
    const int32_t h = of(0.71);
    buffer.fillRun(of(0.68), h, d / 10, shadow);
    buffer.fillRun(of(0.68), h - 1, d < 14 ? 1 : d / 14, pale);
    buffer.setPixel(pale, of(0.53), of(0.83));
    // From 19 pixels the divisions by 12, 16 and 17 below all give at least 1.
    if (d >= 19) {
      for (int32_t n = 0; n < d / 12; ++n) {
        buffer.fillRun(of(1.33) + n, of(0.78) + n, 2, body);
        buffer.fillRun(of(1.29) + n, h + n, 2, deepShadow);
      }
      buffer.fillRun(of(0.82), of(0.79), d / 16, shadow);
      buffer.fillRun(of(0.38), of(1.09), d / 16, highlight);
      buffer.fillRun(of(0.52), of(0.57), d / 17, shadow);
    }
  }
  outlineStone(buffer);
  return buffer;
}

StoneImages::StoneImages() {
  images.countLimit = 64;
  images.totalCostLimit = 24'000'000;
}

StoneImages& StoneImages::shared() {
  static StoneImages* const instance = new StoneImages();
  return *instance;
}

NSNumber StoneImages::key(int32_t d, int32_t b, int32_t z) {
  require(d <= 107'374'182, "stone picture too large for its key");
  // 4 * b + z is at most 19, so no two variants of one size collide and the next size starts a new
  // block of 20.
  return NSNumber{20 * d + 4 * b + z};
}

void StoneImages::draw(CGContext& context, double r, int32_t id) {
  if (!(std::isfinite(r) && r > 0)) return;
  const int32_t d = stonePictureSize(r);
  const int32_t b = stoneFacetVariant(id);
  const int32_t z = stoneShadowVariant(id);
  // The cost is the picture's bytes, 4 per pixel, multiplied in 64 bits.
  const CGImage image = images.objectOr(key(d, b, z), 4 * int64_t{d} * d, [&] {
    const PixelBuffer picture = paintStone(d, b, z);
    return CGImage::fromPixels(picture.width, picture.height, picture.pixels);
  });
  context.saveGState();
  context.drawImage(image, {-r, -r, 2 * r, 2 * r});
  context.restoreGState();
}

void drawStone(CGContext& context, double r, int32_t id) {
  StoneImages::shared().draw(context, r, id);
}

}  // namespace brisvale::TerrainArt
