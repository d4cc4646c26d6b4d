/*
 * Holds a sprite as a grid of letters and turns it into pixels. Painters stamp letters by canvas
 * point, with y counted upward, while the cells are stored from the top row down. Colours are
 * looked up only in renderRGBA, so the palette may change at any time before that. The outline is
 * worked out there too and is never written into the cells.
 */
#include "core/art/sprite_canvas.h"

#include <utility>
#include <vector>

#include "core/support/fatal.h"

namespace brisvale {
namespace {

// The unsigned cast comes first, so a byte such as 0x80 cannot become a negative index where char
// is signed. Zero is refused because it marks an empty cell.
uint8_t letterByte(char letter) {
  const auto byte = static_cast<uint8_t>(letter);
  require(byte > 0 && byte < 128, "sprite letter outside 1 to 127");
  return byte;
}

}  // namespace

void SpriteCanvas::setColour(char letter, uint32_t colour) { palette[letterByte(letter)] = colour; }

void SpriteCanvas::stamp(int32_t x, int32_t y, std::initializer_list<std::string_view> rows) {
  // The last row lands on height y, each earlier one a row higher.
  int64_t rowY = int64_t{y} + static_cast<int64_t>(rows.size()) - 1;
  for (std::string_view row : rows) {
    // Height 0 is row 29 and height 29 is row 0. The 64-bit sums let extreme coordinates be
    // clipped instead of overflowing.
    const int64_t rowIndex = height - 1 - rowY;
    --rowY;
    if (rowIndex < 0 || rowIndex >= height) continue;
    for (size_t i = 0; i < row.size(); ++i) {
      const uint8_t letter = letterByte(row[i]);
      const int64_t column = int64_t{x} + width / 2 + static_cast<int64_t>(i);
      if (letter == '.' || column < 0 || column >= width) continue;
      cells[static_cast<size_t>(rowIndex * width + column)] = letter;
    }
  }
}

uint8_t SpriteCanvas::at(int32_t x, int32_t y) const {
  const int64_t column = int64_t{x} + width / 2;
  const int64_t row = int64_t{height} - 1 - y;
  if (column < 0 || column >= width || row < 0 || row >= height) return 0;
  return cells[static_cast<size_t>(row * width + column)];
}

void SpriteCanvas::renderRGBA(std::span<uint8_t> bytes) const {
  require(bytes.size() == byteCount, "sprite buffer is not 40 x 30 pixels");
  for (int32_t row = 0; row < height; ++row) {
    for (int32_t column = 0; column < width; ++column) {
      const size_t index = static_cast<size_t>(row * width + column);
      uint8_t* pixel = bytes.data() + index * 4;
      uint32_t colour = 0;
      if (cells[index] != 0) {
        colour = palette[cells[index]];
      } else {
        // Judged on the painted grid alone, so the outline stays one pixel wide.
        const bool touches = (row > 0 && cells[index - width] != 0) ||
                             (row < height - 1 && cells[index + width] != 0) ||
                             (column > 0 && cells[index - 1] != 0) ||
                             (column < width - 1 && cells[index + 1] != 0);
        // The edge tests above come before each neighbour's read, which keeps the index inside the
        // grid and stops column 39 from touching column 0 of the next row.
        if (!touches) {
          pixel[0] = pixel[1] = pixel[2] = pixel[3] = 0;
          continue;
        }
        // Read from the current palette, so a painter that sets k also recolours the outline.
        colour = palette['k'];
      }
      pixel[0] = static_cast<uint8_t>(colour >> 16);
      pixel[1] = static_cast<uint8_t>(colour >> 8);
      pixel[2] = static_cast<uint8_t>(colour);
      pixel[3] = 255;
    }
  }
}

CGImage SpriteCanvas::image() const {
  std::vector<uint8_t> bytes(byteCount, 0);
  renderRGBA(bytes);
  return CGImage(width, height, std::move(bytes), true);
}

namespace FaunaArt {

// The letters h, m and d are not set here; the painters' shades supply them for each variant.
SpritePalette basePalette() {
  SpritePalette palette{};
  const std::pair<char, uint32_t> base[] = {
      {'k', 0x43303D}, {'e', 0x281F2D}, {'s', 0x88515A}, {'w', 0xFFFFF9},
      {'l', 0xFFF6DC}, {'u', 0xE9C9AD}, {'p', 0xF98F91}, {'b', 0xFFB399},
      {'g', 0x74AC43}, {'v', 0xD0ED54}, {'a', 0x9D5E3E}, {'y', 0xFFD276},
  };
  for (const auto& [letter, colour] : base) palette[static_cast<uint8_t>(letter)] = colour;
  return palette;
}

}  // namespace FaunaArt
}  // namespace brisvale
