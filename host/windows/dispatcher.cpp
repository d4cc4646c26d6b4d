/*
 * Routes the messages of the controller, the world's windows and the cards to the host's handlers.
 * Early checks come first: shutdown sends everything to the default, and until the host is
 * initialised only a handoff to the controller gets through. Pointer messages are then turned into
 * screen points and handled apart. The rest go through one switch, where the receiving window
 * often decides the answer. Power, session and modal state meet in hostFlags, which the frame loop
 * also reads.
 */
#include <windows.h>
#include <windowsx.h>
#include <wtsapi32.h>

#include "host/desktop/core_codes.h"
#include "host/windows/app_host.h"

namespace brisvale {

namespace {

// Bit 30 of a key message's lParam: the key was already down.
constexpr LPARAM kKeyRepeatBit = LPARAM{1} << 30;

bool isPointerMessage(UINT message) {
  switch (message) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONUP:
    case WM_MOUSELEAVE:
      return true;
    default:
      return false;
  }
}

}  // namespace

LRESULT AppHost::handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto byDefault = [&] { return DefWindowProcW(window, message, wParam, lParam); };
  if (hostFlags.shuttingDown) return byDefault();
  const bool onController = window == controllerWindow;
  // Stands before the initialised check, so a handoff that arrives during start-up still reaches
  // receiveHandoff.
  if (message == WM_COPYDATA && onController) return receiveHandoff(lParam);
  if (!hostFlags.initialised) return byDefault();
  // A number of 0 means there is no such message; without that check a WM_NULL, which is 0, would
  // add the icon again.
  if (taskbarCreatedMessage != 0 && message == taskbarCreatedMessage && onController) {
    addTrayIcon();
    return 0;
  }
  CardWindow* card = cardOf(window);
  if (isPointerMessage(message)) {
    // The macros keep the sign, which a captured pointer left of or above the window needs: a low
    // word of 0xFFF6 is -10, not 65526.
    POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ClientToScreen(window, &point);
    if (card != nullptr) {
      onCardMouse(*card, message, point);
    } else if (window == toolsWindow || window == heroWindow || window == eggWindow) {
      onWorldMouse(window, message, point);
    }
    return 0;
  }
  switch (message) {
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE && card == &profileCard && profileCard.visible()) {
        hideCard(profileCard);
      }
      return byDefault();
    case WM_CLOSE:
      // Returning 0 instead of the default keeps the window alive, since DefWindowProcW would
      // destroy it; a closed card is only hidden and can be shown again.
      if (card != nullptr) {
        hideCard(*card);
      } else if (window == toolsWindow) {
        if (queryTrue(kQueryEditing)) setEditorOpen(false, true);
      } else if (onController) {
        // The program never quits from inside its own dialogs.
        if (hostFlags.modal) {
          // Only noted here: setModal(false) posts WM_CLOSE again, and that one reaches
          // PostQuitMessage.
          hostFlags.quitRequested = true;
        } else {
          PostQuitMessage(0);
        }
      }
      return 0;
    case WM_QUERYENDSESSION:
      if (onController) {
        // Must come before the save, because saveNow passes the core's busy state to saveAllowed
        // and a hero still held makes the core busy.
        cancelInteraction();
        saveNow(true);
      }
      return TRUE;
    case WM_ERASEBKGND:
      // Nonzero tells Windows that the background is done, so nothing is painted over the window's
      // picture.
      return 1;
    case WM_ENDSESSION:
      // A wParam of 0 means the session goes on after all, and so does the program.
      if (!onController || !wParam) return byDefault();
      PostQuitMessage(0);
      return 0;
    case WM_SETTINGCHANGE:
    case WM_DISPLAYCHANGE:
    case WM_THEMECHANGED:
      if (onController) requestMetricsRefresh();
      return byDefault();
    case WM_ACTIVATEAPP:
      if (window == toolsWindow && !wParam && !hostFlags.modal && queryTrue(kQueryEditing)) {
        setEditorOpen(false, false);
      }
      return byDefault();
    case WM_CANCELMODE:
    case WM_CAPTURECHANGED:
      // WM_CAPTURECHANGED also comes when a window gives up the capture itself, so only the window
      // that the host still counts as the holder cancels.
      if (captureWindow() != nullptr && window == captureWindow()) cancelInteraction();
      return byDefault();
    case WM_SETCURSOR:
      if (LOWORD(lParam) != HTCLIENT) return byDefault();
      setCursorFor(window);
      return TRUE;
    case WM_MOUSEACTIVATE:
      // A layered window that lets the press activate it loses the capture.
      if (window == sceneWindow || window == heroWindow || window == eggWindow) {
        return MA_NOACTIVATE;
      }
      return byDefault();
    case WM_NCHITTEST:
      // Lets the mouse through to the windows of this thread that lie beneath the scene.
      if (window == sceneWindow) return HTTRANSPARENT;
      return byDefault();
    case WM_KEYDOWN:
      if (onKeyDown(window, wParam, (lParam & kKeyRepeatBit) != 0)) return 0;
      return byDefault();
    case WM_TIMER:
      if (!onController) return byDefault();
      if (wParam == kFrameTimer) {
        tick();
      } else if (wParam == kTrayTimer && !hostFlags.trayIconAdded) {
        addTrayIcon();
      }
      return 0;
    case WM_POWERBROADCAST:
      if (onController) {
        // Read before the flags change, because setPaused compares it with the state afterwards.
        // If the machine is both asleep and locked, waking clears suspended but locked still
        // pauses: true before, true after, so nothing resumes until the unlock.
        const bool wasPaused = modes().paused();
        if (wParam == PBT_APMSUSPEND) {
          hostFlags.suspended = true;
        } else if (wParam == PBT_APMRESUMESUSPEND || wParam == PBT_APMRESUMEAUTOMATIC) {
          hostFlags.suspended = false;
        }
        setPaused(wasPaused);
      }
      return TRUE;
    case WM_DROPFILES:
      onDropFiles(reinterpret_cast<HDROP>(wParam));
      return 0;
    case WM_WTSSESSION_CHANGE: {
      const bool wasPaused = modes().paused();
      if (wParam == WTS_SESSION_LOCK) {
        hostFlags.locked = true;
      } else if (wParam == WTS_SESSION_UNLOCK) {
        hostFlags.locked = false;
      }
      setPaused(wasPaused);
      return 0;
    }
    case WM_DPICHANGED:
      if (onController || window == sceneWindow || window == toolsWindow) {
        requestMetricsRefresh();
        return 0;
      }
      if (card != nullptr) {
        // A DPI that reads 0 counts as 96, as everywhere else.
        const UINT dpi = HIWORD(wParam);
        // 144 dpi gives a scale of 1.5, and 0 gives 96 / 96 = 1.
        card->cardScale = (dpi == 0 ? 96 : dpi) / 96.0;
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        if (suggested != nullptr) renderCard(*card, POINT{suggested->left, suggested->top});
        return 0;
      }
      return byDefault();
    case WM_APP_TRAY:
      if (!onController) return byDefault();
      onTrayCallback(wParam, lParam);
      return 0;
    case WM_APP_GIFT_PATH:
      onGiftPathMessage();
      return 0;
    case WM_APP_METRICS:
      // Cleared before updateMetrics runs, so that a refresh asked for meanwhile does not have its
      // flag wiped out afterwards.
      hostFlags.metricsRefreshPosted = false;
      updateMetrics();
      return 0;
    case WM_APP_WARN:
      showWarning(wParam);
      return 0;
    case WM_APP_RECOVER_GIFT:
      giveEgg(true);
      return 0;
    default:
      return byDefault();
  }
}

}  // namespace brisvale
