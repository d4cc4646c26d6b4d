/*
 * Finds a learnt group by its hash and then by its full bytes, and bounds the stored pixels by age
 * and by size. The frame counter ties the methods together: store stamps an entry with it, touch
 * renews the stamp, and endFrame advances it, drops stale entries and turns this frame's hashes
 * into the previous frame's.
 */
#include "host/canvas/group_replay_cache.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string_view>

namespace brisvale {
namespace {

// A group worth replaying recurs every frame; one missing for a few frames
// has moved or changed, and its pixels would only hold memory.
constexpr uint64_t kKeepFrames = 8;
constexpr int64_t kMaxBytes = int64_t{8} << 20;

int64_t bytesOf(const GroupReplayCache::Entry& e) {
  return static_cast<int64_t>(e.calls.size() + (e.before.size() + e.after.size()) * 4);
}

}  // namespace

uint64_t GroupReplayCache::hashOf(std::span<const uint8_t> calls) {
  return std::hash<std::string_view>{}(
      std::string_view(reinterpret_cast<const char*>(calls.data()), calls.size()));
}

// The pointer leads into the entry vector, so it must not be kept across a later store or
// endFrame.
GroupReplayCache::Entry* GroupReplayCache::find(std::span<const uint8_t> calls, uint64_t hash) {
  for (Entry& e : entries_)
    if (e.hash == hash && e.calls.size() == calls.size() &&
        std::memcmp(e.calls.data(), calls.data(), calls.size()) == 0)
      return &e;
  return nullptr;
}

bool GroupReplayCache::recurring(uint64_t hash) {
  // Noted in the current frame's list but looked up in the previous one's, so a group cannot match
  // itself.
  seenNow_.push_back(hash);
  return std::find(seenBefore_.begin(), seenBefore_.end(), hash) != seenBefore_.end();
}

void GroupReplayCache::store(Entry entry) {
  entry.lastFrame = frame_;
  int64_t total = bytesOf(entry);
  for (const Entry& e : entries_) total += bytesOf(e);
  while (total > kMaxBytes && !entries_.empty()) {
    const auto oldest =
        std::min_element(entries_.begin(), entries_.end(),
                         [](const Entry& a, const Entry& b) { return a.lastFrame < b.lastFrame; });
    total -= bytesOf(*oldest);
    entries_.erase(oldest);
  }
  // An entry over the bound by itself is not kept, even with the list emptied.
  if (total <= kMaxBytes) entries_.push_back(std::move(entry));
}

void GroupReplayCache::endFrame() {
  ++frame_;
  seenBefore_.swap(seenNow_);
  seenNow_.clear();
  // An entry last used in frame 10 stays while the counter reads 18 and goes when it reads 19.
  std::erase_if(entries_, [&](const Entry& e) { return frame_ - e.lastFrame > kKeepFrames; });
}

}  // namespace brisvale
