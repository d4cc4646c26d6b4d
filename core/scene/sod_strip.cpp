/*
 * Paints a strip of turf, earth and plants pixel by pixel. sodColumns first fixes depth, turf rows
 * and palette for each x, and the passes of SodPainter then read those columns and draw over one
 * another, so their order decides what stays visible. Earth lies in the negative rows, with row -1
 * just under the surface, and plants grow from row 0 upwards. Shapes come from seeded noise and
 * stay the same for the same seed and cells, while the clock acts only through grassLean.
 */
#include "core/scene/sod_strip.h"

#include <algorithm>
#include <cmath>

#include "core/scene/pixel_flower.h"
#include "core/scene/terrain_noise.h"
#include "core/support/checked.h"

namespace brisvale::TerrainArt {
namespace {

// Noise calls take a position, a number that keeps one feature's pattern apart from another's, and
// an exclusive upper bound, so a bound of 3 gives 0 to 2. The buffer is held by reference and must
// outlive the painter.
class SodPainter {
 public:
  SodPainter(PixelBuffer& buffer, uint64_t seed, bool ground, std::span<const double> growth,
             std::span<const double> health, double clock)
      : buffer_(buffer),
        noise_{seed},
        ground_(ground),
        clock_(clock),
        width_(buffer.width),
        columns_(sodColumns(buffer.width, seed, ground, growth, health)) {}

  void paint() {
    if (width_ == 0) return;
    paintSoil();
    paintPebbles();
    paintTurf();
    if (!ground_) paintVines();
    paintTuftsAndCracks();
    paintFlowers();
  }

 private:
  void set(uint32_t color, int32_t x, int32_t y) { buffer_.setPixel(color, x, y); }

  void paintSoil() {
    for (int32_t x = 0; x < width_; ++x) {
      const Column& column = columns_[static_cast<size_t>(x)];
      const Sod& sod = *column.sod;
      // Distance to the nearer end of the strip, 0 in the outermost columns.
      const int32_t m = std::min(x, width_ - 1 - x);
      const int32_t b = noise_(x / 6, 16, 3);
      for (int32_t j = 1; j <= column.depth; ++j) {
        uint32_t color = 0;
        // The outline is tested first so that no earth colour replaces it. Inside a ledge 14 deep
        // with b = 0, rows 1 to 7 are soil, 8 to 10 loam, 11 to 13 peat and 14 rim. The ground has
        // no outline and simply runs through the layers.
        if (!ground_ && (m == 0 || j == column.depth)) {
          color = sod.rim;
        } else if (!ground_ && (m == 1 || j >= column.depth - 2)) {
          color = sod.peat;
        } else if (j <= b + 7) {
          color = sod.soil;
        } else if (j <= b + 10) {
          color = sod.loam;
        } else {
          color = sod.peat;
        }
        set(color, x, -j);
      }
    }
  }

  void paintPebbles() {
    if (width_ < 2) return;
    // Starting at 1 and stopping before the last column leaves both ledge sides untouched.
    for (int32_t c = 1; c < width_; c += 5) {
      const int32_t a = std::min(c + noise_(c, 21, 3), width_ - 1);
      // The whole pebble takes its palette and height from its first column, so it stays in one
      // piece where turf or health changes beneath it.
      const Column& anchor = columns_[static_cast<size_t>(a)];
      const Sod& sod = *anchor.sod;
      const int32_t o = anchor.tuft + noise_(c, 22, 4);
      const int32_t kind = noise_(c, 23, 4);
      const int32_t length = noise_(c, 24, 3) + 1;
      for (int32_t q = a; q < a + length && q < width_ - 1; ++q) {
        // The lowest pebble row is o + 3, so a column must be deeper than that to keep its bottom
        // outline.
        if (columns_[static_cast<size_t>(q)].depth <= o + 3) continue;
        const bool clayKind = kind >= 2;
        set(kind == 0 ? sod.peat : kind == 1 ? sod.soil : sod.clay, q, -(o + 2));
        set(clayKind ? sod.peat : sod.loam, q, -(o + 3));
        if (clayKind && q == a + 1) set(sod.clay, q, -(o + 1));
      }
    }
  }

