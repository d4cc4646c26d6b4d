#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace brisvale {

// Images the core draws again and again (sprites, terrain strips), kept
// enlarged to the whole-pixel scale they are drawn at and in the surface's
// BGRA order, so that drawing one is a single composite. An entry is found by
// the pixels' address and shape and is used only while the pixels there are
// still the same bytes; entries not drawn for a while, or the least recently
// drawn beyond a size bound, are dropped.
class ScaledImageCache {
 public:
  struct Key {
    const uint8_t* pixels = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    bool rgba = false;
    int32_t scaleX = 0;  // device pixels an image pixel, negative when mirrored
    int32_t scaleY = 0;  // negative when drawn upside down
    bool operator==(const Key&) const = default;
  };
  // The enlargement of the image at `key.pixels` (width x height x 4 bytes):
  // (|scaleX| x width) x (|scaleY| x height) premultiplied BGRA values, row 0
  // at the top, nearest-neighbour. Valid until the next call.
  std::span<const uint32_t> scaled(const Key& key);
  // Ends a frame: drops the entries no frame has drawn in a while.
  void endFrame();
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    Key key;
    std::vector<uint8_t> source;  // the bytes it was made from
    std::vector<uint32_t> pixels;
    uint64_t lastFrame = 0;
  };
  // Drops the least recently drawn entries until `bytes` more fit.
  void makeRoom(int64_t bytes);

  std::vector<Entry> entries_;
  uint64_t frame_ = 0;
};

// Whether an image of this shape may be kept enlarged by these factors.
bool scaledImageFits(int32_t width, int32_t height, int32_t scaleX, int32_t scaleY);

}  // namespace brisvale
