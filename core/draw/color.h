#pragma once

#include <cstdint>

namespace brisvale {

// An sRGB colour with straight alpha, components meant to lie in 0 to 1. The
// alpha is kept as given: the host clamps it when it fills or strokes.
struct CGColor {
  double srgbRed = 0;
  double green = 0;
  double blue = 0;
  double alpha = 1;

  // The colour 0xRRGGBB with this alpha; bits above the lowest 24 are ignored.
  static constexpr CGColor fromHex(uint32_t rgb, double alpha = 1) {
    return {((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0, alpha};
  }

  friend bool operator==(const CGColor&, const CGColor&) = default;
};

}  // namespace brisvale
