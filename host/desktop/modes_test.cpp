#include "host/desktop/modes.h"

#include <gtest/gtest.h>

#include <limits>

namespace brisvale {
namespace {

TEST(Modes, WantedRateByMode) {
  struct Case {
    const char* name;
    Modes modes;
    bool profileCard;
    double core;
    int32_t rate;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {"running fast", {}, false, 40, 40},
      {"running calm", {}, false, 20, 20},
      {"fraction truncated", {}, true, 39.9, 39},
      {"core not running yet", {}, false, 0, 20},
      {"core answers nonsense", {}, false, nan, 20},
      {"absurd rate", {}, false, 1e12, 1000},
      {"suspended", {.suspended = true}, true, 40, 0},
      {"locked", {.locked = true}, true, 40, 0},
      {"modal", {.modal = true}, true, 40, 0},
      {"hidden", {.hidden = true}, false, 40, 0},
      {"hidden with the profile card", {.hidden = true}, true, 40, 12},
      {"hidden and locked", {.hidden = true, .locked = true}, true, 40, 0},
      {"hidden and modal", {.hidden = true, .modal = true}, true, 40, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(wantedFrameRate(c.modes, c.profileCard, c.core), c.rate) << c.name;
  }
}

TEST(Modes, WhatEachModeHoldsBack) {
  EXPECT_FALSE(Modes{}.stopped());
  EXPECT_FALSE(Modes{}.sceneHidden());
  EXPECT_TRUE((Modes{.suspended = true}).sceneHidden());
  EXPECT_TRUE((Modes{.locked = true}).stopped());
  EXPECT_FALSE((Modes{.modal = true}).sceneHidden());  // a dialog leaves the scene as it is
  EXPECT_TRUE((Modes{.modal = true}).stopped());
  EXPECT_TRUE((Modes{.hidden = true}).sceneHidden());
  EXPECT_FALSE((Modes{.hidden = true}).stopped());  // cards, keys and the tray still work
}

TEST(Modes, TimerPeriod) {
  EXPECT_EQ(timerPeriodMs(40), 25u);
  EXPECT_EQ(timerPeriodMs(20), 50u);
  EXPECT_EQ(timerPeriodMs(12), 83u);
  EXPECT_EQ(timerPeriodMs(500), 2u);
  EXPECT_EQ(timerPeriodMs(501), 1u);
  EXPECT_EQ(timerPeriodMs(1000), 1u);
}

TEST(Modes, TheTimerRestartsOnlyWhenTheRateChanges) {
  int32_t frameRate = 0;
  EXPECT_EQ(retimeFrameTimer(frameRate, 0), FrameTimerChange::none);  // never started
  EXPECT_EQ(retimeFrameTimer(frameRate, 40), FrameTimerChange::start);
  EXPECT_EQ(retimeFrameTimer(frameRate, 40), FrameTimerChange::none);
  EXPECT_EQ(retimeFrameTimer(frameRate, 20), FrameTimerChange::start);  // once, at 50 ms
  EXPECT_EQ(timerPeriodMs(frameRate), 50u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(retimeFrameTimer(frameRate, 20), FrameTimerChange::none);
  EXPECT_EQ(retimeFrameTimer(frameRate, 0), FrameTimerChange::stop);
  EXPECT_EQ(retimeFrameTimer(frameRate, 0), FrameTimerChange::none);
  EXPECT_EQ(frameRate, 0);
}

}  // namespace
}  // namespace brisvale
