#pragma once

#include <windows.h>

namespace brisvale {

// For the frame-cost tools: this process's CPU time so far and its private
// memory (GetProcessMemoryInfo).
struct ProcessSample {
  double cpuSeconds = 0;
  double privateMiB = 0;
  ULONGLONG tick = 0;  // GetTickCount64 when taken
};

ProcessSample sampleThisProcess();

// Prints "cpu X % of a core, private memory A MiB -> B MiB over S s".
void printCost(const ProcessSample& start, const ProcessSample& end);

// Runs the message loop for `milliseconds`.
void runMessageLoopFor(DWORD milliseconds);

}  // namespace brisvale
