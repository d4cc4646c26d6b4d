/*
 * Starts, runs and ends the host around a Windows message loop. run() calls createWindows(), which
 * makes the windows, loads the save and presents the scene, then dispatches messages until the
 * loop ends and calls shutdown(). Both ways out of run() go through shutdown(), so it has to cope
 * with a start that stopped halfway, and hostFlags tells it which steps need undoing. A second
 * instance's hand-off and the warnings are handled as messages while the loop runs.
 */
#include "host/windows/app_host.h"

#include <wtsapi32.h>

#include "host/canvas/system_services.h"
#include "host/desktop/core_codes.h"
#include "host/desktop/frame_pacing.h"
#include "host/desktop/handoff.h"
#include "host/windows/full_gift_path.h"
#include "host/windows/resource_ids.h"

namespace brisvale {

namespace {

constexpr wchar_t kStartFailure[] = L"无法创建透明桌面窗口。请确认桌面可用，关闭游戏后重试。";
constexpr wchar_t kPresentFailure[] = L"无法更新桌面画面。请检查当前显示设置或重新启动游戏。";
constexpr wchar_t kReadOnlyNotice[] =
    L"无法读取存档，或存档已被其他程序改动。本次以只读模式运行，不会覆盖原文件。\n\n"
    L"请检查 %LOCALAPPDATA%\\Brisvale\\Gorsel.json。";
constexpr wchar_t kSaveFailure[] =
    L"未能保存进度。请检查可用空间和存档目录写入权限，游戏稍后会再试。";

}  // namespace

int64_t steadyNow() { return system::steadyClockNanos(); }

// saveStore is handed saveCore and fileSystem, which the class declares before it and which are
// therefore constructed first; keep that order.
AppHost::AppHost(HINSTANCE instance)
    : saveStore(saveCore, fileSystem, saveFolderPath()), instanceHandle(instance) {
  profileCard.kind = CardKind::profile;
  guideCard.kind = CardKind::guide;
}

// The surfaces release their DIBs and the bridge its core on the way out; the
// windows are gone already.
AppHost::~AppHost() = default;

void destroyAppHost(std::unique_ptr<AppHost>& host) { host.reset(); }

double AppHost::query(int32_t code) { return bridge.core().query(code); }

Modes AppHost::modes() const {
  return {hostFlags.hidden, hostFlags.suspended, hostFlags.locked, hostFlags.modal};
}

int AppHost::run(const std::wstring& giftPath) {
  if (!createWindows()) {
    shutdown();
    MessageBoxW(nullptr, kStartFailure, kControllerTitle, MB_OK | MB_ICONERROR);
    return 1;
  }
  if (!giftPath.empty()) queueGiftPath(giftPath);
  MSG message{};
  BOOL got = 0;
  while ((got = GetMessageW(&message, nullptr, 0, 0)) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  shutdown();
  // GetMessageW gives 0 for WM_QUIT, whose wParam is the exit code, and -1 on an error, which
  // exits with 1.
  return got == 0 ? static_cast<int>(message.wParam) : 1;
}

bool AppHost::createWindows() {
  largeIcon = static_cast<HICON>(LoadImageW(instanceHandle, MAKEINTRESOURCEW(kIconResource),
                                            IMAGE_ICON, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
  if (!registerWindowClasses()) return false;
  if (!createHostWindows()) return false;
  DragAcceptFiles(profileCard.window, TRUE);
  DragAcceptFiles(guideCard.window, TRUE);
  updateMetrics();
  // The work area is passed divided by the scale: 1920 pixels at scale 1.5 become 1280.
  if (!saveStore.load(workArea.width() / scale, workArea.height() / scale, 0)) return false;
  if (!presentScene()) return false;
  // Set only once the save is loaded and the scene presented, so the shutdown after a failed start
  // saves nothing.
  hostFlags.initialised = true;
  taskbarCreatedMessage = RegisterWindowMessageW(L"TaskbarCreated");
  hostFlags.sessionNotifications =
      WTSRegisterSessionNotification(controllerWindow, NOTIFY_FOR_THIS_SESSION) != FALSE;
  addTrayIcon();
  if (!hostFlags.trayIconAdded) {
    showCard(profileCard, POINT{workArea.right, workArea.bottom}, nullptr);
  }
  lastTickTime = steadyNow();
  lastSaveTime = steadyNow();
  updateFrameTimer();
  // The notices are posted, not shown here, so they wait for run()'s message loop and do not hold
  // up the start.
  switch (startupNotice(saveStore.readOnly(), query(kQueryPendingGift))) {
    case StartupNotice::readOnly:
      PostMessageW(controllerWindow, WM_APP_WARN, kWarnSave, 0);
      break;
    case StartupNotice::recoverGift:
      PostMessageW(controllerWindow, WM_APP_RECOVER_GIFT, 0, 0);
      break;
    case StartupNotice::none:
      break;
  }
  return true;
}

void AppHost::saveQuietly() {
  if (!saveAllowed(saveStore.readOnly(), queryTrue(kQueryBusy))) return;
  // Stamped before the attempt, so a failed save moves the time too.
  lastSaveTime = steadyNow();
  saveFailureNotice(saveStore.save(), true, hostFlags.saveFailureReported);
}

void AppHost::shutdown() {
  hostFlags.shuttingDown = true;
  if (hostFlags.initialised) {
    cancelInteraction();
    saveQuietly();
  }
  if (hostFlags.sessionNotifications) WTSUnRegisterSessionNotification(controllerWindow);
  if (hostFlags.trayIconAdded) {
    Shell_NotifyIconW(NIM_DELETE, &trayIconData);
    hostFlags.trayIconAdded = false;
  }
  if (controllerWindow != nullptr) {
    KillTimer(controllerWindow, kFrameTimer);
    KillTimer(controllerWindow, kTrayTimer);
  }
  // The steps above use the controller window's handle, so the windows go after them; the classes
  // go last because a class with open windows cannot be unregistered.
  destroyHostWindows();
  unregisterWindowClasses();
}

LRESULT AppHost::receiveHandoff(LPARAM lParam) {
  const auto* copy = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
  std::optional<HandoffRecord> record;
  if (copy != nullptr) record = HandoffRecord{copy->dwData, copy->cbData, copy->lpData};
  HandoffVerdict verdict =
      readHandoff(hostFlags.modal, !pendingGiftPath.empty(), record ? &*record : nullptr);
  if (verdict.refusal != HandoffRefusal::accepted) return 0;
  // The sender's path is expanded and checked again here, as the command line is.
  std::wstring path;
  // An accepted hand-off may carry no path: an empty string is then queued and the answer is still
  // 1. A path that fullGiftPath turns into nothing is answered with 0.
  if (!verdict.path.empty()) {
    path = fullGiftPath(std::wstring(verdict.path.begin(), verdict.path.end()));
    if (path.empty()) return 0;
  }
  queueGiftPath(std::move(path));
  return 1;
}

void AppHost::showWarning(WPARAM which) {
  if (which == kWarnPresent) {
    if (queryTrue(kQueryEditing)) setEditorOpen(false, true);
    warn(kPresentFailure, MB_ICONWARNING);
    return;
  }
  // The text follows the store's state when the message is handled, not when it was posted.
  warn(saveStore.readOnly() ? kReadOnlyNotice : kSaveFailure, MB_ICONWARNING);
}

}  // namespace brisvale
