#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/save/json_reader.h"
#include "host/desktop/card_placement.h"
#include "host/desktop/core_codes.h"
#include "host/windows/app_host.h"
#include "host/windows/box_watchdog.h"
#include "host/windows/hero_pointer.h"
#include "host/windows/message_pump.h"

// The running host's display metrics and presentation in this process. Wine's
// work area cannot be changed from a test, so a test makes the host remember
// other metrics than the display has, as if the display had just changed.

namespace brisvale {
namespace {

constexpr wchar_t kPresentFailure[] = L"无法更新桌面画面。请检查当前显示设置或重新启动游戏。";

struct WorldSize {
  double width = 0;
  double height = 0;
};

// The world's size as the core saves it.
std::optional<WorldSize> worldSizeOf(CoreBridge& bridge) {
  const Bytes text = callSave(bridge);
  const std::optional<JsonValue> save =
      parseJson(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
  const JsonValue* world = save ? save->find("world") : nullptr;
  const JsonValue* width = world ? world->find("width") : nullptr;
  const JsonValue* height = world ? world->find("height") : nullptr;
  if (width == nullptr || height == nullptr) return std::nullopt;
  return WorldSize{std::strtod(width->text.c_str(), nullptr),
                   std::strtod(height->text.c_str(), nullptr)};
}

class DisplayMetrics : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fresh writable world: a save left behind could make the store read-only.
    DeleteFileW(host.saveStore.savePath().c_str());
    ASSERT_TRUE(host.createWindows());
    pumpMessages();
    // The frame loop would end the test's presses (no button is really down):
    // the test drives the frames itself.
    KillTimer(host.controllerWindow, kFrameTimer);
    display = host.workArea;
    displayScale = host.scale;
  }
  void TearDown() override { host.shutdown(); }

  // Presses on the hero and takes it up: the core holds it, the hero window the capture.
  void dragHero() {
    takeUpHero(host, 40, 80);
    ASSERT_TRUE(host.queryTrue(kQueryBusy));
    ASSERT_EQ(host.captureWindow(), host.heroWindow);
  }
  // The system's display message, and the refresh it asks for, handled here
  // rather than by a pump that would also run frames.
  void displayChanged() {
    SendMessageW(host.controllerWindow, WM_DISPLAYCHANGE, 32, 0);
    ASSERT_TRUE(takeMessage(host.controllerWindow, WM_APP_METRICS));
    SendMessageW(host.controllerWindow, WM_APP_METRICS, 0, 0);
  }
  POINT topLeftOf(HWND window) {
    RECT bounds{};
    GetWindowRect(window, &bounds);
    return POINT{bounds.left, bounds.top};
  }

  BoxWatchdog watchdog;
  AppHost host{GetModuleHandleW(nullptr)};
  PixelRect display;  // the work area the system reports
  double displayScale = 1;
};

TEST_F(DisplayMetrics, AResizedWorkAreaResizesTheWorldAndMovesTheCards) {
  // Showing the guide card hides the profile card, so each gets a resize of its own.
  for (CardWindow* card : {&host.profileCard, &host.guideCard}) {
    // Until now the display was smaller, and the world with it; the guide card
    // had to shrink to fit.
    const PixelRect before{display.left, display.top, display.left + 800, display.top + 400};
    host.workArea = before;
    host.scale = 1.0;
    ASSERT_EQ(callEvent(host.bridge, kEventWorldResized, 800, 400), 1);
    host.present();
    host.showCard(*card, POINT{before.right, before.bottom}, nullptr);
    ASSERT_TRUE(card->visible());
    dragHero();

    displayChanged();
    EXPECT_EQ(host.workArea, display);
    EXPECT_EQ(host.scale, displayScale);
    const std::optional<WorldSize> world = worldSizeOf(host.bridge);
    ASSERT_TRUE(world);
    EXPECT_DOUBLE_EQ(world->width, display.width() / displayScale);
    EXPECT_DOUBLE_EQ(world->height, display.height() / displayScale);
    EXPECT_EQ(host.captureWindow(), nullptr) << "the drag was cancelled";
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_FALSE(host.queryTrue(kQueryBusy));
    if (card == &host.profileCard) {
      EXPECT_FALSE(card->visible());
      continue;
    }
    // The guide card is centred in the new work area, at its new scale.
    ASSERT_TRUE(card->visible());
    const double cardScale = cardScaleFor(CardKind::guide, display, displayScale);
    EXPECT_EQ(card->cardScale, cardScale);
    const PixelPoint centred = placeCard(CardKind::guide, display, cardScale, {}, std::nullopt);
    const PixelSize size = cardPixelSize(CardKind::guide, cardScale);
    RECT placed{};
    GetWindowRect(card->window, &placed);
    EXPECT_EQ(placed.left, centred.x);
    EXPECT_EQ(placed.top, centred.y);
    EXPECT_EQ(placed.right - placed.left, size.width);
    EXPECT_EQ(placed.bottom - placed.top, size.height);
  }
}

TEST_F(DisplayMetrics, UnchangedMetricsLeaveTheCardsAndTheDragAlone) {
  host.showCard(host.profileCard, POINT{display.right, display.bottom}, nullptr);
  const POINT cardAt = topLeftOf(host.profileCard.window);
  dragHero();

  displayChanged();
  EXPECT_EQ(host.captureWindow(), host.heroWindow);
  EXPECT_TRUE(host.queryTrue(kQueryBusy));
  ASSERT_TRUE(host.profileCard.visible());
  EXPECT_EQ(topLeftOf(host.profileCard.window).x, cardAt.x);
  EXPECT_EQ(topLeftOf(host.profileCard.window).y, cardAt.y);
  host.cancelInteraction();
}

TEST_F(DisplayMetrics, APresentationFailureIsReportedOncePerRun) {
  host.setEditorOpen(true, true);
  ASSERT_TRUE(host.queryTrue(kQueryEditing));
  // A work area wider than any surface may be fails to present, for the frames
  // the test makes only: the notice's own frames succeed.
  auto failFrames = [&] {
    for (int frame = 0; frame < 5; ++frame) {
      host.workArea.right = host.workArea.left + 40000;
      host.present();
      host.workArea = display;
      pumpMessages();
    }
  };
  failFrames();
  EXPECT_EQ(watchdog.texts(), std::vector<std::wstring>{kPresentFailure});
  EXPECT_FALSE(host.queryTrue(kQueryEditing)) << "the notice closes the editor";
  EXPECT_FALSE(host.hostFlags.modal);
  // Presenting works again, and a later failure stays silent.
  host.present();
  EXPECT_TRUE(IsWindowVisible(host.sceneWindow));
  failFrames();
  EXPECT_EQ(watchdog.texts().size(), 1u);
}

}  // namespace
}  // namespace brisvale
