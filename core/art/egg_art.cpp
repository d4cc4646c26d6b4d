#include "core/art/egg_art.h"

namespace brisvale::FaunaArt {

Figure eggFigure(CGContext& ctx, double clock, double wing) {
  return Figure{.ctx = ctx,
                .species = Species::dragon,
                .pose = Pose::idle,
                .clock = clock,
                .wing = wing,
                .palette = speciesPalette(Species::dragon)};
}

void drawEgg(CGContext&, double, double) {}
void drawEggBody(double, const Figure&) {}
void drawEggInNest(CGContext&, int32_t) {}
void drawNestTufts(int32_t, bool, const Figure&) {}
void drawTuft(const Figure&, bool) {}
void drawSparkPiece(CGContext&, bool) {}
void drawClod(const Figure&) {}
void drawNestStraw(const Figure&) {}
void drawBrokenShell(CGContext&, double) {}

}  // namespace brisvale::FaunaArt