  void paintTurf() {
    for (int32_t x = 0; x < width_; ++x) {
      const Column& column = columns_[static_cast<size_t>(x)];
      const Sod& sod = *column.sod;
      // Near a ledge's ends the soil may be shallower than the turf. At depth 5 and tuft 6, t is 4
      // and the edge line falls on row 5, still inside the column.
      const int32_t t = std::min(column.depth - 1, column.tuft);
      // Runs of four columns share z, which varies the shading. With t = 4, z = 1 gives light,
      // sun, green, deep, and z = 4 gives sun, sun, deep, deep.
      const int32_t z = noise_((x + 1) / 4, 25, 5);
      for (int32_t j = 1; j <= t; ++j) {
        uint32_t color = sod.green;
        if (j == 1) {
          color = z == 4 ? sod.sun : sod.light;
        } else if (j == 2) {
          color = t < 3 ? sod.deep : z == 0 ? sod.green : sod.sun;
        } else if (j == t || (j == t - 1 && z == 4)) {
          color = sod.deep;
        }
        set(color, x, -j);
      }
      set(sod.edge, x, -(t + 1));
      if (t + 2 < column.depth) set(sod.loam, x, -(t + 2));
      // The outer columns are redrawn from row 2 down, over the turf and the soil pass's rim, so
      // that the ledge's sides close the shape.
      if (!ground_ && (x == 0 || x == width_ - 1)) {
        for (int32_t k = 2; k <= column.depth; ++k)
          set(k == column.depth ? sod.rim : sod.edge, x, -k);
      }
    }
  }

  void paintVines() {
    for (int32_t c = 0; c < width_; c += 36) {
      const int32_t v = c + 4 + noise_(c, 31, 20);
      if (v + 4 >= width_) continue;
      const Column& column = columns_[static_cast<size_t>(v)];
      // Above this health the palette is green or lush, so vines never hang from straw or dead
      // turf.
      if (!(column.health > 0.55)) continue;
      const Sod& sod = *column.sod;
      // The strand ends at row n + 9, that is 9 to 19. Ledges are at most 16 deep, so long vines
      // hang out below them.
      const int32_t n = noise_(c, 32, 11);
      const int32_t s0 = n % 2 == 1 ? 1 : -1;
      const int32_t lean = grassLean(v, clock_);
      for (int32_t h = column.tuft; h <= n + 9; ++h) {
        const int32_t y = -h;
        // The strand zigzags every six rows and its lowest three rows sway.
        const int32_t x = v + ((v + h) % 12 < 6 ? s0 : 0) + (h > n + 6 ? lean : 0);
        set(sod.edge, x, y);
        if (h < column.tuft + 4) set(sod.deep, x + s0, y);
        // Leaves are counted from the tip, one every third row on alternating sides. For n = 4
        // they sit at rows 13, 10 and 7, right, left, right; the tip is always a right leaf.
        const int32_t toTip = n + 9 - h;
        if (toTip % 3 != 0) continue;
        const int32_t s = toTip % 6 == 0 ? 1 : -1;
        set(sod.green, x + s, y + 1);
        set(sod.deep, x + s, y);
        set(sod.edge, x + s, y - 1);
        set(sod.green, x + 2 * s, y);
        set(sod.edge, x + 2 * s, y - 1);
        // True for every leaf but the tip's, which stays smaller.
        if (h < n + 8) {
          set(sod.sun, x + 2 * s, y + 1);
          set(sod.green, x + 3 * s, y + 1);
          set(sod.deep, x + 3 * s, y);
        }
      }
    }
  }

  void paintTuftsAndCracks() {
    for (int32_t c = 0; c < width_; c += 9) {
      const int32_t o = c + noise_(c, 33, 6) + 1;
      if (o >= width_ - 1) continue;
      const Column& column = columns_[static_cast<size_t>(o)];
      const Sod& sod = *column.sod;
      // Withered and dry columns get a crack for two of three noise values and never a tuft.
      if (column.health < 0.32) {
        if (noise_(c, 34, 3) >= 2) continue;
        set(sod.edge, o, -1);
        set(sod.peat, o, -2);
        set(sod.peat, o - 1, -3);
        set(sod.peat, o - 1, -4);
        set(sod.rim, o, -5);
        set(sod.rim, o + 1, -6);
        set(sod.rim, o, -7);
        set(sod.light, o + 1, -3);
        continue;
      }
      const double fullness = std::min(column.health, column.growth);
      // With a fullness of 1 the sizes are 1 to 5. At 0.4 the five noise values give 0, 1, 1, 2
      // and 2, and at 0 no tuft grows.
      const int32_t size = toInt32(std::floor((noise_(c, 35, 5) + 1) * fullness + 0.55));
      const int32_t k = grassLean(o, clock_);
      const int32_t s = noise_(c, 36, 2) == 0 ? -1 : 1;
      if (size >= 1) {
        buffer_.fillRun(o - 1, 0, 3, sod.green);
        set(sod.sun, o, 0);
      }
      if (size >= 2) {
        set(sod.green, o + s, 1);
        set(sod.sun, o - 2 * s, 1);
        set(sod.green, o + 2 * s, 0);
        set(sod.sun, o + 3 * s, 1);
      }
      // Sizes build on each other, each adding pixels to the smaller tuft. From here on the upper
      // pixels move by k, and the topmost by 2 * k, so the tuft bends while its foot stands still.
      if (size >= 3) {
        set(sod.sun, o, 1);
        set(sod.green, o, 2);
        set(sod.deep, o + 2 * s, 1);
        set(sod.green, o + 3 * s, 2);
        set(sod.deep, o - s, 0);
        set(sod.green, o - s, 1);
        set(sod.green, o - 2 * s, 2);
        set(sod.sun, o + k - 2 * s, 3);
      }
      if (size >= 4) {
        set(sod.sun, o + s, 2);
        set(sod.green, o + k, 3);
        set(sod.sun, o + k + 3 * s, 3);
      }
      if (size >= 5) {
        set(sod.green, o + k, 4);
        set(sod.sun, o + 2 * k, 5);
      }
    }
  }

