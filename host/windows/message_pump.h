#pragma once

#include <windows.h>

namespace brisvale {

// For tests of the running host in this process: handles what is queued now,
// without waiting for more.
inline void pumpMessages() {
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// Takes one queued message of this kind for the window; true when there was one.
inline bool takeMessage(HWND window, UINT kind) {
  MSG message{};
  return PeekMessageW(&message, window, kind, kind, PM_REMOVE) != 0;
}

}  // namespace brisvale
