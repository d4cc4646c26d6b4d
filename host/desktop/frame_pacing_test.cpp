#include "host/desktop/frame_pacing.h"

#include <gtest/gtest.h>

namespace brisvale {
namespace {

constexpr int64_t kSecond = kNanosPerSecond;
constexpr int64_t kMilli = kNanosPerSecond / 1000;

TEST(FramePacing, AResumeHandsTheCoreOnlyTheTimeSinceIt) {
  int64_t lastTickTime = 100 * kSecond;  // start-up
  EXPECT_DOUBLE_EQ(advanceFrameClock(lastTickTime, 100 * kSecond + 25 * kMilli), 0.025);
  // The machine sleeps for an hour; the resume restarts the timing.
  lastTickTime = 3700 * kSecond;
  EXPECT_DOUBLE_EQ(advanceFrameClock(lastTickTime, 3700 * kSecond + 50 * kMilli), 0.05);
  EXPECT_DOUBLE_EQ(advanceFrameClock(lastTickTime, 3700 * kSecond + 75 * kMilli), 0.025);
  EXPECT_EQ(lastTickTime, 3700 * kSecond + 75 * kMilli);
}

TEST(FramePacing, AHeroPressHoldsTheWorld) {
  EXPECT_TRUE(worldAdvances(false, 10, 0));
  EXPECT_FALSE(worldAdvances(true, 10, 0));
  EXPECT_FALSE(worldAdvances(false, 10, 11));  // double-click time not over
  EXPECT_TRUE(worldAdvances(false, 11, 11));
}

TEST(FramePacing, AutosaveComesEvery15SecondsWhenAllowed) {
  const int64_t start = 7 * kSecond;
  EXPECT_FALSE(autosaveDue(start, start + 15 * kSecond - 1));
  EXPECT_TRUE(autosaveDue(start, start + 15 * kSecond));
  EXPECT_TRUE(saveAllowed(false, false));
  EXPECT_FALSE(saveAllowed(false, true));  // busy: hero dragged, egg held, stroke begun
  EXPECT_FALSE(saveAllowed(true, false));  // read-only
}

TEST(FramePacing, AFailureWarnsOnceUntilASaveSucceeds) {
  bool reported = false;
  EXPECT_TRUE(saveFailureNotice(false, false, reported));   // the notice
  EXPECT_FALSE(saveFailureNotice(false, false, reported));  // silent retries
  EXPECT_FALSE(saveFailureNotice(false, false, reported));
  EXPECT_TRUE(reported);
  EXPECT_FALSE(saveFailureNotice(true, false, reported));  // re-arms
  EXPECT_FALSE(reported);
  // A silent save point never reports and never marks the notice as shown.
  EXPECT_FALSE(saveFailureNotice(false, true, reported));
  EXPECT_FALSE(reported);
  EXPECT_TRUE(saveFailureNotice(false, false, reported));
  // A silent success still re-arms.
  EXPECT_FALSE(saveFailureNotice(true, true, reported));
  EXPECT_FALSE(reported);
}

TEST(FramePacing, StartupNotice) {
  EXPECT_EQ(startupNotice(false, 0), StartupNotice::none);
  EXPECT_EQ(startupNotice(false, 1), StartupNotice::recoverGift);
  EXPECT_EQ(startupNotice(true, 0), StartupNotice::readOnly);
  EXPECT_EQ(startupNotice(true, 1), StartupNotice::readOnly);  // only the read-only notice
}

TEST(FramePacing, ThePhysicalPrimaryButton) {
  EXPECT_EQ(physicalPrimaryButtonKey(false), 0x01);
  EXPECT_EQ(physicalPrimaryButtonKey(true), 0x02);  // left-handed: the right switch
}

}  // namespace
}  // namespace brisvale
