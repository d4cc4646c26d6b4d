#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "host/desktop/core_codes.h"
#include "host/windows/app_host.h"
#include "host/windows/box_watchdog.h"
#include "host/windows/hero_pointer.h"
#include "host/windows/message_pump.h"

// The running host's input in this process. Posted button messages leave
// GetAsyncKeyState alone, so the frame loop would end such a press on its
// next tick: the frame timer is stopped and the test calls the handlers and
// the tick itself.

namespace brisvale {
namespace {

constexpr int32_t kQueryTool = 17;

class HostInput : public ::testing::Test {
 protected:
  void SetUp() override {
    // A new world: a save left behind by another test could hold an egg whose
    // menu a right click on the hero would open instead of the editor.
    DeleteFileW(host.saveStore.savePath().c_str());
    ASSERT_TRUE(host.createWindows());
    pumpMessages();
    host.hideCard(host.profileCard);
    KillTimer(host.controllerWindow, kFrameTimer);
    ASSERT_GE(host.query(kQueryHeroId), 0) << "a new world has a hero";
  }
  void TearDown() override { host.shutdown(); }

  POINT screenOf(double x, double y) const { return worldScreenPoint(host, x, y); }
  POINT heroPoint(double above) { return heroScreenPoint(host, above); }
  // Starts a drag of the hero and takes it up by `dx`, `dy` logical units.
  void dragHero(double dx, double dy) {
    const POINT press = heroPoint(12);
    host.onWorldMouse(host.heroWindow, WM_LBUTTONDOWN, press);
    ASSERT_EQ(GetCapture(), host.heroWindow);
    ASSERT_TRUE(host.heroPressed());
    const POINT to{press.x + static_cast<LONG>(dx * host.scale),
                   press.y - static_cast<LONG>(dy * host.scale)};
    host.onWorldMouse(host.heroWindow, WM_MOUSEMOVE, to);
    ASSERT_FALSE(host.heroPressed());
    ASSERT_TRUE(host.queryTrue(kQueryBusy)) << "the core holds the hero";
  }
  LRESULT key(HWND window, WPARAM code, bool repeat) {
    return SendMessageW(window, WM_KEYDOWN, code, repeat ? (LPARAM{1} << 30) | 1 : 1);
  }

