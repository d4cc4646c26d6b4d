/*
 * Creates the host's windows, keeps them in step with the work area, and draws the world and the
 * cards into them. The controller window receives the messages the host posts to itself; the
 * others are layered popups fed from off-screen surfaces. One window procedure hands messages to
 * the AppHost stored in each window. updateMetrics settles the work area and scale that drawing
 * and placement read, then asks present for a new frame. Classes are registered before windows are
 * created, and windows are destroyed before classes are unregistered.
 */
#include <windows.h>

#include <cmath>

#include "host/canvas/hit_masks.h"
#include "host/canvas/render_view.h"
#include "host/desktop/core_codes.h"
#include "host/windows/app_host.h"
#include "host/windows/system_calls.h"

namespace brisvale {

namespace {

// A dark veil at about 11 % alpha behind the editor, premultiplied.
constexpr uint32_t kEditorBackdrop = 0x1C020607u;
// The editor's toolbar band at the top of the work area, in logical units.
constexpr double kToolbarBand = 98;

// A press on one of these windows must not take activation from the program in use. The tools and
// card windows leave out WS_EX_NOACTIVATE because they take keyboard input.
constexpr DWORD kHitWindowStyle =
    WS_EX_NOACTIVATE | WS_EX_LAYERED | WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
constexpr DWORD kShownWindowStyle = WS_EX_LAYERED | WS_EX_TOOLWINDOW | WS_EX_TOPMOST;

// createHostWindows passes the AppHost as the creation parameter, and WM_NCCREATE stores it in the
// window. Messages sent before that find a null pointer and get the default handling.
LRESULT CALLBACK wndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* host = reinterpret_cast<AppHost*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (host == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  return host->handleMessage(window, message, wParam, lParam);
}

void hideWindow(HWND window) {
  if (window != nullptr && IsWindowVisible(window)) ShowWindow(window, SW_HIDE);
}

void showWithoutActivating(HWND window) {
  if (!IsWindowVisible(window)) ShowWindow(window, SW_SHOWNOACTIVATE);
}

// The primary monitor's work area, with the Part's two fallbacks.
PixelRect readWorkArea() {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  HMONITOR primary = MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
  RECT area{};
  if (primary != nullptr && GetMonitorInfoW(primary, &info)) {
    area = info.rcWork;
  } else if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0)) {
    area = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  }
  return {area.left, area.top, area.right, area.bottom};
}

// Gives nullopt when the value is absent or not a DWORD, which leaves the choice of a default to
// darkThemeFrom.
std::optional<uint32_t> readAppsUseLightTheme() {
  DWORD value = 0;
  DWORD size = sizeof value;
  LSTATUS status = RegGetValueW(
      HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
      L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &value, &size);
  if (status != ERROR_SUCCESS) return std::nullopt;
  return value;
}

}  // namespace

bool AppHost::registerWindowClasses() {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = wndProc;
  windowClass.hInstance = instanceHandle;
  windowClass.hIcon = largeIcon;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kControllerClass;
  if (RegisterClassExW(&windowClass) == 0) return false;
  // Only the view class asks for double clicks; without this style the second press would arrive
  // as another plain button-down.
  windowClass.style = CS_DBLCLKS;
  windowClass.lpszClassName = kViewClass;
  return RegisterClassExW(&windowClass) != 0;
}

void AppHost::unregisterWindowClasses() {
  UnregisterClassW(kViewClass, instanceHandle);
  UnregisterClassW(kControllerClass, instanceHandle);
}

// Windows start hidden at 1 by 1 pixel and get their real size when first presented. On failure
// the handles made so far stay set for destroyHostWindows, which skips null ones.
bool AppHost::createHostWindows() {
  auto make = [this](const wchar_t* windowClass, DWORD exStyle, HWND owner, const wchar_t* title) {
    return CreateWindowExW(exStyle, windowClass, title, WS_POPUP, 0, 0, 1, 1, owner, nullptr,
                           instanceHandle, this);
  };
  controllerWindow = make(kControllerClass, WS_EX_TOOLWINDOW, nullptr, kControllerTitle);
  if (controllerWindow == nullptr) return false;
  // WS_EX_TRANSPARENT lets the mouse through the scene to whatever lies beneath. The hero and egg
  // windows take the presses instead; being owned by the scene, they stay above it.
  sceneWindow = make(kViewClass, kHitWindowStyle | WS_EX_TRANSPARENT, nullptr, kSceneTitle);
  if (sceneWindow == nullptr) return false;
  heroWindow = make(kViewClass, kHitWindowStyle, sceneWindow, L"Brisvale.Hero");
  if (heroWindow == nullptr) return false;
  eggWindow = make(kViewClass, kHitWindowStyle, sceneWindow, L"Brisvale.Egg");
  if (eggWindow == nullptr) return false;
  toolsWindow = make(kViewClass, kShownWindowStyle, nullptr, L"Brisvale.Tools");
  if (toolsWindow == nullptr) return false;
  profileCard.window = make(kViewClass, kShownWindowStyle, nullptr, L"Brisvale.Profile");
  if (profileCard.window == nullptr) return false;
  guideCard.window = make(kViewClass, kShownWindowStyle, nullptr, L"Brisvale.Guide");
  return guideCard.window != nullptr;
}

