#include "core/controller/gorsel.h"

namespace brisvale {

double Gorsel::query(int32_t code) const {
  const Animal* hero = w.hero();
  switch (code) {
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
