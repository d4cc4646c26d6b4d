// Runs the real host in this process for a while and reports what it cost:
// CPU time per second and private memory, every ten seconds and over the
// whole run, and what it showed on average (the scene strip's height, the
// frame rate, and how often the hit windows and the profile card were up) so
// that present-floor.exe can present the same. With "hidden" the grassland
// is hidden first (and the profile card closed), with "paused" the session is
// locked: then nothing ticks or presents.
//   host-cost.exe SECONDS [hidden|paused]
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench/process_sample.h"
#include "host/canvas/render_view.h"
#include "host/windows/app_host.h"

namespace {

brisvale::AppHost* gHost = nullptr;

struct Shown {
  double samples = 0, height = 0, rate = 0, hero = 0, egg = 0, card = 0;
} gShown;

void CALLBACK sampleShown(HWND, UINT, UINT_PTR, DWORD) {
  if (gHost == nullptr) return;
  gShown.samples += 1;
  gShown.height += gHost->sceneSurface.height();
  gShown.rate += gHost->frameRate;
  gShown.hero += IsWindowVisible(gHost->heroWindow) ? 1 : 0;
  gShown.egg += IsWindowVisible(gHost->eggWindow) ? 1 : 0;
  gShown.card += gHost->profileCard.visible() ? 1 : 0;
}

double millisecondsSince(LARGE_INTEGER start) {
  LARGE_INTEGER now{}, frequency{};
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  return 1000.0 * (now.QuadPart - start.QuadPart) / frequency.QuadPart;
}

// Times each part of a frame on its own, `frames` times over, as the frame
// loop does it: the core's tick, drawing the scene, presenting the strip and
// presenting the hit windows.
void printFrameSplit(brisvale::AppHost& host, int frames) {
  using namespace brisvale;
  double tick = 0, draw = 0, strip = 0, hits = 0;
  for (int i = 0; i < frames; ++i) {
    LARGE_INTEGER start{};
    QueryPerformanceCounter(&start);
    host.bridge.core().tick(1.0 / 40);
    tick += millisecondsSince(start);
    QueryPerformanceCounter(&start);
    host.sceneSurface.fill(0);
    renderView(host.bridge, host.sceneSurface, host.scale, 0, 0, &host.heroSurface,
               &host.eggSurface);
    draw += millisecondsSince(start);
    const POINT origin = host.sceneOrigin();
    QueryPerformanceCounter(&start);
    host.sceneSurface.present(host.sceneWindow, origin.x, origin.y);
    strip += millisecondsSince(start);
    QueryPerformanceCounter(&start);
    host.presentHitWindow(host.heroWindow, host.heroSurface);
    host.presentHitWindow(host.eggWindow, host.eggSurface);
    hits += millisecondsSince(start);
  }
  std::printf("one frame, ms: tick %.3f, clear and draw %.3f, present strip %.3f, "
              "present hit windows %.3f\n",
              tick / frames, draw / frames, strip / frames, hits / frames);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace brisvale;
  if (argc < 2) return 2;
  const DWORD seconds = static_cast<DWORD>(std::atoi(argv[1]));
  AppHost host(GetModuleHandleW(nullptr));
  if (!host.createWindows()) return 1;
  // A failed autosave would open a box, which stops the frame timer.
  host.hostFlags.saveFailureReported = true;
  if (argc > 2 && std::strcmp(argv[2], "hidden") == 0) {
    host.hideCard(host.profileCard);
    host.setHidden(true);
  } else if (argc > 2 && std::strcmp(argv[2], "paused") == 0) {
    SendMessageW(host.controllerWindow, WM_WTSSESSION_CHANGE, WTS_SESSION_LOCK, 0);
  }
  runMessageLoopFor(2000);  // let the start settle
  gHost = &host;
  // Hidden or paused the host shows nothing, and the sampler's own wake-ups
  // would be most of what is measured.
  const bool showing = argc <= 2;
  const UINT_PTR sampler = showing ? SetTimer(nullptr, 0, 100, sampleShown) : 0;
  const ProcessSample start = sampleThisProcess();
  ProcessSample last = start;
  for (DWORD done = 0; done < seconds;) {
    const DWORD step = seconds - done < 10 ? seconds - done : 10;
    runMessageLoopFor(step * 1000);
    done += step;
    const ProcessSample now = sampleThisProcess();
    if (done < seconds) printCost(last, now);
    last = now;
  }
  if (sampler != 0) KillTimer(nullptr, sampler);
  gHost = nullptr;
  printCost(start, last);
  if (gShown.samples > 0) {
    const double n = gShown.samples;
    std::printf("shown: scene %d x %.0f at %.1f fps; hero window %.0f %%, egg window %.0f %%, "
                "profile card %.0f %% of the time\n",
                host.sceneSurface.width(), gShown.height / n, gShown.rate / n,
                100 * gShown.hero / n, 100 * gShown.egg / n, 100 * gShown.card / n);
  }
  if (host.frameRate > 0) printFrameSplit(host, 200);
  host.shutdown();
  return 0;
}
