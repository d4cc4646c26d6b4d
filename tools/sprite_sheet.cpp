/*
 * Paints the animal sprites and the meat pieces onto one grid. drawSpriteSheet walks species,
 * variants and the kGroups table, paints each frame into its own SpriteCanvas and has drawCell
 * place the image. The table sets the column order, and the static assertions tie it to the sheet
 * size in the header.
 */
#include "tools/sprite_sheet.h"

#include <array>
#include <utility>

#include "core/art/meat_sprite.h"
#include "core/art/sprite_frame.h"

namespace brisvale {
namespace {

constexpr std::array<Species, 5> kAnimals{Species::rabbit, Species::deer, Species::sheep,
                                          Species::fox, Species::wolf};

struct GroupColumns {
  SpriteGroup group;
  int32_t frames;
  bool blink;
  uint32_t backdrop;  // tells the groups apart on the sheet
};

// Idle is listed twice, eyes open and then blinking. The frames add up to 4 + 4 + 8 + 8 + 8 + 2 +
// 2 + 4 = 40 columns.
constexpr std::array<GroupColumns, 8> kGroups{{
    {SpriteGroup::idle, 4, false, 0xDDE8CF},
    {SpriteGroup::idle, 4, true, 0xD2E0C2},
    {SpriteGroup::walk, 8, false, 0xDDE8CF},
    {SpriteGroup::run, 8, false, 0xD2E0C2},
    {SpriteGroup::eat, 8, false, 0xDDE8CF},
    {SpriteGroup::sleep, 2, false, 0xD2E0C2},
    {SpriteGroup::stun, 2, false, 0xDDE8CF},
    {SpriteGroup::airborne, 4, false, 0xC9D8E8},
}};

constexpr int32_t columnCount() {
  int32_t columns = 0;
  for (const GroupColumns& g : kGroups) columns += g.frames;
  return columns;
}
static_assert(columnCount() == kSpriteSheetColumns);
// Five species in three variants and the meat row make 16; a new species breaks the build until
// the header follows.
static_assert(kAnimals.size() * 3 + 1 == kSpriteSheetRows);

// The backdrop of one cell and the sprite on it, feet on the cell's ground line.
void drawCell(CGContext& ctx, int32_t column, int32_t row, uint32_t backdrop,
              const CGImage& image) {
  const double left = 4 + column * kSpriteCellWidth;
  // Rows count down from the top while y points up: row 0 has its bottom at 1032 - 4 - 64 = 964.
  const double bottom = kSpriteSheetHeight - 4 - (row + 1) * kSpriteCellHeight;
  ctx.setFillColor(CGColor::fromHex(backdrop));
  ctx.addRect(CGRect{left, bottom, kSpriteCellWidth - 2, kSpriteCellHeight - 2});
  ctx.fillPath();
  ctx.setFillColor(CGColor::fromHex(0x9DB88A));
  ctx.addRect(CGRect{left, bottom, kSpriteCellWidth - 2, 1});
  ctx.fillPath();
  ctx.saveGState();
  // Puts the origin at the middle of the sprite's feet, just above the 1-unit ground line.
  ctx.translateBy(left + 1 + 40, bottom + 1);
  ctx.drawImage(image, CGRect{-40, 0, 80, 60});
  ctx.restoreGState();
}

}  // namespace

void drawSpriteSheet(CGContext& ctx) {
  ctx.setFillColor(CGColor::fromHex(0xF4F1E8));
  ctx.addRect(CGRect{0, 0, kSpriteSheetWidth, kSpriteSheetHeight});
  ctx.fillPath();

  // Declared outside the loops because its final value, 15, is the meat row.
  int32_t row = 0;
  for (Species species : kAnimals) {
    for (int32_t variant = 0; variant < 3; ++variant, ++row) {
      int32_t column = 0;
      for (const GroupColumns& columns : kGroups) {
        for (int32_t frame = 0; frame < columns.frames; ++frame, ++column) {
          SpriteCanvas canvas;
          canvas.variant = variant;
          canvas.group = columns.group;
          canvas.frame = frame;
          canvas.blink = columns.blink;
          canvas.palette = FaunaArt::basePalette();
          FaunaArt::paintSprite(species, canvas);
          drawCell(ctx, column, row, columns.backdrop, canvas.image());
        }
      }
    }
  }
  // The plain piece, then the golden one at its four twinkle frames.
  drawCell(ctx, 0, row, 0xDDE8CF, FaunaArt::meatFrame(0, false));
  for (int32_t twinkle = 0; twinkle < 4; ++twinkle) {
    // Samples the middle of the first four fifths: 0.1, 0.3, 0.5 and 0.7.
    drawCell(ctx, 1 + twinkle, row, 0xD2E0C2, FaunaArt::meatFrame((twinkle + 0.5) / 5, true));
  }
}

}  // namespace brisvale
