#pragma once

#include <cstdint>
#include <optional>

#include "host/desktop/display_metrics.h"

namespace brisvale {

// The two cards; the number is also the core's render layer and card number.
enum class CardKind : int32_t { profile = 1, guide = 2 };

struct PixelPoint {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const PixelPoint&) const = default;
};

struct PixelSize {
  int32_t width = 0;
  int32_t height = 0;
  bool operator==(const PixelSize&) const = default;
};

// The card's size in card units: 318 x 184 or 552 x 530.
double cardBaseWidth(CardKind kind);
double cardBaseHeight(CardKind kind);

// Device pixels per card unit for a card about to be shown: the world's scale,
// made smaller when the card would not fit the work area less 12 pixels.
double cardScaleFor(CardKind kind, const PixelRect& workArea, double worldScale);

// The card's pixel size at `cardScale` (each side rounded).
PixelSize cardPixelSize(CardKind kind, double cardScale);

// Where the card's top-left corner goes. The guide card is centred in the
// work area; the profile card sits above its anchor (the anchor window's
// region box in screen pixels when there is one, else the anchor point), or
// below the box when there is no room above, and keeps 5 pixels from every
// edge of the work area.
PixelPoint placeCard(CardKind kind, const PixelRect& workArea, double cardScale, PixelPoint anchor,
                     std::optional<PixelRect> anchorBox);

}  // namespace brisvale
