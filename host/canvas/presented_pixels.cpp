/*
 * Remembers the pixels a window was last given and finds the box of a new frame that differs from
 * them. A present asks unshown for the box, sends it, then reports it to shown, which brings the
 * copy up to date for the next comparison.
 */
#include "host/canvas/presented_pixels.h"

#include <algorithm>
#include <cstring>

namespace brisvale {
namespace {

bool rowsEqual(const uint32_t* a, const uint32_t* b, int32_t count) {
  return std::memcmp(a, b, static_cast<size_t>(count) * 4) == 0;
}

}  // namespace

RunRect PresentedPixels::unshown(const Target& target, const uint32_t* pixels) const {
  const int32_t w = target.width, h = target.height;
  // The size is part of the target, so past this line the copy has w x h values and both buffers
  // share one row layout.
  if (!known_ || !(target == target_)) return RunRect{0, 0, w, h};
  const auto row = [&](const uint32_t* base, int32_t y) {
    return base + static_cast<size_t>(y) * static_cast<size_t>(w);
  };
  int32_t top = 0;
  while (top < h && rowsEqual(row(pixels, top), row(pixels_.data(), top), w)) ++top;
  if (top == h) return RunRect{};
  int32_t bottom = h;
  // Row `top` is known to differ, so the scan can stop just below it.
  while (bottom > top + 1 && rowsEqual(row(pixels, bottom - 1), row(pixels_.data(), bottom - 1), w))
    --bottom;
  // Each row only needs looking at outside the columns already in the box.
  int32_t left = w, right = 0;
  // With (5, 0) and (1, 4) changed, row 0 gives columns 5 to 6 and row 4 moves left to 1, so the
  // box is {1, 0, 6, 5}.
  for (int32_t y = top; y < bottom; ++y) {
    const uint32_t* now = row(pixels, y);
    const uint32_t* before = row(pixels_.data(), y);
    int32_t x = 0;
    while (x < left && now[x] == before[x]) ++x;
    left = std::min(left, x);
    int32_t end = w;
    while (end > std::max(right, left) && now[end - 1] == before[end - 1]) --end;
    right = std::max(right, end);
  }
  return RunRect{left, top, std::max(right, left), bottom};
}

void PresentedPixels::shown(const Target& target, const uint32_t* pixels, const RunRect& sent) {
  const size_t w = static_cast<size_t>(target.width);
  if (!known_ || !(target == target_)) {
    pixels_.assign(pixels, pixels + w * static_cast<size_t>(target.height));
    target_ = target;
    known_ = true;
    return;
  }
  // Only the sent box is copied; a change outside it still differs and is reported next time.
  for (int32_t y = sent.top; y < sent.bottom; ++y) {
    const size_t at = static_cast<size_t>(y) * w + static_cast<size_t>(sent.left);
    std::memcpy(pixels_.data() + at, pixels + at, static_cast<size_t>(sent.right - sent.left) * 4);
  }
}

void PresentedPixels::forget() {
  known_ = false;
  pixels_.clear();
  pixels_.shrink_to_fit();
}

}  // namespace brisvale
