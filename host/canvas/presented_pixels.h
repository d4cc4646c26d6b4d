#pragma once

#include <cstdint>
#include <vector>

#include "host/canvas/mask_region.h"

namespace brisvale {

// What a window was last given: a copy of the pixels and where they went. A
// layered window keeps what it was shown, so the next present needs to send
// only the box that changed, and nothing at all when no pixel did; sending
// less is most of what presenting costs.
class PresentedPixels {
 public:
  // Where the pixels went: the window (as a number), its screen position and
  // the surface's size.
  struct Target {
    uintptr_t window = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool operator==(const Target&) const = default;
  };

  // The smallest box of `pixels` (target.width x target.height) that the
  // target does not show yet: the whole surface when it was last given
  // something else or nothing, an empty box when it shows these pixels.
  RunRect unshown(const Target& target, const uint32_t* pixels) const;
  // Notes that the target now shows `pixels`, of which `sent` was sent.
  void shown(const Target& target, const uint32_t* pixels, const RunRect& sent);
  // Nothing is known any more; the next present sends the whole surface.
  void forget();

 private:
  Target target_;
  bool known_ = false;
  std::vector<uint32_t> pixels_;
};

}  // namespace brisvale
