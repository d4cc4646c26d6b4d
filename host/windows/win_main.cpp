#include <windows.h>
// After windows.h, which they need.
#include <commctrl.h>
#include <objbase.h>
#include <shellapi.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/desktop/handoff.h"
#include "host/windows/app_host.h"
#include "host/windows/full_gift_path.h"

namespace brisvale {

namespace {

constexpr wchar_t kAlreadyRunning[] = L"游戏已打开。请在任务栏通知区找到小龙，关闭对话框后再试。";
// About 2 s for a first instance that is still starting.
constexpr int kFindAttempts = 80;
constexpr DWORD kFindPause = 25;
constexpr UINT kHandoffTimeout = 3000;

std::u16string_view asUtf16(const wchar_t* text) {
  return std::u16string_view(reinterpret_cast<const char16_t*>(text), wcslen(text));
}

// The gift-file argument of the command line, expanded to a full path; empty
// for any other command line.
std::wstring giftPathArgument() {
  int count = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &count);
  if (argv == nullptr) return {};
  std::vector<std::u16string_view> arguments;
  for (int i = 0; i < count; ++i) arguments.push_back(asUtf16(argv[i]));
  std::wstring path;
  if (std::optional<std::u16string_view> argument = giftArgument(arguments)) {
    path = fullGiftPath(std::wstring(argument->begin(), argument->end()));
  }
  LocalFree(argv);
  return path;
}

// Hands the path to the running instance; the exit code of this one.
int handOver(const std::wstring& path) {
  HWND running = nullptr;
  for (int attempt = 0; attempt < kFindAttempts; ++attempt) {
    running = FindWindowW(kControllerClass, kControllerTitle);
    if (running != nullptr) break;
    Sleep(kFindPause);
  }
  DWORD_PTR answer = 0;
  bool accepted = false;
  if (running != nullptr) {
    DWORD processId = 0;
    GetWindowThreadProcessId(running, &processId);
    if (processId != 0) AllowSetForegroundWindow(processId);
    COPYDATASTRUCT record{};
    record.dwData = static_cast<ULONG_PTR>(kHandoffTag);
    record.cbData = static_cast<DWORD>((path.size() + 1) * sizeof(wchar_t));
    record.lpData = const_cast<wchar_t*>(path.c_str());
    accepted = SendMessageTimeoutW(running, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&record),
                                   SMTO_BLOCK | SMTO_ABORTIFHUNG, kHandoffTimeout, &answer) != 0 &&
               answer != 0;
  }
  if (accepted) return 0;
  MessageBoxW(nullptr, kAlreadyRunning, kControllerTitle, MB_OK | MB_ICONINFORMATION);
  return 2;
}

}  // namespace
}  // namespace brisvale

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  using namespace brisvale;
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  const bool com =
      SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
  const std::wstring giftPath = giftPathArgument();
  int exitCode = 1;
  HANDLE mutex = CreateMutexW(nullptr, FALSE, kInstanceMutex);
  if (mutex != nullptr) {
    if (GetLastError() != ERROR_ALREADY_EXISTS) {
      std::unique_ptr<AppHost> host;
      try {
        host = std::make_unique<AppHost>(instance);
        exitCode = host->run(giftPath);
      } catch (...) {
        // No save from a host in an unknown state; but its windows go before
        // it does, so that no later message reaches a freed host.
        if (host) {
          host->hostFlags.shuttingDown = true;
          host->destroyHostWindows();
        }
        exitCode = 1;
      }
      destroyAppHost(host);
    } else {
      exitCode = handOver(giftPath);
    }
    CloseHandle(mutex);
  }
  if (com) CoUninitialize();
  return exitCode;
}
