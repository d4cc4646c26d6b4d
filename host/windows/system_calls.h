#pragma once

#include <windows.h>

namespace brisvale {

// Newer system calls, looked up at run time so that an older system (or Wine
// answering with an error) takes the fallback instead of failing the start.

// The window's DPI; the screen's when the call is missing; 0 when unknown.
UINT dpiForWindow(HWND window);

}  // namespace brisvale
