/*
 * Sizes a card for a work area and picks the pixel where its top left corner goes. The scale from
 * cardScaleFor is meant for both cardPixelSize and placeCard, which must be given the same one for
 * size and position to agree. A guide is centred in the work area; otherwise the card goes above
 * its anchor and is then held to the edge margin.
 */
#include "host/desktop/card_placement.h"

#include <algorithm>
#include <cmath>

#include "core/support/checked.h"

namespace brisvale {

namespace {

constexpr int32_t kEdgeMargin = 5;
constexpr double kFitMargin = 12;
constexpr double kAnchorGap = 9;

int32_t roundedPixels(double value) { return toInt32(std::round(value)); }

}  // namespace

double cardBaseWidth(CardKind kind) { return kind == CardKind::profile ? 318 : 552; }
double cardBaseHeight(CardKind kind) { return kind == CardKind::profile ? 184 : 530; }

double cardScaleFor(CardKind kind, const PixelRect& workArea, double worldScale) {
  // The tightest limit wins: a guide in an 800 by 542 area at world scale 2 gets 530 / 530 = 1.
  return std::min({(workArea.width() - kFitMargin) / cardBaseWidth(kind), worldScale,
                   (workArea.height() - kFitMargin) / cardBaseHeight(kind)});
}

PixelSize cardPixelSize(CardKind kind, double cardScale) {
  return {roundedPixels(cardBaseWidth(kind) * cardScale),
          roundedPixels(cardBaseHeight(kind) * cardScale)};
}

PixelPoint placeCard(CardKind kind, const PixelRect& workArea, double cardScale, PixelPoint anchor,
                     std::optional<PixelRect> anchorBox) {
  PixelSize size = cardPixelSize(kind, cardScale);
  if (kind == CardKind::guide) {
    return {workArea.left + (workArea.width() - size.width) / 2,
            workArea.top + (workArea.height() - size.height) / 2};
  }
  int32_t gap = roundedPixels(kAnchorGap * cardScale);
  int32_t top = 0;
  int32_t centre = 0;
  if (anchorBox) {
    top = anchorBox->top - size.height - gap;
    // No room above the box, so the card goes below it.
    if (top < workArea.top + kEdgeMargin) top = anchorBox->bottom + gap;
    centre = (anchorBox->left + anchorBox->right) / 2;
  } else {
    top = anchor.y - size.height - gap;
    centre = anchor.x;
  }
  int32_t left = centre - size.width / 2;
  PixelPoint at;
  // In an area from 0 to 1000, a 318-wide card with left 900 moves to 677.
  at.x = left < workArea.left + kEdgeMargin
             ? workArea.left + kEdgeMargin
             : std::min(left, workArea.right - size.width - kEdgeMargin);
  at.y = top < workArea.top + kEdgeMargin
             ? workArea.top + kEdgeMargin
             : std::min(top, workArea.bottom - size.height - kEdgeMargin);
  return at;
}

}  // namespace brisvale
