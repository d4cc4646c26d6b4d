#pragma once

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace brisvale {

// For tests: what a test sees of the program from outside it, the windows it
// shows and the files it writes. Polled, since a fixed sleep would be either
// slow or flaky.

// The first visible window of this class and title within the time; null when none came.
inline HWND waitForWindow(const wchar_t* windowClass, const wchar_t* title, DWORD milliseconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  do {
    HWND found = FindWindowW(windowClass, title);
    if (found != nullptr && IsWindowVisible(found)) return found;
    Sleep(20);
  } while (std::chrono::steady_clock::now() < end);
  return nullptr;
}

// The file's bytes as they are on disk now; nothing when it cannot be read.
inline std::optional<std::string> fileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace brisvale