  // Needs three free pixels on each side of u, which the caller's limits provide. The colours are
  // fixed, and the highlights and grass at the foot must come last because they cover parts of the
  // cap and stem.
  void paintMushroom(int32_t u) {
    buffer_.fillRun(u - 1, 0, 3, 0xFFDDA6);
    buffer_.fillRun(u - 1, 1, 3, 0xFFEDC9);
    buffer_.fillRun(u - 1, 2, 3, 0xBD7151);
    buffer_.fillRun(u - 3, 3, 7, 0xAF314D);
    buffer_.fillRun(u - 3, 4, 7, 0xF34F4E);
    buffer_.fillRun(u - 2, 5, 5, 0xFF6E4D);
    buffer_.fillRun(u - 1, 6, 3, 0xFF9363);
    set(0xFFFCD9, u - 1, 5);
    set(0xFFFCD9, u + 2, 4);
    set(0xFFC582, u - 3, 4);
    set(0x72C644, u - 2, 0);
    set(0x72C644, u - 1, 0);
  }

  void paintFlowers() {
    for (int32_t c = 0; c < width_; c += 38) {
      const int32_t u = c + 4 + noise_(c, 40, 28);
      if (u + 4 >= width_) continue;
      const Column& column = columns_[static_cast<size_t>(u)];
      if (!(column.growth > 0.62 && column.health > 0.65)) continue;
      // Of twelve values, 0 gives a mushroom, 1 to 8 a flower with each w % 4 occurring twice, and
      // 9 to 11 leave the place empty.
      const int32_t w = noise_(c, 41, 12);
      if (w == 0) {
        paintMushroom(u);
      } else if (w <= 8) {
        paintFlower(buffer_, u, noise_(c, 42, 3) + 4, w % 4, grassLean(u, clock_));
        // The companion stands six pixels to the right and does not sway; it needs its own check
        // against the strip's end.
        if (w == 3 && u + 8 < width_) paintFlower(buffer_, u + 6, 2, 1, 0);
      }
    }
  }

  PixelBuffer& buffer_;
  const SeededNoise noise_;
  const bool ground_;
  const double clock_;
  const int32_t width_;
  const std::vector<Column> columns_;
};

}  // namespace

std::vector<Column> sodColumns(int32_t width, uint64_t seed, bool ground,
                               std::span<const double> growth, std::span<const double> health) {
  const SeededNoise noise{seed};
  std::vector<Column> columns;
  // A negative width must not reach the cast, where it would become a huge size; the result is
  // then simply empty.
  columns.reserve(static_cast<size_t>(std::max(width, 0)));
  for (int32_t x = 0; x < width; ++x) {
    Column column;
    column.growth = sampleColumn(growth, x, width);
    column.health = sampleColumn(health, x, width);
    // The palettes are constants that live as long as the program, so this pointer stays valid in
    // copied columns.
    column.sod = &sodFor(column.health, column.growth);
    // Adds waves of 13, 5 and 2 columns to a base of 11, giving 11 to 16 rows.
    const int32_t j = 11 + noise(x / 13, 11, 3) + noise((x + 2) / 5, 12, 3) + noise(x / 2, 13, 2);
    const int32_t m = std::min(x, width - 1 - x);
    // A ledge tapers towards its ends: m = 0, 1, 2, 3 allow 5, 7, 9 and 10 rows, and from m = 9 on
    // the noise alone decides.
    column.depth = ground ? 12 : std::min(m + std::min(m, 2) + 5, j);
    // The scarcer of health and growth sets the turf: health 0.9 with growth 0.3 adds round(0.6) =
    // 1, so 3 to 5 rows.
    column.tuft = 2 + toInt32(std::round(2 * std::min(column.health, column.growth))) +
                  noise((x + 3) / 4, 14, 2) + noise(x / 2, 15, 2);
    columns.push_back(column);
  }
  return columns;
}

void paintSod(PixelBuffer& buffer, uint64_t seed, bool ground, std::span<const double> growth,
              std::span<const double> health, double clock) {
  SodPainter(buffer, seed, ground, growth, health, clock).paint();
}

}  // namespace brisvale::TerrainArt
