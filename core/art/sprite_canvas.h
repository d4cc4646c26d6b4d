#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "core/draw/image.h"

namespace brisvale {

// The animation group of a sprite: the poses that share one set of frames.
enum class SpriteGroup : uint8_t { idle, walk, run, eat, sleep, stun, airborne };

// The 128-entry letter-to-colour table of a sprite (0xRRGGBB, 0 = unset).
using SpritePalette = std::array<uint32_t, 128>;

// One sprite frame under construction: a 40 x 30 grid of letters, each letter
// standing for a palette colour. Painters address cells by canvas point
// (x, y): x from -20 to 19 (0 is the creature's origin), y from 0 at the
// bottom row upward.
struct SpriteCanvas {
  static constexpr int32_t width = 40;
  static constexpr int32_t height = 30;
  static constexpr size_t byteCount = width * height * 4;

  // Colour variant 0 to 2.
  int32_t variant = 0;
  SpriteGroup group = SpriteGroup::idle;
  // Animation frame within the group.
  int32_t frame = 0;
  // The idle eye is closed in this frame.
  bool blink = false;
  SpritePalette palette{};
  // Row by row from the top row; 0 = empty.
  std::array<uint8_t, width * height> cells{};

  // Sets the colour of a letter; fatal for a byte outside 1 to 127.
  void setColour(char letter, uint32_t colour);

  // Paints rows of letters (top row first) with the last row's first letter
  // at canvas point (x, y). Whatever falls outside the grid is clipped; "."
  // leaves a cell as it is. Fatal for a letter outside 1 to 127.
  void stamp(int32_t x, int32_t y, std::initializer_list<std::string_view> rows);

  // The letter at canvas point (x, y), 0 when empty or outside the grid.
  uint8_t at(int32_t x, int32_t y) const;

  // Writes the pixels as red, green, blue, alpha into `bytes` (byteCount
  // long; fatal otherwise): painted cells in their letter's colour (opaque
  // black for a letter without one), empty cells next to a painted one in the
  // colour of `k` as a one-pixel outline, every other cell transparent.
  void renderRGBA(std::span<uint8_t> bytes) const;

  // The canvas as a 40 x 30 image in red, green, blue, alpha order.
  CGImage image() const;
};

namespace FaunaArt {

// A fresh palette with the twelve letters shared by every sprite.
SpritePalette basePalette();

}  // namespace FaunaArt
}  // namespace brisvale
