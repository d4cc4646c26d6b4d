/*
 * Backs a surface with a zero-filled vector and hands its address and size to the base through
 * setBuffer whenever the size changes.
 */
#include "host/canvas/heap_surface.h"

#include <new>

#include "core/support/fatal.h"

namespace brisvale {

HeapSurface::HeapSurface(int32_t width, int32_t height) {
  require(resize(width, height), "heap surface size refused");
}

bool HeapSurface::resize(int32_t width, int32_t height) {
  if (!surfaceSizeAllowed(width, height)) return false;
  // The same size keeps the buffer and the pixels in it; a new size starts from zeros.
  if (width == this->width() && height == this->height()) return true;
  // Detached before the memory is released, so a failed allocation leaves no pointer to freed
  // pixels.
  setBuffer(nullptr, 0, 0);
  buffer_.clear();
  buffer_.shrink_to_fit();
  try {
    buffer_.assign(static_cast<size_t>(static_cast<int64_t>(width) * height), 0u);
  } catch (const std::bad_alloc&) {
    return false;
  }
  setBuffer(buffer_.data(), width, height);
  return true;
}

uint32_t HeapSurface::at(int32_t x, int32_t y) const {
  require(x >= 0 && x < width() && y >= 0 && y < height(), "pixel outside the surface");
  return buffer_[static_cast<size_t>(static_cast<int64_t>(y) * width() + x)];
}

}  // namespace brisvale
