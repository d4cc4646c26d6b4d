// The walking adult hero's vector figure, the costliest vector drawing of a
// frame: through the canvas renderer into a hero-sized surface, and through
// the recording host alone (the rig's own cost plus the call log). Also a
// transformation frame at its middle, where up to four offscreen layers open,
// and the adult dragon carrying its egg in flight.
#include <benchmark/benchmark.h>

#include "core/art/brood_poses.h"
#include "core/art/draw_figure.h"
#include "core/art/morph_art.h"
#include "core/testing/recording_host.h"
#include "host/canvas/core_bridge.h"
#include "host/canvas/frame_renderer.h"
#include "host/canvas/heap_surface.h"

namespace brisvale {
namespace {

// The walk and the carry both start from this figure. The phase runs at nine times the clock, so a
// pass that moves the clock by 1/40 moves the phase by 0.225.
FaunaArt::Figure walkingHero(CGContext& ctx, double clock) {
  return FaunaArt::Figure{.ctx = ctx,
                          .species = Species::dragon,
                          .pose = Pose::walk,
                          .clock = clock,
                          .phase = clock * 9,
                          .wing = 1,
                          .palette = FaunaArt::speciesPalette(Species::dragon)};
}

void drawWalking(CGContext& ctx, double clock) { FaunaArt::drawFigure(walkingHero(ctx, clock)); }

// Progress stays at 0.5 whatever the clock says, so every pass measures the middle of the change
// from rabbit to dragon, not an average over its whole length.
void drawMorphFrame(CGContext& ctx, double clock) {
  FaunaArt::drawMorph(
      FaunaArt::MorphFrame{.figure = {.ctx = ctx,
                                      .species = Species::dragon,
                                      .clock = clock,
                                      .wing = 1,
                                      .palette = FaunaArt::speciesPalette(Species::dragon)},
                           .from = Species::rabbit,
                           .progress = 0.5});
}

// Only the pose and mood are replaced, so the phase, wing and palette of the walking figure carry
// over.
void drawCarry(CGContext& ctx, double clock) {
  FaunaArt::Figure figure = walkingHero(ctx, clock);
  figure.pose = Pose::fly;
  figure.mood = 2;
  FaunaArt::drawBroodAct(clock, BroodAct::carry, figure);
}

// The drawing is a template argument, so one body serves three benchmarks with equal setup.
// Surface, renderer and context are made once, outside the timing, and each pass paints over the
// last without clearing.
template <void (*Draw)(CGContext&, double)>
void BM_Figure_Canvas_Of(benchmark::State& state) {
  HeapSurface surface(200, 170);
  HostEnv host;
  FrameRenderer renderer(surface, 1, nullptr);
  // Must be set before the first pass: with no renderer the host draws nothing.
  host.renderer = &renderer;
  CGContext ctx(host, 200, 170);
  double clock = 0;
  for (auto _ : state) {
    // The save and restore undo the translation on each pass. Otherwise it would add up, and by
    // the third pass the origin would be at x = 300, outside the 200-wide surface.
    ctx.saveGState();
    ctx.translateBy(100, 36);
    ctx.setRoundCap();
    ctx.setRoundJoin();
    Draw(ctx, clock);
    ctx.restoreGState();
    clock += 1.0 / 40;
  }
  // The host is declared before the renderer and so outlives it; clearing the pointer keeps it
  // from dangling.
  host.renderer = nullptr;
  benchmark::DoNotOptimize(surface.pixels());
}
BENCHMARK(BM_Figure_Canvas_Of<drawWalking>)
    ->Name("BM_Figure_Canvas")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Figure_Canvas_Of<drawMorphFrame>)
    ->Name("BM_Figure_Morph_Canvas")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Figure_Canvas_Of<drawCarry>)
    ->Name("BM_Figure_Carry_Canvas")
    ->Unit(benchmark::kMicrosecond);

template <void (*Draw)(CGContext&, double)>
void BM_Figure_Recording_Of(benchmark::State& state) {
  RecordingHost host;
  CGContext ctx(host, 200, 170);
  double clock = 0;
  for (auto _ : state) {
    // Emptied on each pass, so the log holds one frame's calls and does not grow with the
    // iteration count.
    host.calls.clear();
    Draw(ctx, clock);
    benchmark::DoNotOptimize(host.calls.data());
    clock += 1.0 / 40;
  }
}
BENCHMARK(BM_Figure_Recording_Of<drawWalking>)
    ->Name("BM_Figure_Recording")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Figure_Recording_Of<drawMorphFrame>)
    ->Name("BM_Figure_Morph_Recording")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Figure_Recording_Of<drawCarry>)
    ->Name("BM_Figure_Carry_Recording")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brisvale

BENCHMARK_MAIN();
