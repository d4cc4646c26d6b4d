/*
 * Checks how a cache of images keyed by number counts its entries, adds up their costs and empties
 * itself when a limit stands in the way of an insert. The tests read the state back through count,
 * cost and object, and tell images apart by their width.
 */
#include "core/draw/cache.h"

#include <gtest/gtest.h>

#include "core/draw/image.h"

namespace brisvale {
namespace {

using ImageCache = NSCache<NSNumber, CGImage>;

// CGImage is fatal unless it gets width x height x 4 bytes, hence 4 * width for a single row.
CGImage imageOfWidth(int32_t width) {
  return CGImage(width, 1, std::vector<uint8_t>(4 * width), false);
}

TEST(NSCacheTest, MissIsAbsentAndChangesNothing) {
  ImageCache cache;
  cache.setObject(imageOfWidth(1), NSNumber{1}, 7);
  EXPECT_FALSE(cache.object(NSNumber{2}));
  EXPECT_EQ(cache.count(), 1u);
  EXPECT_EQ(cache.cost(), 7);
  ASSERT_TRUE(cache.object(NSNumber{1}));
  EXPECT_EQ(cache.object(NSNumber{1})->width, 1);
}

TEST(NSCacheTest, FullCacheIsWipedBeforeInsert) {
  ImageCache cache;
  cache.countLimit = 64;
  for (int32_t key = 0; key < 64; ++key) cache.setObject(imageOfWidth(1), NSNumber{key}, 10);
  EXPECT_EQ(cache.count(), 64u);
  // The count already equals the limit, so the 64 entries and their total cost of 640 go before
  // key 64 is stored, leaving a cost of 3.
  cache.setObject(imageOfWidth(2), NSNumber{64}, 3);
  EXPECT_EQ(cache.count(), 1u);
  EXPECT_EQ(cache.cost(), 3);
  EXPECT_FALSE(cache.object(NSNumber{0}));
  EXPECT_TRUE(cache.object(NSNumber{64}));
}

TEST(NSCacheTest, ReplacingInAFullCacheStillWipes) {
  ImageCache cache;
  cache.countLimit = 2;
  cache.setObject(imageOfWidth(1), NSNumber{1}, 0);
  cache.setObject(imageOfWidth(1), NSNumber{2}, 0);
  // Key 2 is present, so this would not raise the count, yet a count of 2 at a limit of 2 still
  // brings on the wipe and key 1 is lost too.
  cache.setObject(imageOfWidth(3), NSNumber{2}, 0);
  EXPECT_EQ(cache.count(), 1u);
  EXPECT_FALSE(cache.object(NSNumber{1}));
  EXPECT_EQ(cache.object(NSNumber{2})->width, 3);
}

TEST(NSCacheTest, CostLimitMayBeReachedExactly) {
  // The first two costs sum to 23'990'000: adding 10'000 meets the limit exactly and keeps all
  // three entries, while 10'004 passes it by 4 and leaves only the newest.
  for (const auto& [extra, expectedCount, expectedCost] :
       {std::tuple{10'000, 3u, 24'000'000}, std::tuple{10'004, 1u, 10'004}}) {
    ImageCache cache;
    cache.totalCostLimit = 24'000'000;
    cache.setObject(imageOfWidth(1), NSNumber{1}, 20'000'000);
    cache.setObject(imageOfWidth(1), NSNumber{2}, 3'990'000);
    cache.setObject(imageOfWidth(1), NSNumber{3}, extra);
    EXPECT_EQ(cache.count(), expectedCount) << extra;
    EXPECT_EQ(cache.cost(), expectedCost) << extra;
    EXPECT_TRUE(cache.object(NSNumber{3}));
  }
}

TEST(NSCacheTest, ReplacingAddsCostAgain) {
  ImageCache cache;
  cache.setObject(imageOfWidth(1), NSNumber{5}, 100);
  // The replaced image's 100 is not taken off, so one entry carries a cost of 200.
  cache.setObject(imageOfWidth(2), NSNumber{5}, 100);
  EXPECT_EQ(cache.count(), 1u);
  EXPECT_EQ(cache.cost(), 200);
  EXPECT_EQ(cache.object(NSNumber{5})->width, 2);
}

TEST(NSCacheTest, ObjectOrPaintsOnlyOnAMissAndStoresLikeSetObject) {
  ImageCache cache;
  cache.countLimit = 2;
  int32_t painted = 0;
  const auto paint = [&](int32_t width) {
    return [&painted, width] {
      ++painted;
      return imageOfWidth(width);
    };
  };
  EXPECT_EQ(cache.objectOr(NSNumber{1}, 5, paint(1)).width, 1);
  // A hit returns the stored width 1; the painter for 9 does not run and no cost is added.
  EXPECT_EQ(cache.objectOr(NSNumber{1}, 5, paint(9)).width, 1);
  EXPECT_EQ(painted, 1);
  EXPECT_EQ(cache.cost(), 5);
  EXPECT_EQ(cache.objectOr(NSNumber{2}, 6, paint(2)).width, 2);
  EXPECT_EQ(cache.objectOr(NSNumber{3}, 7, paint(3)).width, 3);  // full: wiped first
  EXPECT_EQ(painted, 3);
  EXPECT_EQ(cache.count(), 1u);
  EXPECT_EQ(cache.cost(), 7);
  EXPECT_FALSE(cache.object(NSNumber{1}));
}

TEST(NSCacheTest, NoLimitsNeverWipe) {
  ImageCache cache;
  for (int32_t key = 0; key < 1000; ++key)
    cache.setObject(imageOfWidth(1), NSNumber{key}, 1'000'000);
  EXPECT_EQ(cache.count(), 1000u);
  EXPECT_EQ(cache.cost(), 1'000'000'000);
}

}  // namespace
}  // namespace brisvale
