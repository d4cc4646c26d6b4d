#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace brisvale {

// 32-bit pixels that the host can blit, top row first. Copies share the bytes.
// Invariant: the byte count is width x height x 4.
struct CGImage {
  int32_t width = 0;
  int32_t height = 0;
  // Null for an empty image.
  std::shared_ptr<const std::vector<uint8_t>> bytes;
  // Byte order of a pixel: false blue, green, red, alpha (a 0xAARRGGBB word
  // stored little-endian); true red, green, blue, alpha.
  bool rgba = false;

  // An empty image: no pixels, which the host does not draw.
  CGImage() = default;
  // Takes `bytes` as the pixels; fatal unless they number width x height x 4.
  CGImage(int32_t width, int32_t height, std::vector<uint8_t> bytes, bool rgba);

  // The words of a PixelBuffer as an image, each word stored little-endian,
  // with rgba false. Fatal unless there are width x height words.
  static CGImage fromPixels(int32_t width, int32_t height, std::span<const uint32_t> pixels);

  // Bytes of a width x height image; fatal for a negative size or one that
  // does not fit in a 32-bit signed integer.
  static size_t byteCount(int32_t width, int32_t height);

  std::span<const uint8_t> data() const {
    return bytes ? std::span<const uint8_t>(*bytes) : std::span<const uint8_t>();
  }
};

}  // namespace brisvale
