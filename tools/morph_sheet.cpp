/*
 * Builds the rows of the transformation page, one for each pairing of a starting species with
 * growth stage 0, 1 or 2. Nothing is drawn here: each cell holds a closure that draws one morph
 * frame when it is called with a context.
 */
#include "tools/morph_sheet.h"

#include <array>
#include <cstdio>

#include "core/art/morph_art.h"

namespace brisvale {

std::vector<ArtRow> morphSheetRows() {
  // The steps tighten around the middle, with 0.44, 0.46 and 0.47 before 0.5.
  constexpr std::array<double, 21> kProgress = {0,    0.05, 0.1,  0.15, 0.2,  0.25, 0.3,
                                                0.35, 0.4,  0.44, 0.46, 0.47, 0.5,  0.55,
                                                0.6,  0.65, 0.7,  0.8,  0.9,  0.95, 1};
  std::vector<ArtRow> rows;
  for (const Species from : allSpecies) {
    // The dragon is what the others turn into, so it is no starting point.
    if (from == Species::dragon) continue;
    for (int32_t stage = 0; stage <= 2; ++stage) {
      ArtRow row{std::string(caseName(from)) + " to " + std::to_string(stage), {}};
      for (const double p : kProgress) {
        char caption[32];
        std::snprintf(caption, sizeof caption, "p %g", p);
        // The captures are copies, because the closure runs after the loop variables are gone.
        row.cells.push_back({caption, [=](CGContext& ctx) {
                               // As the scene: round lines in a saved state around the call.
                               ctx.saveGState();
                               ctx.setRoundCap();
                               ctx.setRoundJoin();
                               FaunaArt::drawMorph(FaunaArt::MorphFrame{
                                   .figure = {.ctx = ctx,
                                              .species = Species::dragon,
                                              .clock = 10 + 2 * p,
                                              .wing = 1,
                                              .palette = FaunaArt::speciesPalette(Species::dragon)},
                                   .from = from,
                                   .progress = p,
                                   .stage = stage});
                               ctx.restoreGState();
                             }});
      }
      rows.push_back(row);
    }
  }
  return rows;
}

}  // namespace brisvale
