/*
 * Drives the cache through hand-counted frames, with small made-up entries in place of real
 * drawing. The cases cover recurrence between neighbouring frames, lookup by exact bytes, and the
 * two ways an entry leaves: by age and by size.
 */
#include "host/canvas/group_replay_cache.h"

#include <gtest/gtest.h>

#include <vector>

namespace brisvale {
namespace {

GroupReplayCache::Entry entryOf(std::vector<uint8_t> calls, int32_t side) {
  GroupReplayCache::Entry e;
  // The hash is taken before the bytes are moved away on the next line.
  e.hash = GroupReplayCache::hashOf(calls);
  e.calls = std::move(calls);
  e.box = {0, 0, side, side};
  // Before is filled with 1 and after with 2, so a test can tell which copy it reads.
  e.before.assign(static_cast<size_t>(side) * side, 1);
  e.after.assign(static_cast<size_t>(side) * side, 2);
  return e;
}

TEST(GroupReplayCache, AGroupRecursOnlyInTheNextFrame) {
  GroupReplayCache cache;
  EXPECT_FALSE(cache.recurring(7));
  EXPECT_FALSE(cache.recurring(7));  // twice in one frame is not recurring
  cache.endFrame();
  EXPECT_TRUE(cache.recurring(7));
  cache.endFrame();
  // The first endFrame made 7 a hash of the previous frame; this second one, after a frame without
  // groups, replaces that list with an empty one.
  cache.endFrame();
  EXPECT_FALSE(cache.recurring(7));
}

TEST(GroupReplayCache, FoundOnlyByTheSameCalls) {
  GroupReplayCache cache;
  cache.store(entryOf({1, 2, 3}, 2));
  const std::vector<uint8_t> same = {1, 2, 3}, other = {1, 2, 4}, longer = {1, 2, 3, 0};
  ASSERT_NE(cache.find(same, GroupReplayCache::hashOf(same)), nullptr);
  EXPECT_EQ(cache.find(same, GroupReplayCache::hashOf(same))->after[0], 2u);
  EXPECT_EQ(cache.find(other, GroupReplayCache::hashOf(other)), nullptr);
  EXPECT_EQ(cache.find(longer, GroupReplayCache::hashOf(longer)), nullptr);
  // A hash that matches by chance is not enough.
  EXPECT_EQ(cache.find(other, GroupReplayCache::hashOf(same)), nullptr);
}

TEST(GroupReplayCache, UnusedEntriesAreDroppedAndTheOldestGiveWayToNewOnes) {
  GroupReplayCache cache;
  cache.store(entryOf({1}, 2));
  cache.store(entryOf({2}, 2));
  const std::vector<uint8_t> kept = {2};
  for (int frame = 0; frame < 300; ++frame) {
    // The touch renews the stamp in each round. The entry for {1} keeps stamp 0 and is dropped
    // once the counter reaches 9.
    cache.touch(*cache.find(kept, GroupReplayCache::hashOf(kept)));
    cache.endFrame();
  }
  EXPECT_EQ(cache.size(), 1u);
  // Two boxes of 800 x 800 (about 5 MB each with both copies) do not fit
  // beside each other: the older goes.
  cache.store(entryOf({3}, 800));
  cache.endFrame();
  // Together the entries come to 10,240,035 bytes, over the bound of 8,388,608. The small one,
  // stamped 299, goes first but frees just 33 bytes, so the large one stamped 300 has to go as
  // well.
  cache.store(entryOf({4}, 800));
  const std::vector<uint8_t> newest = {4}, older = {3};
  EXPECT_NE(cache.find(newest, GroupReplayCache::hashOf(newest)), nullptr);
  EXPECT_EQ(cache.find(older, GroupReplayCache::hashOf(older)), nullptr);
}

}  // namespace
}  // namespace brisvale
