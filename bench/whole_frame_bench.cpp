// One whole frame as the host runs it, beside the floor it is judged against:
// one premultiplied OVER composite of the same strip.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/controller/core_instance.h"
#include "core/controller/gorsel.h"
#include "core/controller/host.h"
#include "core/support/checked.h"
#include "core/world/world.h"
#include "core/world/world_fixture.h"
#include "host/canvas/core_bridge.h"
#include "host/canvas/frame_renderer.h"
#include "host/canvas/heap_surface.h"
#include "host/canvas/render_view.h"
#include "host/canvas/scaled_image_cache.h"

namespace brisvale {
namespace {

constexpr double kTick = 1.0 / 40;
constexpr int32_t kWidth = 1920;

// A seeded world run for a minute, then given what a lived-in strip holds: a
// raised grass ledge, a wide rock ledge with a complete nest, wool and the
// egg, a falling and a fading stone, beside the hero dragon.
void stageWorld(CoreInstance& core) {
  require(core.start(kWidth, 1040, 11) == 1, "the bench world did not start");
  for (int i = 0; i < 60 * 40; ++i) core.tick(kTick);
  World& w = core.controller()->w;
  addLedge(w, 180, 420, 70, false);
  const Ledge& rock = addLedge(w, 1300, 1560, 96, true);
  Brood& brood = w.broodOrNew();
  brood.nest = Nest::init(rock);
  brood.nest->pieces = 4;
  brood.nest->wool = 7;
  auto egg = std::make_shared<Egg>();
  egg->x = brood.nest->x;
  egg->y = brood.nest->y;
  egg->place = Egg::Place::nest;
  brood.egg = egg;
  addStone(w, 760, 200, 30);
  Stone& landed = addStone(w, 1100, groundY + 20, 20);
  landed.fade = 2.5;
}

struct Frame {
  CoreBridge bridge;
  HeapSurface strip;
  HeapSurface heroMask;

  Frame() {
    stageWorld(bridge.core());
    const int32_t h = toInt32(bridge.core().query(3));
    require(strip.resize(kWidth, h), "strip size");
  }
  int32_t height() const { return strip.height(); }

  void run() {
    bridge.core().tick(kTick);
    strip.fill(0);
    renderView(bridge, strip, 1, 0, 0, &heroMask, nullptr);
  }
};

// One OVER composite of a full strip onto another through Cairo.
struct Composite {
  HeapSurface source;
  HeapSurface target;
  cairo_surface_t* from = nullptr;
  cairo_surface_t* to = nullptr;

