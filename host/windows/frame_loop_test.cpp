#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "host/desktop/core_codes.h"
#include "host/desktop/frame_pacing.h"
#include "host/desktop/handoff.h"
#include "host/windows/app_host.h"
#include "host/windows/box_watchdog.h"
#include "host/windows/hero_pointer.h"
#include "host/windows/message_pump.h"
#include "host/windows/program_probes.h"

// The running host in this process: modes, timer, its saves and the messages
// that Wine never sends on its own (power and session notices, the end of the
// session), sent by the test.

namespace brisvale {
namespace {

constexpr int64_t kSecond = kNanosPerSecond;

class RunningHost : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fresh writable world: a save left behind could make the store read-only.
    DeleteFileW(host.saveStore.savePath().c_str());
    ASSERT_TRUE(host.createWindows());
    running = host.frameRate;
  }
  void TearDown() override {
    if (reader != INVALID_HANDLE_VALUE) unblockSaves();
    host.shutdown();
  }

  LRESULT send(UINT message, WPARAM wParam, LPARAM lParam = 0) {
    return SendMessageW(host.controllerWindow, message, wParam, lParam);
  }
  // The save file as it is on disk now; empty when there is none.
  std::string savedText() { return fileText(host.saveStore.savePath()).value_or(""); }
  // The world's save text now.
  std::string worldText() {
    const Bytes text = host.saveCore.save();
    return std::string(text.begin(), text.end());
  }
  // Another program reading the save file without sharing its deletion: the
  // store cannot replace the file then, and each save fails until it lets go.
  void blockSaves() {
    if (host.saveStore.snapshot().empty()) host.saveNow(true);
    ASSERT_FALSE(host.saveStore.snapshot().empty()) << "a file to hold";
    reader = CreateFileW(host.saveStore.savePath().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                         OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  }
  void unblockSaves() {
    CloseHandle(reader);
    reader = INVALID_HANDLE_VALUE;
  }
  // Takes up the hero, as a press and a move on it do; the core is busy then.
  void dragHero() {
    takeUpHero(host, 40, 60);
    ASSERT_TRUE(host.queryTrue(kQueryBusy)) << "the core holds the hero";
  }
  // Whether a save-failure notice is waiting in the queue; takes it.
  bool saveWarningQueued() {
    MSG message{};
    const bool queued =
        PeekMessageW(&message, host.controllerWindow, WM_APP_WARN, WM_APP_WARN, PM_REMOVE) != 0;
    EXPECT_TRUE(!queued || message.wParam == kWarnSave);
    return queued;
  }

  HANDLE reader = INVALID_HANDLE_VALUE;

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
    // Both cards on screen, not activated: under Wine without a window
    // manager, hiding a window that was activated waits 2 s for one.
    ShowWindow(host.guideCard.window, SW_SHOWNOACTIVATE);
    ShowWindow(host.profileCard.window, SW_SHOWNOACTIVATE);
    ASSERT_TRUE(host.guideCard.visible());
    ASSERT_TRUE(host.profileCard.visible());
    EXPECT_EQ(send(c.message, c.on), c.answer);
    EXPECT_TRUE(host.modes().paused());
    EXPECT_EQ(host.frameRate, 0);
    EXPECT_FALSE(IsWindowVisible(host.sceneWindow));
    EXPECT_FALSE(host.profileCard.visible()) << "cards are hidden on entry";
    EXPECT_FALSE(host.guideCard.visible()) << "cards are hidden on entry";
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

TEST_F(RunningHost, APauseDropsTheHeroAndSavesSilently) {
  struct Case {
    UINT message;
    WPARAM on, off;
  };
  const Case cases[] = {
      {WM_WTSSESSION_CHANGE, WTS_SESSION_LOCK, WTS_SESSION_UNLOCK},
      {WM_POWERBROADCAST, PBT_APMSUSPEND, PBT_APMRESUMEAUTOMATIC},
  };
  // A failed save at a pause says nothing; the attempt still restarts the
  // autosave's interval.
  blockSaves();
  dragHero();
  host.lastSaveTime = steadyNow() - 10 * kSecond;
  int64_t before = steadyNow();
  send(cases[0].message, cases[0].on);
  EXPECT_FALSE(host.queryTrue(kQueryBusy)) << "the hero was dropped first";
  EXPECT_GE(host.lastSaveTime, before) << "the save was attempted";
  EXPECT_FALSE(saveWarningQueued());
  EXPECT_FALSE(host.hostFlags.saveFailureReported);
  send(cases[0].message, cases[0].off);
  unblockSaves();
  for (const Case& c : cases) {
    host.bridge.core().tick(0.1);
    dragHero();
    host.lastSaveTime = steadyNow() - 10 * kSecond;
    before = steadyNow();
    send(c.message, c.on);
    EXPECT_EQ(savedText(), worldText()) << "the file holds the paused world";
    EXPECT_GE(host.lastSaveTime, before);
    send(c.message, c.off);
  }
  EXPECT_FALSE(saveWarningQueued());
}

TEST_F(RunningHost, TheAutosaveWritesTheWorldOnce15SecondsHavePassed) {
  host.tick();
  EXPECT_EQ(savedText(), "") << "the start counts as the last save";
  host.lastSaveTime = steadyNow() - 14 * kSecond;
  host.tick();
  EXPECT_EQ(savedText(), "") << "not yet";
  const int64_t before = steadyNow();
  host.lastSaveTime = before - 15 * kSecond;
  host.tick();
  EXPECT_EQ(savedText(), worldText());
  EXPECT_GE(host.lastSaveTime, before) << "the next one is 15 s away";

  // Hidden, the world neither advances nor saves, even with the card ticking.
  ShowWindow(host.profileCard.window, SW_SHOWNOACTIVATE);
  host.setHidden(true);
  ASSERT_EQ(host.frameRate, 12);
  host.bridge.core().tick(0.1);
  const int64_t overdue = steadyNow() - 20 * kSecond;
  host.lastSaveTime = overdue;
  host.tick();
  EXPECT_EQ(host.lastSaveTime, overdue);
  host.setHidden(false);
}

TEST_F(RunningHost, AFailedAutosaveWarnsOnceAndRetriesSilently) {
  const std::vector<std::wstring> notice{
      L"未能保存进度。请检查可用空间和存档目录写入权限，游戏稍后会再试。"};
  blockSaves();
  host.lastSaveTime = steadyNow() - 15 * kSecond;
  host.tick();
  pumpMessages();
  EXPECT_EQ(watchdog.texts(), notice);
  // Every 15 s it tries again, without another notice.
  for (int retry = 0; retry < 2; ++retry) {
    const int64_t before = steadyNow();
    host.lastSaveTime = before - 15 * kSecond;
    host.tick();
    pumpMessages();
    EXPECT_GE(host.lastSaveTime, before);
  }
  EXPECT_EQ(watchdog.texts(), notice);
  unblockSaves();
  host.lastSaveTime = steadyNow() - 15 * kSecond;
  host.tick();
  EXPECT_EQ(savedText(), worldText());
  EXPECT_FALSE(host.hostFlags.saveFailureReported);
  // A success re-arms the notice.
  blockSaves();
  host.lastSaveTime = steadyNow() - 15 * kSecond;
  host.tick();
  pumpMessages();
  EXPECT_EQ(watchdog.texts(), std::vector<std::wstring>(2, notice.front()));
}

TEST_F(RunningHost, AnEndingSessionDropsTheHeroAndSavesSilently) {
  blockSaves();
  dragHero();
  int64_t before = steadyNow();
  EXPECT_EQ(send(WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), TRUE);
  EXPECT_FALSE(host.queryTrue(kQueryBusy)) << "the hero was dropped first";
  EXPECT_GE(host.lastSaveTime, before) << "the save was attempted";
  EXPECT_FALSE(saveWarningQueued());
  EXPECT_FALSE(host.hostFlags.saveFailureReported);
  unblockSaves();

  host.bridge.core().tick(0.1);
  dragHero();
  EXPECT_EQ(send(WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), TRUE);
  EXPECT_EQ(savedText(), worldText());
  // Every other window agrees to the end and saves nothing.
  const int64_t saved = host.lastSaveTime;
  for (HWND window : {host.sceneWindow, host.heroWindow, host.eggWindow, host.toolsWindow,
                      host.profileCard.window, host.guideCard.window}) {
    EXPECT_EQ(SendMessageW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), TRUE);
  }
  EXPECT_EQ(host.lastSaveTime, saved);

  // The session went on after all: the program too. Then it ends.
  MSG quit{};
  send(WM_ENDSESSION, FALSE);
  EXPECT_FALSE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  send(WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
  ASSERT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(quit.wParam, 0u);
  EXPECT_TRUE(watchdog.texts().empty());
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
