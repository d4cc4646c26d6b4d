/*
 * Builds the rows of the egg page: hatching, two wobble rows, the egg in its nest, the tufts and
 * the single pieces. The helpers return cells or rows whose closures keep their values by copy,
 * and the art is drawn only when the grid runs them. The order in which rows are pushed is their
 * order in the returned list.
 */
#include "tools/egg_sheet.h"

#include <cstdio>

#include "core/art/egg_art.h"

namespace brisvale {
namespace {

// %g drops trailing zeros, so 1.0 reads "1" and 0.18 stays "0.18".
std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

ArtCell eggAt(double clock, double progress) {
  return {"p " + number(progress) + " t " + number(clock),
          [=](CGContext& ctx) { FaunaArt::drawEgg(ctx, clock, progress); }};
}

ArtRow tuftRow(bool frontOnly) {
  ArtRow row{frontOnly ? "tufts, front" : "tufts", {}};
  // Counts 0 to 12 give thirteen cells, starting with the case of no tufts.
  for (int32_t count = 0; count <= 12; ++count)
    row.cells.push_back({"count " + std::to_string(count), [=](CGContext& ctx) {
                           ctx.saveGState();
                           ctx.setRoundJoin();
                           ctx.setRoundCap();
                           FaunaArt::drawNestTufts(count, frontOnly,
                                                   FaunaArt::eggFigure(ctx, 0, 1));
                           ctx.restoreGState();
                         }});
  return row;
}

// Draws one piece at the cell's origin with the nest's dragon colours and round lines.
ArtCell piece(const char* caption, void (*draw)(const FaunaArt::Figure&)) {
  // draw is a plain function pointer, so a FaunaArt function or a lambda without captures fits.
  // The joins, caps and the 12-unit shift are set between save and restore and do not outlive the
  // cell.
  return {caption, [=](CGContext& ctx) {
            ctx.saveGState();
            ctx.setRoundJoin();
            ctx.setRoundCap();
            ctx.translateBy(0, 12);
            draw(FaunaArt::eggFigure(ctx, 0, 1));
            ctx.restoreGState();
          }};
}

}  // namespace

std::vector<ArtRow> eggSheetRows() {
  std::vector<ArtRow> rows;
  ArtRow progress{"hatching", {}};
  for (const double p :
       {0.0, 0.18, 0.2, 0.3, 0.42, 0.44, 0.63, 0.65, 0.78, 0.8, 0.85, 0.87, 0.88, 0.95, 1.0})
    progress.cells.push_back(eggAt(0, p));
  rows.push_back(progress);
  // A burst peaks at every multiple of 2 pi / 4.15 s; the rocking is 26 rad/s.
  for (const double p : {0.0, 1.0}) {
    // With bursts 1.514 s apart, the samples catch the peaks at 0 and 1.514 and the lull near 0.76
    // halfway between. At 26 rad/s, 0.06 s is about a quarter of a swing; 1.574 is that same step
    // after the second peak.
    ArtRow wobble{"wobble p " + number(p), {}};
    for (const double t :
         {0.0, 0.03, 0.06, 0.09, 0.12, 0.15, 0.18, 0.24, 0.3, 0.76, 1.45, 1.514, 1.574})
      wobble.cells.push_back(eggAt(t, p));
    rows.push_back(wobble);
  }
  ArtRow nest{"egg in nest", {}};
  for (int32_t wool = 0; wool <= 12; ++wool)
    nest.cells.push_back({"wool " + std::to_string(wool),
                          [=](CGContext& ctx) { FaunaArt::drawEggInNest(ctx, wool); }});
  rows.push_back(nest);
  rows.push_back(tuftRow(false));
  rows.push_back(tuftRow(true));
  rows.push_back(ArtRow{
      "pieces",
      {{"broken shell", [](CGContext& ctx) { FaunaArt::drawBrokenShell(ctx, 0.7); }},
       piece("tuft", [](const FaunaArt::Figure& f) { FaunaArt::drawTuft(f, false); }),
       piece("tuft, back row", [](const FaunaArt::Figure& f) { FaunaArt::drawTuft(f, true); }),
       piece("clod", FaunaArt::drawClod),
       piece("straw", FaunaArt::drawNestStraw),
       piece("straw pair",
             [](const FaunaArt::Figure& f) {
               FaunaArt::drawNestStraw(f);
               // The second straw is the first mirrored left to right. The restore undoes the
               // flip.
               f.ctx.saveGState();
               f.ctx.scaleBy(-1, 1);
               FaunaArt::drawNestStraw(f);
               f.ctx.restoreGState();
             }),
       {"spark: wool",
        [](CGContext& ctx) {
          // The same shift as in piece(), repeated here because drawSparkPiece takes the context
          // and not a figure.
          ctx.translateBy(0, 12);
          FaunaArt::drawSparkPiece(ctx, true);
        }},
       {"spark: clod", [](CGContext& ctx) {
          ctx.translateBy(0, 12);
          FaunaArt::drawSparkPiece(ctx, false);
        }}}});
  return rows;
}

}  // namespace brisvale
