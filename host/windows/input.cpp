/*
 * Translates window handles, messages and points into the roles, kinds and pixel points the input
 * logic works with, and forwards them. The press state lives in that logic, so no handler here
 * keeps any.
 */
#include <windows.h>

#include "host/windows/app_host.h"

// Pointer and keyboard input: window messages handed to the input logic.

namespace brisvale {

// Takes a screen point; messages that pointerMessageOf does not map are dropped.
void AppHost::onWorldMouse(HWND window, UINT message, POINT point) {
  if (const auto kind = pointerMessageOf(message)) {
    input.onWorldMouse(inputPort.roleOf(window), *kind, PixelPoint{point.x, point.y});
  }
}

void AppHost::onCardMouse(CardWindow& card, UINT message, POINT point) {
  if (const auto kind = pointerMessageOf(message)) {
    input.onCardMouse(card.kind, *kind, PixelPoint{point.x, point.y});
  }
}

void AppHost::updateHold() { input.updateHold(); }

void AppHost::cancelPointer() { input.cancelPointer(); }

void AppHost::cancelInteraction() { input.cancelInteraction(); }

void AppHost::setEditorOpen(bool open, bool restoreFocus) {
  input.setEditorOpen(open, restoreFocus);
}

bool AppHost::onKeyDown(HWND window, WPARAM key, bool repeat) {
  return input.onKeyMessage(inputPort.roleOf(window), static_cast<int32_t>(key), repeat);
}

void AppHost::runCommand(int32_t command, POINT point) {
  input.runCommand(command, PixelPoint{point.x, point.y});
}

// Answers from the recorded press rather than from GetCapture, turning the stored role back into a
// handle.
HWND AppHost::captureWindow() const { return inputPort.windowOf(input.press().captureWindow); }

}  // namespace brisvale
