// Measures a running program under Wine: the CPU time it spends per second
// and its private memory (GetProcessMemoryInfo) at the start and the end of
// a period, answering any "Brisvale" notice box meanwhile. Optionally locks
// the session of a running Brisvale first, so that it stops ticking and
// presenting.
//   frame-cost.exe CLASS TITLE SECONDS [lock]
#include <windows.h>
// After windows.h, which they need.
#include <psapi.h>
#include <wtsapi32.h>

#include <cstdio>
#include <cwchar>

#include "host/windows/box_watchdog.h"

namespace {

double seconds(const FILETIME& time) {
  return ((static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime) / 1e7;
}

bool sample(HANDLE process, double& cpu, SIZE_T& privateBytes) {
  FILETIME created{}, ended{}, kernel{}, user{};
  PROCESS_MEMORY_COUNTERS_EX memory{};
  memory.cb = sizeof memory;
  if (!GetProcessTimes(process, &created, &ended, &kernel, &user) ||
      !GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory),
                            sizeof memory)) {
    return false;
  }
  cpu = seconds(kernel) + seconds(user);
  privateBytes = memory.PrivateUsage;
  return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 4) {
    std::fwprintf(stderr, L"usage: frame-cost.exe CLASS TITLE SECONDS [lock]\n");
    return 2;
  }
  HWND window = nullptr;
  for (int attempt = 0; attempt < 600 && window == nullptr; ++attempt) {
    window = FindWindowW(argv[1], argv[2]);
    if (window == nullptr) Sleep(50);
  }
  if (window == nullptr) return 1;
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
  if (process == nullptr) return 1;
  if (argc > 4 && std::wcscmp(argv[4], L"lock") == 0) {
    SendMessageW(window, WM_WTSSESSION_CHANGE, WTS_SESSION_LOCK, 0);
  }
  brisvale::BoxWatchdog watchdog;
  Sleep(2000);  // let the start-up settle
  double cpuStart = 0, cpuEnd = 0;
  SIZE_T memoryStart = 0, memoryEnd = 0;
  if (!sample(process, cpuStart, memoryStart)) return 1;
  const DWORD period = static_cast<DWORD>(_wtoi(argv[3]));
  const ULONGLONG begin = GetTickCount64();
  Sleep(period * 1000);
  const double wall = (GetTickCount64() - begin) / 1000.0;
  if (!sample(process, cpuEnd, memoryEnd)) return 1;
  std::wprintf(L"cpu %.4f s/s, private memory %.1f MiB -> %.1f MiB over %.1f s\n",
               (cpuEnd - cpuStart) / wall, memoryStart / 1048576.0, memoryEnd / 1048576.0, wall);
  CloseHandle(process);
  return 0;
}
