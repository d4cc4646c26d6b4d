/*
 * Finds the card element under a point by testing rectangles in turn and keeps its id as that
 * card's hover, 0 for none.
 */
#include "core/controller/card_menu.h"
#include "core/controller/gorsel.h"

namespace brisvale {

namespace {

// Half-open, so cards that meet share no point; NaN is inside nothing.
bool inside(double x, double y, CGRect r) {
  return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
}

}  // namespace

int32_t Gorsel::hitTestCard(int32_t card, double x, double y) {
  if (card == 1) {
    cardHover = 0;
    if (inside(x, y, {280, 145, 32, 32}))
      cardHover = 7;
    else if (inside(x, y, {120, 135, 158, 40}) && query(5) > 0)
      cardHover = 2;
    else if (inside(x, y, {12, 77, 98, 98}) && query(6) > 0)
      cardHover = 1;
    else
      for (const CardMenuRow& row : cardMenuRows())
        if (inside(x, y, row.rect)) cardHover = row.id;
    return cardHover;
  }

  // The close button lies within the y >= 392 band, so it must be tested first; x == x keeps a NaN
  // x out of the band.
  guideHover = 0;
  if (inside(x, y, {509, 487, 32, 32}))
    guideHover = 7;
  else if (y >= 392 && x == x)
    guideHover = 8;
  else
    for (int32_t k = 0; k < 3; ++k)
      if (inside(x, y, {12.0 + 176 * k, 348, 176, 44})) guideHover = 9 + k;
  return guideHover;
}

}  // namespace brisvale
