#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "host/canvas/core_bridge.h"
#include "host/desktop/card_placement.h"
#include "host/desktop/display_metrics.h"
#include "host/desktop/modes.h"
#include "host/store/save_core.h"
#include "host/store/save_store.h"
#include "host/windows/dib_surface.h"
#include "host/windows/win32_file_system.h"
#include "host/windows/win32_input_port.h"

namespace brisvale {

// The host's private messages, all sent to the controller window.
constexpr UINT WM_APP_TRAY = WM_APP + 1;
constexpr UINT WM_APP_GIFT_PATH = WM_APP + 2;
constexpr UINT WM_APP_METRICS = WM_APP + 3;
constexpr UINT WM_APP_WARN = WM_APP + 4;
constexpr UINT WM_APP_RECOVER_GIFT = WM_APP + 5;

// WM_APP_WARN's wParam.
constexpr WPARAM kWarnSave = 0;     // a save failed, or read-only mode
constexpr WPARAM kWarnPresent = 1;  // a presentation failed

// The window timers, both on the controller window.
constexpr UINT_PTR kFrameTimer = 1;
constexpr UINT_PTR kTrayTimer = 2;

// Names a second instance looks for, and the instance mutex.
inline constexpr wchar_t kControllerClass[] = L"Brisvale.Controller.1";
inline constexpr wchar_t kViewClass[] = L"Brisvale.View.1";
inline constexpr wchar_t kControllerTitle[] = L"Brisvale";
inline constexpr wchar_t kSceneTitle[] = L"Brisvale.Gorsel";
inline constexpr wchar_t kInstanceMutex[] = L"Local\\Brisvale.Gorsel.1";

// One card window: its picture, scale and hover.
struct CardWindow {
  HWND window = nullptr;
  CardKind kind = CardKind::profile;
  int32_t hoveredItem = 0;  // the core's card element under the pointer; 0 none
  double cardScale = 1.0;   // device pixels per card unit
  DibSurface surface;

  bool visible() const { return window != nullptr && IsWindowVisible(window); }
};

// The host's state flags.
struct HostFlags {
  bool hidden = false;
  bool suspended = false;
  bool locked = false;
  bool darkTheme = false;
  bool modal = false;
  bool initialised = false;
  bool shuttingDown = false;
  bool quitRequested = false;
  bool saveFailureReported = false;
  bool presentFailureReported = false;
  bool trayIconAdded = false;
  bool trayVersion4 = false;
  bool sessionNotifications = false;
  bool metricsRefreshPosted = false;
};

// The one state object of the running host: the core, its save file, the
// windows and every operation on them. Lives from start-up to the end of the
// message loop; only one exists per process.
class AppHost {
 public:
  explicit AppHost(HINSTANCE instance);
  ~AppHost();
  AppHost(const AppHost&) = delete;
  AppHost& operator=(const AppHost&) = delete;

  // Start-up, message loop and shutdown; returns the process exit code.
  int run(const std::wstring& giftPath);
  // The start-up sequence; true when the host is running.
  bool createWindows();
  // The orderly end: a final save, then the windows and classes go.
  void shutdown();

  // Every message of every host window.
  LRESULT handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  // The hand-off of a second instance; 1 accepted, 0 refused.
  LRESULT receiveHandoff(LPARAM lParam);
  // The notice of WM_APP_WARN.
  void showWarning(WPARAM which);

  // Windows, metrics and placement.
  void updateMetrics();
  void requestMetricsRefresh();
  bool presentScene();
  void present();
  void presentHitWindow(HWND window, HitSurface& surface);
  bool renderCard(CardWindow& card, std::optional<POINT> position);
  void showCard(CardWindow& card, POINT anchor, HWND anchorWindow);
  void hideCard(CardWindow& card);
  // The cursor for WM_SETCURSOR over the client area of `window`.
  void setCursorFor(HWND window);