  Composite(const HeapSurface& picture, int32_t height)
      : source(kWidth, height), target(kWidth, height) {
    std::copy_n(picture.pixels(), static_cast<size_t>(kWidth) * height, source.pixels());
    target.fill(0xFF3A6EA5u);
    from = surfaceOver(source);
    to = surfaceOver(target);
  }
  ~Composite() {
    cairo_surface_destroy(from);
    cairo_surface_destroy(to);
  }
  static cairo_surface_t* surfaceOver(HeapSurface& s) {
    return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(s.pixels()),
                                               CAIRO_FORMAT_ARGB32, s.width(), s.height(),
                                               s.width() * 4);
  }
  void run() {
    cairo_t* cr = cairo_create(to);
    cairo_set_source_surface(cr, from, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(to);
  }
};

template <typename F>
double seconds(F&& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// The frame's iterations are timed one by one; the composite is timed as
// often in between, so both medians come from the same stretch of the run.
void BM_WholeFrame(benchmark::State& state) {
  Frame frame;
  frame.run();
  Composite composite(frame.strip, frame.height());
  std::vector<double> frames, composites;
  for (auto _ : state) {
    frames.push_back(seconds([&] { frame.run(); }));
    state.PauseTiming();
    composites.push_back(seconds([&] { composite.run(); }));
    state.ResumeTiming();
  }
  const double f = median(frames), c = median(composites);
  state.counters["H"] = frame.height();
  state.counters["frame_ms"] = f * 1e3;
  state.counters["composite_ms"] = c * 1e3;
  state.counters["ratio"] = c > 0 ? f / c : 0;
}
// A fixed count: every run covers the same ten seconds of game time.
BENCHMARK(BM_WholeFrame)->Iterations(400)->Unit(benchmark::kMillisecond);

// Where a frame's time goes: the same frame through a host that times every
// call by kind. The core's share is what render takes beyond its calls.
class TimingHost final : public Host {
 public:
  enum Kind { pathKind, fillKind, strokeKind, layerKind, gradientKind, imageKind, textKind, kinds };
  static constexpr const char* names[kinds] = {"path_ms",     "fill_ms",  "stroke_ms", "layer_ms",
                                               "gradient_ms", "image_ms", "text_ms"};
  FrameRenderer* renderer = nullptr;
  double spent[kinds] = {};
  int64_t calls[kinds] = {};

  void drawOp(int32_t code, double a, double b, double c, double d, double e, double f) override {
    const Kind kind = code == 19 || code == 21   ? fillKind
                      : code == 20               ? strokeKind
                      : code == 23 || code == 24 ? layerKind
                                                 : pathKind;
    add(kind, [&] { renderer->drawOp(code, a, b, c, d, e, f); });
  }
  double gradient(std::span<const double> stops, int32_t count, double x0, double y0, double x1,
                  double y1, double radius) override {
    double out = 0;
    add(gradientKind, [&] { out = renderer->fillGradient(stops, count, x0, y0, x1, y1, radius); });
    return out;
  }
  void image(std::span<const uint8_t> pixels, int32_t width, int32_t height, bool rgba, double x,
             double y, double w, double h) override {
    add(imageKind, [&] { renderer->drawImage(pixels, width, height, rgba, x, y, w, h); });
  }
  double text(std::string_view utf8, double x, double y, double size, uint32_t colour, bool bold,
              int32_t alignment, double maxWidth) override {
    double out = 0;
    add(textKind,
        [&] { out = renderer->drawText(utf8, x, y, size, colour, bold, alignment, maxWidth); });
    return out;
  }
  uint32_t readInput(std::span<uint8_t>) override { return 0; }
  void writeOutput(std::span<const uint8_t>) override {}
  int64_t clockTime(int32_t) override {
    return std::chrono::steady_clock::now().time_since_epoch().count();
  }
  bool randomBytes(std::span<uint8_t> bytes) override {
    std::fill(bytes.begin(), bytes.end(), uint8_t{7});
    return true;
  }
  bool writeDiagnostic(int32_t, std::string_view) override { return true; }

 private:
  template <typename F>
  void add(Kind kind, F&& f) {
    if (renderer == nullptr) return;
    spent[kind] += seconds(f);
    ++calls[kind];
  }
};

void BM_FrameSplit(benchmark::State& state) {
  TimingHost host;
  CoreInstance core(host);
  core.initialize();
  stageWorld(core);
  HeapSurface strip(kWidth, toInt32(core.query(3)));
  HeapSurface heroMask;
  ScaledImageCache images;
  double tick = 0, clear = 0, render = 0;
  for (auto _ : state) {
    tick += seconds([&] { core.tick(kTick); });
    clear += seconds([&] { strip.fill(0); });
    FrameRenderer renderer(strip, 1, &heroMask, &images);
    host.renderer = &renderer;
    render += seconds([&] { core.render(0, kWidth, strip.height(), 0); });
    host.renderer = nullptr;
  }
  const double n = static_cast<double>(state.iterations());
  double calls = 0;
  for (int k = 0; k < TimingHost::kinds; ++k) {
    state.counters[TimingHost::names[k]] = host.spent[k] / n * 1e3;
    state.counters[std::string(TimingHost::names[k])
                       .replace(std::string(TimingHost::names[k]).size() - 3, 3, "_calls")] =
        static_cast<double>(host.calls[k]) / n;
    calls += host.spent[k];
  }
  state.counters["tick_ms"] = tick / n * 1e3;
  state.counters["clear_ms"] = clear / n * 1e3;
  state.counters["core_ms"] = (render - calls) / n * 1e3;
}
BENCHMARK(BM_FrameSplit)->Iterations(400)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brisvale

BENCHMARK_MAIN();
