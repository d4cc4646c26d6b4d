// The editor overlay of one frame on a 1920 x 1040 world with a full-width
// grass sketch held, whose tile preview is painted afresh every frame.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "core/controller/editor.h"
#include "core/controller/editor_overlay.h"
#include "core/controller/palette.h"
#include "core/draw/context.h"
#include "host/canvas/core_bridge.h"
#include "host/canvas/frame_renderer.h"
#include "host/canvas/heap_surface.h"

namespace brisvale {
namespace {

constexpr double width = 1920;
constexpr double height = 1040;

struct Held {
  World world = World::init(width, height, 5);
  Editor editor{world};

  Held() {
    editor.begin(0, 300);
    editor.move(width, 300);
    if (!editor.sketch || !editor.sketch->valid) std::abort();
  }
};

// Through the canvas renderer, as a frame is drawn.
void BM_EditorOverlay(benchmark::State& state) {
  Held held;
  HeapSurface surface(static_cast<int32_t>(width), static_cast<int32_t>(height));
  HostEnv host;
  for (auto _ : state) {
    FrameRenderer renderer(surface, 1, nullptr);
    host.renderer = &renderer;
    CGContext context(host, width, height);
    drawEditorOverlay(context, Palette::init(held.editor, {700, 500}));
    host.renderer = nullptr;
  }
  benchmark::DoNotOptimize(surface.pixels());
}
BENCHMARK(BM_EditorOverlay)->Unit(benchmark::kMillisecond);

// The core's share alone: the host draws nothing.
void BM_EditorOverlayCore(benchmark::State& state) {
  Held held;
  HostEnv host;
  for (auto _ : state) {
    CGContext context(host, width, height);
    drawEditorOverlay(context, Palette::init(held.editor, {700, 500}));
  }
}
BENCHMARK(BM_EditorOverlayCore)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brisvale

BENCHMARK_MAIN();