void AppHost::destroyHostWindows() {
  // Owned windows go before their owner, since destroying the scene would take the hero and egg
  // windows with it. The controller goes last.
  for (HWND* window : {&guideCard.window, &profileCard.window, &toolsWindow, &eggWindow,
                       &heroWindow, &sceneWindow, &controllerWindow}) {
    if (*window != nullptr && IsWindow(*window)) DestroyWindow(*window);
    *window = nullptr;
  }
}

CardWindow* AppHost::cardOf(HWND window) {
  if (window == nullptr) return nullptr;
  if (window == profileCard.window) return &profileCard;
  if (window == guideCard.window) return &guideCard;
  return nullptr;
}

// The scene stands on the bottom edge of the work area: with the bottom at 1040 and a surface 300
// pixels high, its top is at 740. The result holds only after the surface has its new height.
POINT AppHost::sceneOrigin() const {
  return POINT{workArea.left, workArea.bottom - sceneSurface.height()};
}

void AppHost::updateMetrics() {
  const PixelRect oldArea = workArea;
  const double oldScale = scale;
  MetricsUpdate update =
      nextMetrics(oldArea, oldScale, readWorkArea(), dpiForWindow(controllerWindow));
  if (!update.applied) return;
  workArea = update.workArea;
  scale = update.scale;
  hostFlags.darkTheme = darkThemeFrom(readAppsUseLightTheme());
  // Before initialisation only the stored metrics and theme change; nothing is sent to the core or
  // drawn.
  if (!hostFlags.initialised) return;
  if (update.resized) {
    // A drag measured in the old geometry must end before the core learns the new world size.
    cancelInteraction();
    callEvent(bridge, kEventWorldResized, update.worldWidth, update.worldHeight);
    if (profileCard.visible()) hideCard(profileCard);
    if (guideCard.visible()) showCard(guideCard, POINT{0, 0}, nullptr);
  }
  // Redraws for a changed theme too, and when showCard returned early. The profile card needs no
  // such line because present draws it.
  if (guideCard.visible()) renderCard(guideCard, std::nullopt);
  present();
}

// Folds a burst of changes into one posted message. The flag is set only if posting succeeded, so
// a failed post does not block the next request.
void AppHost::requestMetricsRefresh() {
  if (!hostFlags.initialised || hostFlags.metricsRefreshPosted) return;
  if (PostMessageW(controllerWindow, WM_APP_METRICS, 0, 0)) hostFlags.metricsRefreshPosted = true;
}

// Returns false only when the surface cannot be resized or presented; a hidden scene counts as
// success.
bool AppHost::presentScene() {
  if (modes().sceneHidden()) {
    for (HWND window : {heroWindow, eggWindow, sceneWindow, toolsWindow}) hideWindow(window);
    return true;
  }
  const bool editing = queryTrue(kQueryEditing);
  const int32_t height = sceneHeightPixels(query(kQuerySceneHeight), scale, workArea.height());
  if (!sceneSurface.resize(workArea.width(), height)) return false;
  sceneSurface.fill(editing ? kEditorBackdrop : 0);
  renderView(bridge, sceneSurface, scale, 0, 0, editing ? nullptr : &heroSurface,
             editing ? nullptr : &eggSurface);
  // The same surface goes to the tools window while editing and to the scene window otherwise. The
  // new window is shown before the old one is hidden, so the picture does not vanish in between.
  HWND shown = editing ? toolsWindow : sceneWindow;
  const POINT origin = sceneOrigin();
  if (!sceneSurface.present(shown, origin.x, origin.y)) return false;
  showWithoutActivating(shown);
  if (editing) {
    for (HWND window : {eggWindow, heroWindow, sceneWindow}) hideWindow(window);
  } else {
    hideWindow(toolsWindow);
    presentHitWindow(heroWindow, heroSurface);
    presentHitWindow(eggWindow, eggSurface);
  }
  return true;
}

