#include "host/desktop/card_placement.h"

#include <gtest/gtest.h>

#include <cmath>

namespace brisvale {
namespace {

const PixelRect kDesk{0, 0, 1920, 1040};

TEST(CardPlacement, ScaleAndSizeFitTheWorkArea) {
  EXPECT_EQ(cardScaleFor(CardKind::profile, kDesk, 1.5), 1.5);
  EXPECT_EQ(cardPixelSize(CardKind::profile, 1.5), (PixelSize{477, 276}));
  EXPECT_EQ(cardPixelSize(CardKind::guide, 1.0), (PixelSize{552, 530}));
  // A small work area: the guide card is limited by the height less 12.
  const PixelRect small{0, 0, 800, 412};
  double scale = cardScaleFor(CardKind::guide, small, 1.0);
  EXPECT_DOUBLE_EQ(scale, 400.0 / 530);
  PixelSize size = cardPixelSize(CardKind::guide, scale);
  EXPECT_EQ(size.height, 400);
  EXPECT_LE(size.width, small.width() - 12);
  PixelPoint at = placeCard(CardKind::guide, small, scale, {}, std::nullopt);
  EXPECT_EQ(at.y, 6);  // centred: 6 pixels above and below
  EXPECT_EQ(at.x, (800 - size.width) / 2);
  // A narrow one limits by the width.
  const PixelRect narrow{100, 0, 400, 1040};
  scale = cardScaleFor(CardKind::profile, narrow, 1.0);
  EXPECT_EQ(cardPixelSize(CardKind::profile, scale).width, 288);
  EXPECT_EQ(placeCard(CardKind::profile, narrow, scale, {400, 1040}, std::nullopt).x, 107);
}

TEST(CardPlacement, ProfileCardAtTheBottomRightCorner) {
  for (double scale : {1.0, 1.5, 0.4}) {
    PixelSize size = cardPixelSize(CardKind::profile, scale);
    PixelPoint at = placeCard(CardKind::profile, kDesk, scale, {1920, 1040}, std::nullopt);
    int32_t gap = std::max<int32_t>(5, std::lround(9 * scale));
    EXPECT_EQ(at.x + size.width, 1920 - 5) << scale;
    EXPECT_EQ(at.y + size.height, 1040 - gap) << scale;
  }
}

TEST(CardPlacement, ProfileCardAroundTheHero) {
  const PixelSize size = cardPixelSize(CardKind::profile, 1.0);
  // Room above the hero: centred over its box, 9 pixels above it.
  PixelPoint at = placeCard(CardKind::profile, kDesk, 1.0, {0, 0}, PixelRect{900, 800, 1000, 900});
  EXPECT_EQ(at, (PixelPoint{950 - size.width / 2, 800 - 9 - size.height}));
  // A hero near the top: the card goes below its box.
  at = placeCard(CardKind::profile, kDesk, 1.0, {0, 0}, PixelRect{900, 60, 1000, 160});
  EXPECT_EQ(at.y, 160 + 9);
  // Near the left edge the card keeps 5 pixels.
  at = placeCard(CardKind::profile, kDesk, 1.0, {10, 600}, std::nullopt);
  EXPECT_EQ(at, (PixelPoint{5, 600 - 9 - size.height}));
  // An anchor point at the top: 5 pixels below the work area's top.
  at = placeCard(CardKind::profile, PixelRect{0, 30, 1920, 1040}, 1.0, {500, 40}, std::nullopt);
  EXPECT_EQ(at.y, 35);
}

TEST(CardPlacement, GuideCardIgnoresItsAnchor) {
  PixelPoint centred = placeCard(CardKind::guide, kDesk, 1.0, {}, std::nullopt);
  EXPECT_EQ(centred, (PixelPoint{(1920 - 552) / 2, (1040 - 530) / 2}));
  EXPECT_EQ(placeCard(CardKind::guide, kDesk, 1.0, {5, 5}, PixelRect{0, 0, 10, 10}), centred);
  // Truncation toward zero on a work area left of the primary one.
  const PixelRect left{-1921, 0, 0, 1041};
  EXPECT_EQ(placeCard(CardKind::guide, left, 1.0, {}, std::nullopt),
            (PixelPoint{-1921 + (1921 - 552) / 2, (1041 - 530) / 2}));
}

}  // namespace
}  // namespace brisvale
