#include "host/canvas/scaled_image_cache.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/support/fatal.h"

namespace brisvale {
namespace {

// Entries not drawn for this many frames are dropped. Enlarging an image
// again costs little beside holding copies of images no longer shown (a
// repainted terrain strip, a sprite cache emptied): those would fill the
// bound and keep a long-running process large.
constexpr uint64_t kKeepFrames = 8;
// A bound on one enlarged image, in pixels (a full-width terrain strip at 4x
// stays well under it).
constexpr int64_t kMaxScaledPixels = int64_t{1} << 20;
constexpr int32_t kMaxFactor = 16;
// All entries together; the least recently drawn give way beyond it.
constexpr int64_t kMaxTotalBytes = int64_t{16} << 20;

int64_t bytesOf(const std::vector<uint8_t>& source, const std::vector<uint32_t>& pixels) {
  return static_cast<int64_t>(source.size() + pixels.size() * 4);
}

uint32_t bgraWord(const uint8_t* p, bool rgba) {
  if (rgba)
    return static_cast<uint32_t>(p[2]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[3]) << 24;
  uint32_t word;
  std::memcpy(&word, p, 4);
  return word;
}

void enlarge(const ScaledImageCache::Key& key, std::vector<uint32_t>& out) {
  const int32_t kx = std::abs(key.scaleX), ky = std::abs(key.scaleY);
  const int32_t w = key.width * kx, h = key.height * ky;
  out.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
  std::vector<uint32_t> row(static_cast<size_t>(w));
  for (int32_t j = 0; j < key.height; ++j) {
    const uint8_t* source = key.pixels + static_cast<size_t>(j) * key.width * 4;
    for (int32_t i = 0; i < key.width; ++i) {
      const uint32_t word = bgraWord(source + static_cast<size_t>(i) * 4, key.rgba);
      const int32_t column = key.scaleX > 0 ? i : key.width - 1 - i;
      std::fill_n(row.begin() + static_cast<ptrdiff_t>(column) * kx, kx, word);
    }
    const int32_t band = key.scaleY > 0 ? j : key.height - 1 - j;
    for (int32_t r = 0; r < ky; ++r)
      std::copy(row.begin(), row.end(), out.begin() + static_cast<ptrdiff_t>(band * ky + r) * w);
  }
}

}  // namespace

bool scaledImageFits(int32_t width, int32_t height, int32_t scaleX, int32_t scaleY) {
  if (width < 1 || height < 1 || scaleX == 0 || scaleY == 0) return false;
  if (std::abs(scaleX) > kMaxFactor || std::abs(scaleY) > kMaxFactor) return false;
  return int64_t{width} * std::abs(scaleX) * int64_t{height} * std::abs(scaleY) <= kMaxScaledPixels;
}

std::span<const uint32_t> ScaledImageCache::scaled(const Key& key) {
  require(scaledImageFits(key.width, key.height, key.scaleX, key.scaleY),
          "image too large to keep enlarged");
  const size_t bytes = static_cast<size_t>(key.width) * static_cast<size_t>(key.height) * 4;
  auto it =
      std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == key; });
  if (it == entries_.end()) {
    makeRoom(bytes + static_cast<int64_t>(std::abs(key.scaleX)) * std::abs(key.scaleY) *
                         static_cast<int64_t>(bytes));
    entries_.push_back({key, {}, {}, 0});
    it = entries_.end() - 1;
  } else if (std::memcmp(it->source.data(), key.pixels, bytes) == 0) {
    it->lastFrame = frame_;
    return it->pixels;
  }
  // New, or other pixels now live at that address.
  it->source.assign(key.pixels, key.pixels + bytes);
  enlarge(key, it->pixels);
  it->lastFrame = frame_;
  return it->pixels;
}

void ScaledImageCache::makeRoom(int64_t bytes) {
  int64_t total = bytes;
  for (const Entry& e : entries_) total += bytesOf(e.source, e.pixels);
  while (total > kMaxTotalBytes && !entries_.empty()) {
    const auto oldest =
        std::min_element(entries_.begin(), entries_.end(),
                         [](const Entry& a, const Entry& b) { return a.lastFrame < b.lastFrame; });
    total -= bytesOf(oldest->source, oldest->pixels);
    entries_.erase(oldest);
  }
}

void ScaledImageCache::endFrame() {
  ++frame_;
  std::erase_if(entries_, [&](const Entry& e) { return frame_ - e.lastFrame > kKeepFrames; });
}

}  // namespace brisvale
