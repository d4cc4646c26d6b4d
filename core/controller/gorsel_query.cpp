/*
 * Answers the host's numeric queries from the current world without changing it. Hero facts fall
 * back to -1 without a hero, and codes without a case give 0. Query 3 computes how much of the
 * world's height the scene needs.
 */
#include <algorithm>
#include <cmath>

#include "core/controller/gorsel.h"

namespace brisvale {

namespace {
constexpr double heightStep = 144;
}  // namespace

double Gorsel::economicalHeight() const {
  // Anything carried or drawn may go anywhere, so the full height is needed.
  if (editing || w.dragging || w.eggIsHeld()) return w.height;
  double h = heightStep;
  const auto raise = [&h](double top) { h = std::max(h, top); };
  for (const auto& ledge : w.ledges) raise(ledge->y + 140);
  for (const auto& animal : w.animals) raise(animal->y + 140);
  for (const auto& food : w.meat) raise(food->y + 40);
  for (const auto& stone : w.stones) raise(stone->y + stone->r + 8);
  for (const Spark& spark : w.sparks) raise(spark.y + 26);
  if (w.brood) {
    if (w.brood->egg) raise(w.brood->egg->y + 80);
    if (w.brood->fallingNest) raise(w.brood->fallingNest->nest.y + 54);
    if (w.brood->fragments > 0) raise(w.brood->brokenY + 50);
  }
  if (w.legacy) {
    raise(w.legacy->y + 200);
    // The fallback of 200 holds when no living animal matches the heir.
    double heir = 200;
    for (const auto& animal : w.animals)
      if (w.legacy->heir == animal->id) {
        heir = animal->y + 200;
        break;
      }
    raise(heir);
  }
  // Rounds up to whole bands: a need of 684 gives 5 * 144 = 720, unless the world is lower.
  return std::min(std::ceil(h / heightStep) * heightStep, w.height);
}

double Gorsel::query(int32_t code) const {
  const Animal* hero = w.hero();
  switch (code) {
    case 3:
      return economicalHeight();
    case 8:
      return w.generation;
    case 9:
      return w.growthStage();
    case 10:
      return static_cast<double>(w.ledges.size());
    case 11:
      return hero ? hero->x : -1;
    case 12:
      return hero ? hero->y : -1;
    case 18:
      return w.now;
    case 19:
      return hero ? 1 : 0;
    case 22:
      return hero ? hero->id : -1;
    default:
      return 0;
  }
}

}  // namespace brisvale
