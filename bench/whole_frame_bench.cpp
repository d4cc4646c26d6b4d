// One whole frame of the running game as the host drives it: tick (1/40 s),
// clear the scene strip, render the world layer through renderView with the
// hero mask at scale 1 into 1920 x H, H being the economical height. The same
// run composites a full strip onto another (premultiplied OVER), the floor
// that any frame pays on screen, and reports frame / composite as `ratio`.
//
// BM_WholeFrameBreakdown replays the same frame through a host that times
// each kind of callback, to show where the frame's time goes.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "core/controller/core_instance.h"
#include "core/controller/gorsel.h"
#include "core/support/checked.h"
#include "core/world/world_fixture.h"
#include "host/canvas/core_bridge.h"
#include "host/canvas/frame_renderer.h"
#include "host/canvas/group_replay_cache.h"
#include "host/canvas/heap_surface.h"
#include "host/canvas/render_view.h"
#include "host/canvas/scaled_image_cache.h"

namespace brisvale {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double frameSeconds = 1.0 / 40;
constexpr double worldWidth = 1920;
constexpr double worldHeight = 1040;
constexpr uint64_t seed = 20261231;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

double median(std::vector<double> samples) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  const size_t n = samples.size();
  return n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
}

// Keeps a falling and a fading stone in the world between frames.
void restockStones(World& w) {
  const bool falling =
      std::any_of(w.stones.begin(), w.stones.end(), [](const auto& s) { return s->fade == 0; });
  const bool fading =
      std::any_of(w.stones.begin(), w.stones.end(), [](const auto& s) { return s->fade > 0; });
  if (!falling) addStone(w, 820, 700, 30);
  if (!fading) addStone(w, 1640, groundY + 24, 24).fade = 0.3;
}

// A seeded world run for a minute of game time, then a raised grass ledge, a
// wide rock ledge with a complete nest, wool and the egg, and the stones.
void stageWorld(CoreInstance& core) {
  require(core.start(worldWidth, worldHeight, seed) == 1, "the benchmark world did not start");
  for (int i = 0; i < 2400; ++i) core.tick(frameSeconds);
  World& w = core.controller()->w;
  addLedge(w, 260, 720, 230);
  const Ledge& rock = addLedge(w, 1060, 1500, 190, true);
  Brood& brood = w.broodOrNew();
  brood.nest = Nest{(rock.x + rock.end) / 2, rock.y, 4, 9, rock.id};
  auto egg = std::make_shared<Egg>();
  egg->x = brood.nest->x;
  egg->y = brood.nest->seatY();
  egg->place = Egg::Place::nest;
  brood.egg = egg;
  require(w.hero() && w.hero()->species == Species::dragon, "no hero dragon in the world");
  restockStones(w);
}

// One premultiplied OVER of a whole strip onto another.
struct Composite {
  cairo_surface_t* source = nullptr;
  cairo_surface_t* target = nullptr;
  int32_t height = 0;
  ~Composite() { reset(); }
  void reset() {
    if (source) cairo_surface_destroy(source);
    if (target) cairo_surface_destroy(target);
    source = target = nullptr;
  }
  // The source takes the frame's pixels, so the composite sees real alpha.
  void load(const HeapSurface& frame) {
    if (frame.height() != height) {
      reset();
      height = frame.height();
      source = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, frame.width(), height);
      target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, frame.width(), height);
    }
    cairo_surface_flush(source);
    unsigned char* data = cairo_image_surface_get_data(source);
    const int stride = cairo_image_surface_get_stride(source);
    for (int32_t row = 0; row < height; ++row)
      std::memcpy(data + static_cast<ptrdiff_t>(row) * stride,
                  frame.pixels() + static_cast<size_t>(row) * frame.width(),
                  static_cast<size_t>(frame.width()) * 4);
    cairo_surface_mark_dirty(source);
  }
  void run() {
    cairo_t* cr = cairo_create(target);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_set_source_surface(cr, source, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(target);
  }
};

