/*
 * Measures the process by difference: a caller takes one sample, lets the message loop run for a
 * set time, takes another and prints the cost between them.
 */
#include "bench/process_sample.h"

// After windows.h, which it needs.
#include <psapi.h>

#include <cstdio>

namespace brisvale {

namespace {

// FILETIME counts units of 100 ns in two 32-bit halves, so high 1 and low 0 give 4294967296 / 1e7,
// about 429.5 s.
double seconds(const FILETIME& time) {
  return ((static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime) / 1e7;
}

// A timer repeats until killed, and a second firing could end a later loop early.
void CALLBACK quitLoop(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  PostQuitMessage(0);
}

}  // namespace

ProcessSample sampleThisProcess() {
  ProcessSample sample;
  FILETIME created{}, ended{}, kernel{}, user{};
  if (GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user)) {
    sample.cpuSeconds = seconds(kernel) + seconds(user);
  }
  PROCESS_MEMORY_COUNTERS_EX memory{};
  memory.cb = sizeof memory;
  if (GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory),
                           sizeof memory)) {
    // Wine leaves PrivateUsage 0; its page-file usage is the same figure.
    const SIZE_T bytes = memory.PrivateUsage != 0 ? memory.PrivateUsage : memory.PagefileUsage;
    sample.privateMiB = bytes / 1048576.0;
  }
  sample.tick = GetTickCount64();
  return sample;
}

void printCost(const ProcessSample& start, const ProcessSample& end) {
  const double wall = (end.tick - start.tick) / 1000.0;
  // CPU time sums all threads: 0.5 s over 10 s prints 5 %, and several busy threads can pass 100
  // %.
  std::printf("cpu %.2f %% of a core, private memory %.1f MiB -> %.1f MiB over %.1f s\n",
              100 * (end.cpuSeconds - start.cpuSeconds) / wall, start.privateMiB, end.privateMiB,
              wall);
  std::fflush(stdout);
}

void runMessageLoopFor(DWORD milliseconds) {
  SetTimer(nullptr, 0, milliseconds, quitLoop);
  MSG message{};
  // Stops on WM_QUIT (0) and on an error (-1).
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace brisvale
