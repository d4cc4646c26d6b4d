#include "core/art/brood_poses.h"

#include "core/art/draw_figure.h"

namespace brisvale::FaunaArt {

void drawBroodAct(double, BroodAct act, const Figure& figure) {
  if (act != BroodAct::guardEgg) drawFigure(figure);
}
void drawSprig(double, double, double, const Figure&) {}
void drawSpikePair(double, double, const Figure&) {}
void drawGuardingDragon(const Figure&, double) {}

}  // namespace brisvale::FaunaArt
