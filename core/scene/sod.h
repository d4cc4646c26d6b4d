#pragma once

#include <cstdint>

namespace brisvale::TerrainArt {

// The colours (0xRRGGBB) of a grass column, chosen by its health and growth.
struct Sod {
  uint32_t light, sun, green, deep;  // turf and grass, light to dark
  uint32_t edge;                     // the line under the turf, ledge sides, vine strands
  uint32_t clay, soil, loam, peat;   // earth, light to dark
  uint32_t rim;                      // the ledge's outline

  friend bool operator==(const Sod&, const Sod&) = default;
};

// The five palettes, from dead grass to lush.
inline constexpr Sod witheredSod{0x97858B, 0x725E65, 0x59484F, 0x443641, 0x332936,
                                 0x876D73, 0x654C54, 0x4C3943, 0x352B36, 0x261E2B};
inline constexpr Sod drySod{0xC49A82, 0x966D5D, 0x7E5449, 0x684541, 0x493234,
                            0xB5836D, 0x85564D, 0x64403C, 0x4F3436, 0x36272D};
inline constexpr Sod strawSod{0xFACA73, 0xE9A94E, 0xB58246, 0x9B663E, 0x6C4535,
                              0xD58851, 0xA85F43, 0x7C4736, 0x603635, 0x432C30};
inline constexpr Sod greenSod{0xEDE88E, 0xC4CE62, 0x88AC4F, 0x69894E, 0x51613E,
                              0xE29958, 0xBD7246, 0x995034, 0x6D3D37, 0x462D32};
inline constexpr Sod lushSod{0xE1F891, 0xA5DF58, 0x67BF51, 0x38945A, 0x24604C,
                             0xF6AD64, 0xC87C49, 0x9F5639, 0x6D3D37, 0x462D32};

// The palette of a column with this health and growth (each 0 to 1).
constexpr const Sod& sodFor(double health, double growth) {
  if (health < 0.12) return witheredSod;
  if (health < 0.32) return drySod;
  if (health < 0.55) return strawSod;
  if (health < 0.8 || growth < 0.35) return greenSod;
  return lushSod;
}

// One column of a grass tile, built left to right before the sod is painted.
struct Column {
  int32_t depth = 0;  // rows of soil below the surface line
  int32_t tuft = 0;   // rows of turf, 2 to 6
  double growth = 0;
  double health = 0;
  const Sod* sod = nullptr;
};

}  // namespace brisvale::TerrainArt