  BoxWatchdog watchdog;
  AppHost host{GetModuleHandleW(nullptr)};
};

TEST_F(HostInput, DraggedHeroMovesInTheWorldAndFallsWhereItWasLetGo) {
  const double startX = host.query(kQueryHeroX);
  const double startY = host.query(kQueryHeroY);
  const double target = startX < 300 ? startX + 200 : startX - 200;
  dragHero(target - startX, 80);
  EXPECT_NEAR(host.query(kQueryHeroX), target, 30);
  EXPECT_GT(host.query(kQueryHeroY), startY + 40) << "the hero is held up in the air";
  const POINT release = heroPoint(12);
  host.onWorldMouse(host.heroWindow, WM_LBUTTONUP, release);
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(host.captureWindow(), nullptr);
  EXPECT_FALSE(host.queryTrue(kQueryBusy));
  const double releasedY = host.query(kQueryHeroY);
  for (int i = 0; i < 60; ++i) {
    host.bridge.core().tick(1.0 / 30);
  }
  EXPECT_NEAR(host.query(kQueryHeroX), target, 30) << "it fell where it was let go";
  EXPECT_LT(host.query(kQueryHeroY), releasedY) << "it came down";
}

TEST_F(HostInput, PointLeftOfTheWindowStaysLeftOfIt) {
  dragHero(0, 80);
  POINT origin{0, 0};
  ClientToScreen(host.heroWindow, &origin);
  // 20 pixels left of the window's client area, at the work area's middle height.
  const LONG clientY = (host.workArea.top + host.workArea.bottom) / 2 - origin.y;
  const LONG clientX = host.workArea.left - origin.x - 20;
  SendMessageW(host.heroWindow, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(clientX, clientY));
  const double worldWidth = host.workArea.width() / host.scale;
  EXPECT_LT(host.query(kQueryHeroX), worldWidth / 2) << "a negative x is not read as 65,000";
  host.cancelInteraction();
}

TEST_F(HostInput, ClickOnTheHeroSendsNothingAndHoldsTheWorld) {
  const double x = host.query(kQueryHeroX);
  const POINT press = heroPoint(12);
  host.onWorldMouse(host.heroWindow, WM_LBUTTONDOWN, press);
  EXPECT_GT(host.holdUntil(), steadyNow());
  host.onWorldMouse(host.heroWindow, WM_LBUTTONUP, POINT{press.x + 1, press.y});
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_FALSE(host.queryTrue(kQueryBusy));
  EXPECT_EQ(host.query(kQueryHeroX), x);
}

TEST_F(HostInput, CaptureTakenByAnotherWindowCancelsTheDrag) {
  dragHero(60, 120);
  HWND other = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(other, nullptr);
  SetCapture(other);
  EXPECT_EQ(host.captureWindow(), nullptr);
  EXPECT_FALSE(host.queryTrue(kQueryBusy)) << "the core dropped the hero";
  ReleaseCapture();
  DestroyWindow(other);
  // The tick's synthetic moves no longer reach the hero.
  host.tick();
  EXPECT_FALSE(host.queryTrue(kQueryBusy));
}

TEST_F(HostInput, ATickWithTheButtonUpEndsADrag) {
  dragHero(40, 120);
  // The physical button is up: the frame loop ends the press itself.
  host.tick();
  EXPECT_EQ(host.captureWindow(), nullptr);
  EXPECT_FALSE(host.queryTrue(kQueryBusy));
}

TEST_F(HostInput, RightClickAndKeysDriveTheEditor) {
  const POINT client{10, 10};
  SendMessageW(host.heroWindow, WM_RBUTTONUP, 0, MAKELPARAM(client.x, client.y));
  ASSERT_TRUE(host.queryTrue(kQueryEditing));
  EXPECT_TRUE(IsWindowVisible(host.toolsWindow));
  EXPECT_EQ(key(host.toolsWindow, '4', false), 0);
  EXPECT_EQ(host.query(kQueryTool), 3);
  // A held Esc acts once: its repeats are dropped and the editor stays.
  EXPECT_EQ(key(host.toolsWindow, VK_ESCAPE, true), 0);
  EXPECT_TRUE(host.queryTrue(kQueryEditing));
  EXPECT_EQ(key(host.toolsWindow, VK_ESCAPE, false), 0);
  EXPECT_FALSE(host.queryTrue(kQueryEditing));
  // Another program becoming active closes the editor too.
  SendMessageW(host.heroWindow, WM_RBUTTONUP, 0, MAKELPARAM(client.x, client.y));
  ASSERT_TRUE(host.queryTrue(kQueryEditing));
  SendMessageW(host.toolsWindow, WM_ACTIVATEAPP, FALSE, 0);
  EXPECT_FALSE(host.queryTrue(kQueryEditing));
  EXPECT_EQ(host.focusBeforeEditor(), nullptr);
}

TEST_F(HostInput, CardPressBesideEachElementTakesNoCaptureAndEscHidesTheCard) {
  CardWindow& card = host.profileCard;
  host.showCard(card, POINT{host.workArea.right, host.workArea.bottom}, nullptr);
  ASSERT_TRUE(card.visible());
  // Each element's bounding box in card units (y up), from the core's hit test.
  constexpr int kWidth = 318, kHeight = 184;
  struct Box {
    int left = kWidth, bottom = kHeight, right = -1, top = -1;
  };
  std::map<int32_t, Box> boxes;
  auto hit = [&](int x, int y) {
    return host.bridge.core().hitTest(static_cast<int32_t>(CardKind::profile), x, y);
  };
  for (int y = 0; y <= kHeight; ++y) {
    for (int x = 0; x <= kWidth; ++x) {
      if (const int32_t element = hit(x, y)) {
        Box& box = boxes[element];
        box = {std::min(box.left, x), std::min(box.bottom, y), std::max(box.right, x),
               std::max(box.top, y)};
      }
    }
  }
  std::vector<int32_t> elements;
  for (const auto& found : boxes) elements.push_back(found.first);
  // A dragon's card: the name, the guide row, the quit row and the close button.
  ASSERT_EQ(elements, (std::vector<int32_t>{2, 4, 6, 7}));
  // A card point as the window's client pixel, converted here independently of the host.
  auto press = [&](int x, int y) {
    const int cx = static_cast<int>(std::lround(x * card.cardScale));
    const int cy = static_cast<int>(std::lround((kHeight - y) * card.cardScale));
    SendMessageW(card.window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(cx, cy));
  };
  for (const auto& [element, box] : boxes) {
    const int middleX = (box.left + box.right) / 2, middleY = (box.bottom + box.top) / 2;
    // A press on the element takes the capture; the name waits for a double click.
    ASSERT_EQ(hit(middleX, middleY), element);
    press(middleX, middleY);
    EXPECT_EQ(card.hoveredItem, element);
    EXPECT_EQ(host.captureWindow() == card.window, element != 2) << element;
    host.cancelPointer();
    // Just outside the box, on whichever side lies on the bare card.
    const std::pair<int, int> beside[] = {{box.left - 3, middleY},
                                          {box.right + 3, middleY},
                                          {middleX, box.bottom - 3},
                                          {middleX, box.top + 3}};
    bool pressed = false;
    for (const auto& [x, y] : beside) {
      if (x < 0 || x > kWidth || y < 0 || y > kHeight || hit(x, y) != 0) continue;
      press(x, y);
      EXPECT_EQ(card.hoveredItem, 0) << element;
      EXPECT_EQ(GetCapture(), nullptr) << element;
      EXPECT_EQ(host.captureWindow(), nullptr) << element;
      EXPECT_TRUE(card.visible()) << element;
      pressed = true;
      break;
    }
    EXPECT_TRUE(pressed) << "no bare point beside element " << element;
  }
  SendMessageW(card.window, WM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(key(card.window, VK_ESCAPE, false), 0);
  EXPECT_FALSE(card.visible());
}

TEST_F(HostInput, PointerInputWhileHiddenIsDropped) {
  host.setHidden(true);
  host.onWorldMouse(host.heroWindow, WM_LBUTTONDOWN, heroPoint(12));
  EXPECT_EQ(GetCapture(), nullptr);
  SendMessageW(host.heroWindow, WM_RBUTTONUP, 0, 0);
  EXPECT_FALSE(host.queryTrue(kQueryEditing));
  host.setHidden(false);
}

}  // namespace
}  // namespace brisvale
