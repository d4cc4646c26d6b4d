#include <gtest/gtest.h>

#include <string>

#include "host/desktop/handoff.h"
#include "host/windows/app_host.h"
#include "host/windows/box_watchdog.h"
#include "host/windows/message_pump.h"

// The running host in this process: modes, timer and the messages that Wine
// never sends on its own (power and session notices), posted by the test.

namespace brisvale {
namespace {

class RunningHost : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fresh writable world: a save left behind could make the store read-only.
    DeleteFileW(host.saveStore.savePath().c_str());
    ASSERT_TRUE(host.createWindows());
    running = host.frameRate;
  }
  void TearDown() override { host.shutdown(); }

  LRESULT send(UINT message, WPARAM wParam, LPARAM lParam = 0) {
    return SendMessageW(host.controllerWindow, message, wParam, lParam);
  }

  BoxWatchdog watchdog;
  AppHost host{GetModuleHandleW(nullptr)};
  int32_t running = 0;
};

TEST_F(RunningHost, StartsRunningWithItsWindowsInPlace) {
  EXPECT_TRUE(running == 20 || running == 40) << running;
  EXPECT_TRUE(host.hostFlags.initialised);
  EXPECT_TRUE(IsWindowVisible(host.sceneWindow));
  EXPECT_FALSE(IsWindowVisible(host.toolsWindow));
  RECT scene{};
  ASSERT_TRUE(GetWindowRect(host.sceneWindow, &scene));
  EXPECT_EQ(scene.bottom, host.workArea.bottom) << "the scene sits on the work area's bottom";
  EXPECT_EQ(scene.left, host.workArea.left);
  EXPECT_EQ(scene.right - scene.left, host.workArea.width());
  EXPECT_EQ(FindWindowW(kControllerClass, kControllerTitle), host.controllerWindow);
}

TEST_F(RunningHost, SleepAndLockStopTheFrameTimerAndHideTheScene) {
  struct Case {
    UINT message;
    WPARAM on, off;
    LRESULT answer;
  };
  const Case cases[] = {
      {WM_POWERBROADCAST, PBT_APMSUSPEND, PBT_APMRESUMEAUTOMATIC, TRUE},
      {WM_POWERBROADCAST, PBT_APMSUSPEND, PBT_APMRESUMESUSPEND, TRUE},
      {WM_WTSSESSION_CHANGE, WTS_SESSION_LOCK, WTS_SESSION_UNLOCK, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(send(c.message, c.on), c.answer);
    EXPECT_TRUE(host.modes().paused());
    EXPECT_EQ(host.frameRate, 0);
    EXPECT_FALSE(IsWindowVisible(host.sceneWindow));
    EXPECT_FALSE(host.profileCard.visible()) << "cards are hidden on entry";
    // An unrelated notice changes nothing.
    send(c.message, c.message == WM_POWERBROADCAST ? PBT_POWERSETTINGCHANGE : WTS_SESSION_LOGON);
    EXPECT_EQ(host.frameRate, 0);
    const int64_t beforeResume = steadyNow();
    EXPECT_EQ(send(c.message, c.off), c.answer);
    EXPECT_FALSE(host.modes().paused());
    EXPECT_EQ(host.frameRate, running);
    EXPECT_TRUE(IsWindowVisible(host.sceneWindow));
    // The first tick after the resume counts from the resume, not from the sleep.
    EXPECT_GE(host.lastTickTime, beforeResume);
  }
  // Asleep and locked at once: waking alone does not resume.
  send(WM_POWERBROADCAST, PBT_APMSUSPEND);
  send(WM_WTSSESSION_CHANGE, WTS_SESSION_LOCK);
  send(WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC);
  EXPECT_EQ(host.frameRate, 0);
  send(WM_WTSSESSION_CHANGE, WTS_SESSION_UNLOCK);
  EXPECT_EQ(host.frameRate, running);
}

TEST_F(RunningHost, HiddenModeTicksOnlyForTheProfileCard) {
  host.showCard(host.profileCard, POINT{host.workArea.right, host.workArea.bottom}, nullptr);
  ASSERT_TRUE(host.profileCard.visible());
  host.setHidden(true);
  EXPECT_FALSE(IsWindowVisible(host.sceneWindow));
  EXPECT_EQ(host.frameRate, 12);
  host.hideCard(host.profileCard);
  EXPECT_EQ(host.frameRate, 0);
  host.setHidden(false);
  EXPECT_TRUE(IsWindowVisible(host.sceneWindow));
  EXPECT_EQ(host.frameRate, running);
}

TEST_F(RunningHost, AModalBoxHoldsTheTimerAndACloseWaitsForItsEnd) {
  host.setModal(true);
  EXPECT_EQ(host.frameRate, 0);
  host.setModal(false);
  EXPECT_EQ(host.frameRate, running);

  // A close that arrives while the box is open, and a gift path that waits.
  PostMessageW(host.controllerWindow, WM_CLOSE, 0, 0);
  host.pendingGiftPath = L"C:\\gifts\\egg.brisvale";
  host.warn(L"test notice", MB_ICONINFORMATION);
  EXPECT_TRUE(watchdog.waitForText(L"test notice", 0));
  EXPECT_FALSE(host.hostFlags.modal);
  EXPECT_TRUE(host.hostFlags.quitRequested);
  EXPECT_EQ(host.frameRate, running);
  EXPECT_TRUE(takeMessage(host.controllerWindow, WM_CLOSE)) << "the close is repeated";
  EXPECT_TRUE(takeMessage(host.controllerWindow, WM_APP_GIFT_PATH)) << "the path is taken up";
  host.pendingGiftPath.clear();
  host.hostFlags.quitRequested = false;
}

TEST_F(RunningHost, TheHandoffIsRefusedWhileModalAndAcceptedOtherwise) {
  pumpMessages();
  host.hideCard(host.profileCard);
  wchar_t empty[1] = {L'\0'};
  COPYDATASTRUCT record{static_cast<ULONG_PTR>(kHandoffTag), sizeof empty, empty};
  host.setModal(true);
  EXPECT_EQ(send(WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&record)), 0);
  host.setModal(false);
  record.dwData = 0x3147564F;  // the tag's letters in the wrong order
  EXPECT_EQ(send(WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&record)), 0);
  record.dwData = static_cast<ULONG_PTR>(kHandoffTag);
  EXPECT_EQ(send(WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&record)), 1);
  pumpMessages();
  EXPECT_TRUE(host.profileCard.visible()) << "an empty path shows the profile card";
  RECT card{};
  ASSERT_TRUE(GetWindowRect(host.profileCard.window, &card));
  EXPECT_EQ(card.right, host.workArea.right - 5);
}

TEST_F(RunningHost, ABurstOfSettingMessagesRefreshesTheMetricsOnce) {
  pumpMessages();
  const PixelRect area = host.workArea;
  for (UINT message : {WM_SETTINGCHANGE, WM_DISPLAYCHANGE, WM_THEMECHANGED, WM_SETTINGCHANGE}) {
    send(message, 0);
  }
  EXPECT_TRUE(takeMessage(host.controllerWindow, WM_APP_METRICS));
  EXPECT_FALSE(takeMessage(host.controllerWindow, WM_APP_METRICS));
  EXPECT_EQ(send(WM_APP_METRICS, 0), 0);
  EXPECT_FALSE(host.hostFlags.metricsRefreshPosted);
  EXPECT_EQ(host.workArea, area);
  EXPECT_EQ(host.frameRate, running);
}

}  // namespace
}  // namespace brisvale
