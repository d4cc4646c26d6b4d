#include "host/windows/box_watchdog.h"

#include <algorithm>
#include <chrono>

namespace brisvale {

namespace {

// The static control that holds a message box's text.
constexpr int kBoxTextControl = 0xFFFF;

BOOL CALLBACK collectBox(HWND window, LPARAM found) {
  wchar_t title[64] = {};
  wchar_t windowClass[16] = {};
  // Never a message: a hung window of this process would stall the watchdog.
  InternalGetWindowText(window, title, 64);
  GetClassNameW(window, windowClass, 16);
  if (IsWindowVisible(window) && std::wstring(title) == L"Brisvale" &&
      std::wstring(windowClass) == L"#32770") {
    reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
  }
  return TRUE;
}

}  // namespace

BoxWatchdog::BoxWatchdog() : thread_([this] { watch(); }) {}

BoxWatchdog::~BoxWatchdog() {
  stop_ = true;
  thread_.join();
}

std::vector<std::wstring> BoxWatchdog::texts() {
  std::lock_guard<std::mutex> lock(mutex_);
  return texts_;
}

bool BoxWatchdog::waitForText(const std::wstring& part, DWORD milliseconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  do {
    for (const std::wstring& text : texts()) {
      if (text.find(part) != std::wstring::npos) return true;
    }
    Sleep(50);
  } while (std::chrono::steady_clock::now() < end);
  return false;
}

void BoxWatchdog::hold(const std::wstring& part) {
  std::lock_guard<std::mutex> lock(mutex_);
  held_ = part;
}

void BoxWatchdog::release() {
  std::lock_guard<std::mutex> lock(mutex_);
  held_.clear();
}

void BoxWatchdog::watch() {
  while (!stop_) {
    std::vector<HWND> boxes;
    EnumWindows(collectBox, reinterpret_cast<LPARAM>(&boxes));
    for (HWND box : boxes) {
      wchar_t text[1024] = {};
      GetDlgItemTextW(box, kBoxTextControl, text, 1024);
      {
        std::lock_guard<std::mutex> lock(mutex_);
        // A box stays up for a moment after it was answered.
        const bool seen = std::find(lastBoxes_.begin(), lastBoxes_.end(), box) != lastBoxes_.end();
        if (!seen) texts_.push_back(text);
        if (!held_.empty() && std::wstring(text).find(held_) != std::wstring::npos) continue;
      }
      // Any box: OK, Yes or No; the first button that exists ends it.
      for (int button : {IDOK, IDNO, IDCANCEL, IDYES}) {
        if (GetDlgItem(box, button) != nullptr) {
          PostMessageW(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                       reinterpret_cast<LPARAM>(GetDlgItem(box, button)));
          break;
        }
      }
    }
    lastBoxes_ = boxes;
    Sleep(boxes.empty() ? 50 : 300);
  }
}

}  // namespace brisvale