  // Frame loop and modes.
  void updateFrameTimer();
  void tick();
  void saveNow(bool silent);
  void setPaused(bool wasPaused);
  void setModal(bool on);
  void setHidden(bool on);

  // Pointer and keyboard input.
  void onWorldMouse(HWND window, UINT message, POINT point);
  void onCardMouse(CardWindow& card, UINT message, POINT point);
  void updateHold();
  void cancelPointer();
  void cancelInteraction();
  void setEditorOpen(bool open, bool restoreFocus);
  // A key-down message; true when it was dropped as a repeat or handled.
  bool onKeyDown(HWND window, WPARAM key, bool repeat);
  void runCommand(int32_t command, POINT point);

  // Tray icon, menus and dialogs.
  void addTrayIcon();
  void onTrayCallback(WPARAM wParam, LPARAM lParam);
  void showEggMenu(POINT point);
  void warn(const std::wstring& text, UINT icon);
  void renameDragon();
  std::wstring pickGiftFile(bool save);

  // Gift flows.
  void queueGiftPath(std::wstring path);
  void onGiftPathMessage();
  void onDropFiles(HDROP drop);
  void claimGift(std::wstring path);
  void giveEgg(bool recover);

  // The press in progress, as the input logic holds it.
  HWND captureWindow() const;
  bool heroPressed() const { return input.press().heroPressed; }
  POINT heroPressPoint() const {
    return POINT{input.press().heroPressPoint.x, input.press().heroPressPoint.y};
  }
  int64_t holdUntil() const { return input.press().holdUntil; }
  int32_t pressedCardItem() const { return input.press().pressedCardItem; }
  HWND focusBeforeEditor() const { return reinterpret_cast<HWND>(input.press().focusBeforeEditor); }

  // The core's answer to a query, and its "above 0 means true" reading.
  double query(int32_t code);
  bool queryTrue(int32_t code) { return query(code) > 0; }
  Modes modes() const;
  // The card whose window this is, or null.
  CardWindow* cardOf(HWND window);
  // The scene surface's top-left corner on the screen.
  POINT sceneOrigin() const;
  // One save attempt of a pause or the shutdown: silent, not through saveNow.
  void saveQuietly();
  // The two window classes and the seven windows, made and destroyed once.
  bool registerWindowClasses();
  bool createHostWindows();
  void destroyHostWindows();
  void unregisterWindowClasses();

  CoreBridge bridge;
  BridgeSaveCore saveCore{bridge};
  Win32FileSystem fileSystem;
  SaveStore saveStore;
  HINSTANCE instanceHandle = nullptr;
  HWND controllerWindow = nullptr;
  HWND sceneWindow = nullptr;
  HWND heroWindow = nullptr;
  HWND eggWindow = nullptr;
  HWND toolsWindow = nullptr;
  HICON largeIcon = nullptr;
  CardWindow profileCard;
  CardWindow guideCard;
  DibSurface sceneSurface;
  HitSurface heroSurface;
  HitSurface eggSurface;
  PixelRect workArea;
  double scale = 1.0;
  int64_t lastTickTime = 0;
  int64_t lastSaveTime = 0;
  HostFlags hostFlags;
  int32_t frameRate = 0;
  UINT taskbarCreatedMessage = 0;
  std::wstring pendingGiftPath;
  NOTIFYICONDATAW trayIconData{};
  Win32InputPort inputPort{*this};
  InputMachine input{inputPort};
};

// What the rename dialog is handed: the hero's id and the host.
struct RenameRecord {
  int32_t heroId = -1;
  AppHost* host = nullptr;
};

// The rename dialog's procedure; its creation parameter is a RenameRecord.
INT_PTR CALLBACK renameDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Empties an owning pointer to the host, destroying the host it held.
void destroyAppHost(std::unique_ptr<AppHost>& host);

// The steady clock of the frame loop, in nanoseconds.
int64_t steadyNow();

}  // namespace brisvale
