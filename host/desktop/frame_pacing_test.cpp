#include "host/desktop/frame_pacing.h"

#include <gtest/gtest.h>

namespace brisvale {
namespace {

constexpr int64_t kSecond = kNanosPerSecond;
constexpr int64_t kMilli = kNanosPerSecond / 1000;

TEST(FramePacing, AResumeHandsTheCoreOnlyTheTimeSinceIt) {
  FrameClock clock;
  clock.restart(100 * kSecond);  // start-up
  EXPECT_DOUBLE_EQ(clock.advance(100 * kSecond + 25 * kMilli), 0.025);
  // The machine sleeps for an hour; the resume restarts the timing.
  clock.restart(3700 * kSecond);
  EXPECT_DOUBLE_EQ(clock.advance(3700 * kSecond + 50 * kMilli), 0.05);
  EXPECT_DOUBLE_EQ(clock.advance(3700 * kSecond + 75 * kMilli), 0.025);
}

TEST(FramePacing, AHeroPressHoldsTheWorld) {
  EXPECT_TRUE(worldAdvances(false, 10, 0));
  EXPECT_FALSE(worldAdvances(true, 10, 0));
  EXPECT_FALSE(worldAdvances(false, 10, 11));  // double-click time not over
  EXPECT_TRUE(worldAdvances(false, 11, 11));
}

TEST(FramePacing, AutosaveComesEvery15Seconds) {
  SavePolicy policy;
  policy.restart(7 * kSecond);
  EXPECT_FALSE(policy.autosaveDue(7 * kSecond + 15 * kSecond - 1));
  EXPECT_TRUE(policy.autosaveDue(22 * kSecond));
  // Busy or read-only: no attempt, and the interval is not restarted.
  EXPECT_FALSE(policy.beginAttempt(22 * kSecond, false, true));
  EXPECT_FALSE(policy.beginAttempt(22 * kSecond, true, false));
  EXPECT_TRUE(policy.autosaveDue(22 * kSecond));
  // An attempt (here any other save point) restarts the interval.
  EXPECT_TRUE(policy.beginAttempt(30 * kSecond, false, false));
  EXPECT_FALSE(policy.autosaveDue(44 * kSecond));
  EXPECT_TRUE(policy.autosaveDue(45 * kSecond));
}

TEST(FramePacing, AFailureWarnsOnceUntilASaveSucceeds) {
  SavePolicy policy;
  EXPECT_TRUE(policy.finishAttempt(false, false));   // the notice
  EXPECT_FALSE(policy.finishAttempt(false, false));  // silent retries
  EXPECT_FALSE(policy.finishAttempt(false, false));
  EXPECT_TRUE(policy.failureReported());
  EXPECT_FALSE(policy.finishAttempt(true, false));  // re-arms
  EXPECT_FALSE(policy.failureReported());
  // A silent save point never reports and never marks the notice as shown.
  EXPECT_FALSE(policy.finishAttempt(false, true));
  EXPECT_FALSE(policy.failureReported());
  EXPECT_TRUE(policy.finishAttempt(false, false));
  // A silent success still re-arms.
  EXPECT_FALSE(policy.finishAttempt(true, true));
  EXPECT_FALSE(policy.failureReported());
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
