/*
 * Runs the clock, random and stream services against the real system, with no fakes between, so
 * the results rest on the machine's own clock and random source.
 */
#include "host/canvas/system_services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace brisvale::system {
namespace {

TEST(SystemServices, SteadyClockNeverGoesBack) {
  int64_t last = steadyClockNanos();
  for (int i = 0; i < 10000; ++i) {
    const int64_t now = steadyClockNanos();
    // Equal readings pass, as two calls can fall within one clock tick.
    ASSERT_GE(now, last);
    last = now;
  }
}

TEST(SystemServices, WallClockIsMicrosecondsSince1970) {
  const int64_t now = wallClockNanos();
  EXPECT_EQ(now % 1000, 0);
  EXPECT_GT(now, int64_t{1'600'000'000} * 1'000'000'000);  // after September 2020
}

TEST(SystemServices, RandomFillCoversEveryByte) {
  // Both arrays start as zeros, so a fill that wrote nothing would leave them equal.
  std::array<uint8_t, 4096> a{}, b{};
  ASSERT_TRUE(fillRandom(a));
  ASSERT_TRUE(fillRandom(b));
  EXPECT_NE(a, b);
  // Every byte position written: with 4096 random bytes, no run of 64 zeros.
  const std::array<uint8_t, 64> zeros{};
  EXPECT_EQ(std::search(a.begin(), a.end(), zeros.begin(), zeros.end()), a.end());
  // A request for no bytes succeeds.
  EXPECT_TRUE(fillRandom({}));
}

TEST(SystemServices, OnlyTheStandardStreamsTakeDiagnostics) {
  EXPECT_TRUE(writeStream(1, ""));
  EXPECT_TRUE(writeStream(2, ""));
  EXPECT_FALSE(writeStream(0, "x"));
  EXPECT_FALSE(writeStream(3, "x"));
}

}  // namespace
}  // namespace brisvale::system
