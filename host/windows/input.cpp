#include <windows.h>

#include "host/desktop/core_codes.h"
#include "host/windows/app_host.h"

// Pointer and keyboard input. Until the input handling is built, nothing here
// starts a press, so ending one and closing the editor are all that runs.

namespace brisvale {

void AppHost::onWorldMouse(HWND, UINT, POINT) {}

void AppHost::onCardMouse(CardWindow&, UINT, POINT) {}

void AppHost::updateHold() { cancelPointer(); }

void AppHost::cancelPointer() {
  HWND held = captureWindow;
  heroPressed = false;
  captureWindow = nullptr;
  pressedCardItem = 0;
  pressedDragonId = -1;
  callEvent(bridge, kEventHoldProgress, 0, 0);
  if (held != nullptr && GetCapture() == held) ReleaseCapture();
}

void AppHost::cancelInteraction() {
  holdUntil = 0;
  cancelPointer();
  callEvent(bridge, kEventCancel, 0, 0);
}

void AppHost::setEditorOpen(bool open, bool restoreFocus) {
  if (open) return;
  cancelInteraction();
  callEvent(bridge, kEventEditor, 0, 0);
  present();
  if (restoreFocus && focusBeforeEditor != nullptr && IsWindow(focusBeforeEditor)) {
    SetForegroundWindow(focusBeforeEditor);
  }
  focusBeforeEditor = nullptr;
}

bool AppHost::onKeyDown(HWND, WPARAM) { return false; }

void AppHost::runCommand(int32_t, POINT) {}

}  // namespace brisvale
