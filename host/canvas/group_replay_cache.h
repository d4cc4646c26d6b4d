#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace brisvale {

// What a group of drawing calls (one outermost save to its restore) did to
// the pixels last time: the same calls from the same state over the same
// pixels give the same pixels, so they are copied instead of drawn again. A
// group is learnt only once it recurs in the next frame, and entries not used
// for a while are dropped.
class GroupReplayCache {
 public:
  struct Box {
    int32_t left = 0, top = 0, right = 0, bottom = 0;  // device pixels, right and bottom excluded
    int64_t area() const { return int64_t{right - left} * (bottom - top); }
  };
  struct Entry {
    std::vector<uint8_t> calls;  // the group's calls with its starting state
    uint64_t hash = 0;
    Box box;                       // every pixel the group can change
    std::vector<uint32_t> before;  // the box's pixels before the group
    std::vector<uint32_t> after;   // and after it
    uint64_t lastFrame = 0;
  };

  static uint64_t hashOf(std::span<const uint8_t> calls);
  // The entry learnt from exactly these calls, or null.
  Entry* find(std::span<const uint8_t> calls, uint64_t hash);
  // Notes that a group with this hash was drawn this frame; true when one
  // was drawn in the frame before as well.
  bool recurring(uint64_t hash);
  // Keeps what a group did; the oldest entries give way beyond the size bound.
  void store(Entry entry);
  // Marks an entry as used this frame.
  void touch(Entry& entry) { entry.lastFrame = frame_; }
  void endFrame();
  size_t size() const { return entries_.size(); }
  int64_t hits = 0;  // groups copied instead of drawn

 private:
  std::vector<Entry> entries_;
  std::vector<uint64_t> seenBefore_, seenNow_;
  uint64_t frame_ = 0;
};

}  // namespace brisvale
