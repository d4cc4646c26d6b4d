// Runs the real host in this process for a while and reports what it cost:
// CPU time per second and private memory at the start and the end. With
// "hidden" the grassland is hidden first (and the profile card closed), with
// "paused" the session is locked: then nothing ticks or presents.
//   host-cost.exe SECONDS [hidden|paused]
#include <windows.h>

#include <cstdlib>
#include <cstring>

#include "host/windows/app_host.h"
#include "host/windows/process_sample.h"

int main(int argc, char** argv) {
  using namespace brisvale;
  if (argc < 2) return 2;
  const DWORD seconds = static_cast<DWORD>(std::atoi(argv[1]));
  AppHost host(GetModuleHandleW(nullptr));
  if (!host.createWindows()) return 1;
  // While the core writes no save text every autosave fails; the notice
  // counts as shown so that no box stops the frame timer during the run.
  host.hostFlags.saveFailureReported = true;
  if (argc > 2 && std::strcmp(argv[2], "hidden") == 0) {
    host.hideCard(host.profileCard);
    host.setHidden(true);
  } else if (argc > 2 && std::strcmp(argv[2], "paused") == 0) {
    SendMessageW(host.controllerWindow, WM_WTSSESSION_CHANGE, WTS_SESSION_LOCK, 0);
  }
  runMessageLoopFor(2000);  // let the start settle
  const ProcessSample start = sampleThisProcess();
  runMessageLoopFor(seconds * 1000);
  printCost(start, sampleThisProcess());
  host.shutdown();
  return 0;
}
