#pragma once

#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace brisvale {

// For tests: answers every message box titled "Brisvale" of any process on
// the desktop, so that no test can hang on one, and keeps the text of each
// box it saw, once per box: two boxes with the same text count twice.
class BoxWatchdog {
 public:
  BoxWatchdog();
  ~BoxWatchdog();
  BoxWatchdog(const BoxWatchdog&) = delete;
  BoxWatchdog& operator=(const BoxWatchdog&) = delete;

  // The texts of the boxes answered so far.
  std::vector<std::wstring> texts();
  // Waits up to `milliseconds` for a box whose text contains `part`.
  bool waitForText(const std::wstring& part, DWORD milliseconds);
  // Leaves boxes whose text contains `part` open until release(); their text
  // is still recorded.
  void hold(const std::wstring& part);
  void release();

 private:
  void watch();

  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::vector<std::wstring> texts_;
  std::vector<HWND> lastBoxes_;  // the boxes up at the previous look, already recorded
  std::wstring held_;
  std::thread thread_;
};

}  // namespace brisvale