void BM_WholeFrame(benchmark::State& state) {
  CoreBridge bridge;
  CoreInstance& core = bridge.core();
  stageWorld(core);
  World& w = core.controller()->w;
  HeapSurface surface;
  HeapSurface heroMask;
  Composite composite;
  std::vector<double> frames;
  std::vector<double> composites;
  std::vector<double> heights;
  for (auto _ : state) {
    restockStones(w);
    const Clock::time_point start = Clock::now();
    core.tick(frameSeconds);
    const int32_t height = toInt32(core.query(3));
    if (surface.height() != height) surface.resize(toInt32(worldWidth), height);
    surface.fill(0);
    renderView(bridge, surface, 1, 0, 0, &heroMask, nullptr);
    const double frame = secondsSince(start);
    state.SetIterationTime(frame);
    frames.push_back(frame);
    heights.push_back(height);
    benchmark::DoNotOptimize(heroMask.valid);

    composite.load(surface);
    const Clock::time_point over = Clock::now();
    composite.run();
    composites.push_back(secondsSince(over));
  }
  const double frameMedian = median(frames);
  const double compositeMedian = median(composites);
  state.counters["frame_median_us"] = frameMedian * 1e6;
  state.counters["composite_median_us"] = compositeMedian * 1e6;
  state.counters["ratio"] = compositeMedian > 0 ? frameMedian / compositeMedian : 0;
  state.counters["H"] = median(heights);
}
BENCHMARK(BM_WholeFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(3);

// The host of the breakdown: forwards every callback to a frame renderer and
// adds up the time spent in each kind.
class TimingHost final : public Host {
 public:
  enum Kind { fill, stroke, path, state, layer, gradientKind, imageKind, textKind, kinds };
  FrameRenderer* renderer = nullptr;
  std::array<double, kinds> seconds{};
  std::array<int64_t, kinds> calls{};

  void drawOp(int32_t code, double a, double b, double c, double d, double e, double f) override {
    const Clock::time_point start = Clock::now();
    if (renderer) renderer->drawOp(code, a, b, c, d, e, f);
    add(code == 19 || code == 21   ? fill
        : code == 20               ? stroke
        : code == 23 || code == 24 ? layer
        : code >= 10 && code <= 18 ? path
                                   : state,
        start);
  }
  double gradient(std::span<const double> stops, int32_t count, double x0, double y0, double x1,
                  double y1, double radius) override {
    const Clock::time_point start = Clock::now();
    const double result =
        renderer ? renderer->fillGradient(stops, count, x0, y0, x1, y1, radius) : 0;
    add(gradientKind, start);
    return result;
  }
  void image(std::span<const uint8_t> pixels, int32_t width, int32_t height, bool rgba, double x,
             double y, double w, double h) override {
    const Clock::time_point start = Clock::now();
    if (renderer) renderer->drawImage(pixels, width, height, rgba, x, y, w, h);
    add(imageKind, start);
  }
  double text(std::string_view utf8, double x, double y, double size, uint32_t colour, bool bold,
              int32_t alignment, double maxWidth) override {
    const Clock::time_point start = Clock::now();
    const double width =
        renderer ? renderer->drawText(utf8, x, y, size, colour, bold, alignment, maxWidth) : 0;
    add(textKind, start);
    return width;
  }
  uint32_t readInput(std::span<uint8_t>) override { return 0; }
  void writeOutput(std::span<const uint8_t>) override {}
  int64_t clockTime(int32_t) override { return 0; }
  bool randomBytes(std::span<uint8_t>) override { return false; }
  bool writeDiagnostic(int32_t, std::string_view) override { return true; }

 private:
  void add(Kind kind, Clock::time_point start) {
    seconds[kind] += secondsSince(start);
    ++calls[kind];
  }
};

void BM_WholeFrameBreakdown(benchmark::State& state) {
  TimingHost host;
  CoreInstance core(host);
  core.initialize();
  stageWorld(core);
  World& w = core.controller()->w;
  HeapSurface surface;
  HeapSurface heroMask;
  // As renderView keeps them across frames; groups copied instead of drawn
  // count under states.
  ScaledImageCache images;
  GroupReplayCache groups;
  double tickSeconds = 0;
  double clearSeconds = 0;
  double renderSeconds = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    restockStones(w);
    Clock::time_point start = Clock::now();
    core.tick(frameSeconds);
    tickSeconds += secondsSince(start);
    const int32_t height = toInt32(core.query(3));
    if (surface.height() != height) surface.resize(toInt32(worldWidth), height);
    start = Clock::now();
    surface.fill(0);
    clearSeconds += secondsSince(start);
    start = Clock::now();
    {
      FrameRenderer renderer(surface, 1, &heroMask, &images, &groups);
      host.renderer = &renderer;
      core.render(0, worldWidth, height, 0);
      host.renderer = nullptr;
    }
    renderSeconds += secondsSince(start);
    ++frames;
  }
  const double n = static_cast<double>(std::max<int64_t>(frames, 1));
  double hostSeconds = 0;
  for (const double s : host.seconds) hostSeconds += s;
  const char* names[] = {"fills",  "strokes",   "paths",  "states",
                         "layers", "gradients", "images", "texts"};
  for (int k = 0; k < TimingHost::kinds; ++k) {
    state.counters[std::string(names[k]) + "_us"] = host.seconds[k] / n * 1e6;
    state.counters[std::string(names[k]) + "_n"] = static_cast<double>(host.calls[k]) / n;
  }
  state.counters["tick_us"] = tickSeconds / n * 1e6;
  state.counters["clear_us"] = clearSeconds / n * 1e6;
  state.counters["core_us"] = (renderSeconds - hostSeconds) / n * 1e6;
  state.counters["render_us"] = renderSeconds / n * 1e6;
  state.counters["replayed_n"] = static_cast<double>(groups.hits) / n;
}
BENCHMARK(BM_WholeFrameBreakdown)->Unit(benchmark::kMicrosecond)->MinTime(3);

}  // namespace
}  // namespace brisvale

BENCHMARK_MAIN();