void AppHost::present() {
  if (!hostFlags.initialised || hostFlags.shuttingDown) return;
  if (!presentScene() && !hostFlags.presentFailureReported) {
    // Set before posting, so that repeated failures lead to one warning rather than one per frame.
    // Posting lets this call finish first.
    hostFlags.presentFailureReported = true;
    PostMessageW(controllerWindow, WM_APP_WARN, kWarnPresent, 0);
  }
  if (profileCard.visible()) renderCard(profileCard, std::nullopt);
  updateFrameTimer();
}

// Leaves the window that holds the capture untouched. During a press the other hit window is
// hidden, as are both when their surface is invalid or the core is transforming.
void AppHost::presentHitWindow(HWND window, HitSurface& surface) {
  if (window == captureWindow()) return;
  const POINT origin = sceneOrigin();
  if (captureWindow() != nullptr || !surface.valid || queryTrue(kQueryTransforming) ||
      !surface.presentWithRegion(window, origin.x, origin.y)) {
    hideWindow(window);
    return;
  }
  showWithoutActivating(window);
}

// Without a position the card is redrawn where it stands.
bool AppHost::renderCard(CardWindow& card, std::optional<POINT> position) {
  if (!position) {
    RECT bounds{};
    if (!GetWindowRect(card.window, &bounds)) return false;
    position = POINT{bounds.left, bounds.top};
  }
  const PixelSize size = cardPixelSize(card.kind, card.cardScale);
  if (!card.surface.resize(size.width, size.height)) return false;
  card.surface.fill(0);
  renderView(bridge, card.surface, card.cardScale, static_cast<int32_t>(card.kind),
             hostFlags.darkTheme ? 1 : 0, nullptr, nullptr);
  return card.surface.present(card.window, position->x, position->y);
}

void AppHost::showCard(CardWindow& card, POINT anchor, HWND anchorWindow) {
  if (hostFlags.modal || modes().paused()) return;
  if (card.kind == CardKind::guide) hideCard(profileCard);
  const double cardScale = cardScaleFor(card.kind, workArea, scale);
  // A work area too small for any card: leave the card as it is.
  if (!(cardScale > 0)) return;
  card.cardScale = cardScale;
  std::optional<PixelRect> anchorBox;
  RECT box{};
  if (anchorWindow != nullptr) {
    // Region coordinates start at the window's corner, which is the client origin for a borderless
    // popup, so MapWindowPoints can turn both corners into screen points. With an empty or missing
    // region, only the anchor point guides the placement.
    int kind = GetWindowRgnBox(anchorWindow, &box);
    if (kind == SIMPLEREGION || kind == COMPLEXREGION) {
      MapWindowPoints(anchorWindow, nullptr, reinterpret_cast<POINT*>(&box), 2);
      anchorBox = PixelRect{box.left, box.top, box.right, box.bottom};
    }
  }
  const PixelPoint at =
      placeCard(card.kind, workArea, cardScale, PixelPoint{anchor.x, anchor.y}, anchorBox);
  const PixelSize size = cardPixelSize(card.kind, cardScale);
  // Tests a point outside the card, so that the hover from the last showing is replaced before
  // drawing.
  card.hoveredItem = bridge.core().hitTest(static_cast<int32_t>(card.kind), -1, -1);
  renderCard(card, POINT{at.x, at.y});
  SetWindowPos(card.window, HWND_TOPMOST, at.x, at.y, size.width, size.height, SWP_SHOWWINDOW);
  SetForegroundWindow(card.window);
  SetFocus(card.window);
  updateFrameTimer();
}

void AppHost::hideCard(CardWindow& card) {
  // Ends a press held by this card before its window disappears.
  if (card.window != nullptr && card.window == captureWindow()) cancelInteraction();
  hideWindow(card.window);
  updateFrameTimer();
}

void AppHost::setCursorFor(HWND window) {
  const wchar_t* shape = IDC_ARROW;
  if (window == heroWindow || window == eggWindow) {
    shape = IDC_HAND;
  } else if (const CardWindow* card = cardOf(window)) {
    if (card->hoveredItem != 0) shape = IDC_HAND;
  } else if (window == toolsWindow) {
    POINT cursor{};
    // The cross appears only below the toolbar: at scale 1.5 the band is 98 * 1.5 = 147 pixels, so
    // a cursor 147 pixels down still gets the arrow and one at 148 the cross.
    if (GetCursorPos(&cursor) && cursor.y - workArea.top > kToolbarBand * scale) {
      shape = IDC_CROSS;
    }
  }
  SetCursor(LoadCursorW(nullptr, shape));
}

}  // namespace brisvale
