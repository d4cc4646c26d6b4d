/*
 * Builds images whose byte count is checked against their size, so that later readers can rely on
 * it. Pixel words are first unpacked into bytes and then pass through the same constructor as raw
 * bytes.
 */
#include "core/draw/image.h"

#include <limits>
#include <utility>

#include "core/support/fatal.h"

namespace brisvale {

size_t CGImage::byteCount(int32_t width, int32_t height) {
  require(width >= 0 && height >= 0, "negative image size");
  const int64_t count = int64_t{width} * height * 4;
  require(count <= std::numeric_limits<int32_t>::max(), "image too large");
  return static_cast<size_t>(count);
}

CGImage::CGImage(int32_t width, int32_t height, std::vector<uint8_t> bytes, bool rgba)
    : width(width), height(height), rgba(rgba) {
  // Must precede the move below, which empties the parameter that is being measured.
  require(bytes.size() == byteCount(width, height), "image bytes do not match its size");
  this->bytes = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
}

CGImage CGImage::fromPixels(int32_t width, int32_t height, std::span<const uint32_t> pixels) {
  require(pixels.size() * 4 == byteCount(width, height), "pixel count does not match image size");
  std::vector<uint8_t> bytes;
  bytes.reserve(pixels.size() * 4);
  // Shifting puts the lowest byte first whatever the machine's own byte order: 0xFF010203 becomes
  // 03, 02, 01, FF.
  for (uint32_t word : pixels) {
    bytes.push_back(static_cast<uint8_t>(word));
    bytes.push_back(static_cast<uint8_t>(word >> 8));
    bytes.push_back(static_cast<uint8_t>(word >> 16));
    bytes.push_back(static_cast<uint8_t>(word >> 24));
  }
  return CGImage(width, height, std::move(bytes), false);
}

}  // namespace brisvale
