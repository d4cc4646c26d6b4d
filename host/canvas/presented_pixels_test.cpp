#include "host/canvas/presented_pixels.h"

#include <gtest/gtest.h>

#include <vector>

namespace brisvale {
namespace {

constexpr int32_t kW = 7, kH = 5;
const PresentedPixels::Target kTarget{0x1234, 10, 20, kW, kH};

std::vector<uint32_t> frame(uint32_t value = 0x80402010u) {
  return std::vector<uint32_t>(kW * kH, value);
}

TEST(PresentedPixels, SendsTheWholeSurfaceUntilTheTargetIsKnown) {
  PresentedPixels presented;
  std::vector<uint32_t> pixels = frame();
  const RunRect whole{0, 0, kW, kH};
  EXPECT_EQ(presented.unshown(kTarget, pixels.data()), whole);
  presented.shown(kTarget, pixels.data(), whole);
  EXPECT_EQ(presented.unshown(kTarget, pixels.data()), RunRect{});

  // Another window, place or size has seen nothing of it.
  for (PresentedPixels::Target other : {PresentedPixels::Target{0x99, 10, 20, kW, kH},
                                        PresentedPixels::Target{0x1234, 11, 20, kW, kH},
                                        PresentedPixels::Target{0x1234, 10, 19, kW, kH},
                                        PresentedPixels::Target{0x1234, 10, 20, kW - 1, kH}}) {
    EXPECT_EQ(presented.unshown(other, pixels.data()),
              (RunRect{0, 0, other.width, other.height}));
  }
  presented.forget();
  EXPECT_EQ(presented.unshown(kTarget, pixels.data()), whole);
}

TEST(PresentedPixels, TheBoxIsTheSmallestThatHoldsEveryChangedPixel) {
  struct Case {
    std::vector<std::pair<int32_t, int32_t>> changed;  // (x, y)
    RunRect box;
  };
  const Case cases[] = {
      {{}, {}},
      {{{0, 0}}, {0, 0, 1, 1}},
      {{{kW - 1, kH - 1}}, {kW - 1, kH - 1, kW, kH}},
      {{{3, 2}}, {3, 2, 4, 3}},
      {{{5, 0}, {1, 4}}, {1, 0, 6, 5}},  // corners of the box on different rows
      {{{1, 1}, {5, 1}, {3, 3}}, {1, 1, 6, 4}},
      {{{2, 1}, {6, 2}, {0, 3}}, {0, 1, 7, 4}},  // each row widens it further
      {{{4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}}, {4, 0, 5, 5}},
  };
  for (const Case& c : cases) {
    PresentedPixels presented;
    std::vector<uint32_t> pixels = frame();
    presented.shown(kTarget, pixels.data(), RunRect{0, 0, kW, kH});
    for (auto [x, y] : c.changed) pixels[y * kW + x] = 0xFF000000u;
    const RunRect box = presented.unshown(kTarget, pixels.data());
    EXPECT_EQ(box, c.box) << c.changed.size() << " changed";
    // Once the box has been shown, the target shows every pixel.
    presented.shown(kTarget, pixels.data(), box);
    EXPECT_EQ(presented.unshown(kTarget, pixels.data()), RunRect{});
  }
}

TEST(PresentedPixels, RemembersOnlyWhatWasShown) {
  PresentedPixels presented;
  std::vector<uint32_t> pixels = frame();
  presented.shown(kTarget, pixels.data(), RunRect{0, 0, kW, kH});
  pixels[1 * kW + 1] = 1;
  pixels[3 * kW + 5] = 2;
  // Only the first change was sent: the second is still owed.
  presented.shown(kTarget, pixels.data(), RunRect{1, 1, 2, 2});
  EXPECT_EQ(presented.unshown(kTarget, pixels.data()), (RunRect{5, 3, 6, 4}));
  // A change back to what the window shows is no change.
  pixels[1 * kW + 1] = 0x80402010u;
  pixels[3 * kW + 5] = 0x80402010u;
  presented.shown(kTarget, pixels.data(), RunRect{1, 1, 2, 2});
  EXPECT_EQ(presented.unshown(kTarget, pixels.data()), RunRect{});
}

}  // namespace
}  // namespace brisvale
