#pragma once

#include <cstdint>

#include "core/art/figure.h"

namespace brisvale::FaunaArt {

// The egg, nest and shell pieces, each in its own frame with y up at the origin
// the caller has translated to.

// The paint record of the egg art: the adult dragon's colours at `clock`.
Figure eggFigure(CGContext& ctx, double clock, double wing);

// The dragon egg standing on the origin (shell x -22 to 22, y 1 to 54). Its
// wobble follows the clock and grows with the hatch progress, clamped to 0 to 1.
void drawEgg(CGContext& ctx, double clock, double progress);
// The shell with its wobble, pattern and cracks; `progress` already in 0 to 1.
void drawEggBody(double progress, const Figure& figure);
// A still, whole egg with min(wool, 12) front tufts of the nest over its foot.
void drawEggInNest(CGContext& ctx, int32_t wool);
// Up to 12 wool tufts in mirrored pairs, added in a fixed order by count; with
// `frontOnly` the back and side tufts are left out. Nothing below 1.
void drawNestTufts(int32_t count, bool frontOnly, const Figure& figure);
// One wool tuft at the origin, in the back-row colours when `backRow`.
void drawTuft(const Figure& figure, bool backRow);
// The small piece a spark carries: a wool tuft, or a clod of earth.
void drawSparkPiece(CGContext& ctx, bool wool);
// One lump of earth centred near the origin.
void drawClod(const Figure& figure);
// One set of straw and twig strokes over the nest bowl, in the caller's caps.
void drawNestStraw(const Figure& figure);
// The shell halves and fragments left after a hatching; the same at every clock.
void drawBrokenShell(CGContext& ctx, double clock);

}  // namespace brisvale::FaunaArt
