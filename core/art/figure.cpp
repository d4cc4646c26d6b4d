/*
 * Keeps the colours of the six species in one table and finds a row by the numeric value of the
 * species, so the rows must stay in enumerator order.
 */
#include "core/art/figure.h"

#include <array>

#include "core/support/fatal.h"

namespace brisvale::FaunaArt {
namespace {

// Columns in species order: dragon, rabbit, deer, sheep, fox, wolf.
constexpr std::array<Palette, 6> kPalettes = {{
    {0x193C47, 0x64E5BD, 0x21AC9F, 0xB3F8D2, 0xFFF1C6, 0xE9B87C, 0xFF9085},
    {0x513544, 0xFFF4E3, 0xEBBDA6, 0xFFFFFF, 0xFFFCF4, 0xDD9879, 0xFF9899},
    {0x4B2C32, 0xE49252, 0xAD543E, 0xFFCB7A, 0xFFF0D1, 0xE4AC82, 0xFA8575},
    {0x482E3F, 0xA96957, 0x754352, 0xCD8F69, 0xFFF6DE, 0xE6B997, 0xFF908E},
    {0x502D31, 0xFB8537, 0xCB4532, 0xFFB950, 0xFFF0D1, 0xEDB480, 0xF77D6D},
    {0x282942, 0x8097BF, 0x495B83, 0xBBCDE1, 0xF2F0E5, 0xBAC8DC, 0xFE9393},
}};

}  // namespace

Palette speciesPalette(Species species) {
  const auto index = static_cast<int32_t>(species);
  // The index is signed so that a negative value fails here too, before the cast to size_t could
  // make it huge.
  require(index >= 0 && index < static_cast<int32_t>(kPalettes.size()), "unknown species");
  return kPalettes[static_cast<size_t>(index)];
}

int32_t figureStage(const Figure& figure) {
  // Stages -1 and 5 both become 2.
  return figure.stage == 0 || figure.stage == 1 ? figure.stage : 2;
}

}  // namespace brisvale::FaunaArt
