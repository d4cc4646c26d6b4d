// The walking adult hero's vector figure, the costliest vector drawing of a
// frame: through the canvas renderer into a hero-sized surface, and through
// the recording host alone (the rig's own cost plus the call log).
#include <benchmark/benchmark.h>

#include "core/art/draw_figure.h"
#include "core/testing/recording_host.h"
#include "host/canvas/core_bridge.h"
#include "host/canvas/frame_renderer.h"
#include "host/canvas/heap_surface.h"

namespace brisvale {
namespace {

FaunaArt::Figure walkingHero(CGContext& ctx, double clock) {
  return FaunaArt::Figure{.ctx = ctx,
                          .species = Species::dragon,
                          .pose = Pose::walk,
                          .clock = clock,
                          .phase = clock * 9,
                          .wing = 1,
                          .palette = FaunaArt::speciesPalette(Species::dragon)};
}

void BM_Figure_Canvas(benchmark::State& state) {
  HeapSurface surface(200, 170);
  HostEnv host;
  FrameRenderer renderer(surface, 1, nullptr);
  host.renderer = &renderer;
  CGContext ctx(host, 200, 170);
  double clock = 0;
  for (auto _ : state) {
    ctx.saveGState();
    ctx.translateBy(100, 36);
    FaunaArt::drawFigure(walkingHero(ctx, clock));
    ctx.restoreGState();
    clock += 1.0 / 40;
  }
  host.renderer = nullptr;
  benchmark::DoNotOptimize(surface.pixels());
}
BENCHMARK(BM_Figure_Canvas)->Unit(benchmark::kMicrosecond);

void BM_Figure_Recording(benchmark::State& state) {
  RecordingHost host;
  CGContext ctx(host, 200, 170);
  double clock = 0;
  for (auto _ : state) {
    host.calls.clear();
    FaunaArt::drawFigure(walkingHero(ctx, clock));
    benchmark::DoNotOptimize(host.calls.data());
    clock += 1.0 / 40;
  }
}
BENCHMARK(BM_Figure_Recording)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brisvale

BENCHMARK_MAIN();
