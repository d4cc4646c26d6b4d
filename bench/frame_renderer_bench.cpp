// One representative scene frame through the canvas renderer: a 1920 x 144
// strip at scale 1 with a few hundred paths, several sprites and the hero's
// layer with its hit mask.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "host/canvas/frame_renderer.h"
#include "host/canvas/heap_surface.h"

namespace brisvale {
namespace {

std::vector<uint32_t> sprite(int32_t side, uint32_t seed) {
  std::vector<uint32_t> pixels(static_cast<size_t>(side) * side);
  for (size_t i = 0; i < pixels.size(); ++i) {
    seed = seed * 1664525u + 1013904223u;
    const uint32_t alpha = (seed >> 28) < 4 ? 0 : 255;  // a quarter transparent
    pixels[i] = alpha == 0 ? 0 : 0xFF000000u | (seed & 0x00FFFFFFu);
  }
  return pixels;
}

void drawFrame(FrameRenderer& r, const std::vector<std::vector<uint32_t>>& sprites) {
  auto op = [&](int32_t code, double a = 0, double b = 0, double c = 0, double d = 0, double e = 0,
                double f = 0) { r.drawOp(code, a, b, c, d, e, f); };
  const double sky[15] = {0, 0.6, 0.8, 1, 1, 0.7, 0.8, 0.9, 1, 0.6, 1, 0.9, 0.95, 1, 0.2};
  r.fillGradient(sky, 3, 0, 0, 0, 144, 0);
  // Ground and grass: 150 stroked blades.
  op(16, 0, 0, 1920, 24);
  op(19, 0.35, 0.55, 0.2, 1);
  op(6, 1.5);
  op(7);
  for (int i = 0; i < 150; ++i) {
    const double x = i * 12.8;
    op(11, x, 20);
    op(13, x + 3, 30, x + 1 + (i % 5), 36 + (i % 7));
    op(20, 0.25, 0.5 + (i % 3) * 0.1, 0.15, 1);
  }
  // Stones and ledges: ellipses, rounded rectangles, outlined blobs.
  for (int i = 0; i < 60; ++i) {
    op(17, 30 + i * 31.0, 16 + (i % 4) * 6, 18 + (i % 3) * 4, 10);
    op(19, 0.5, 0.5, 0.55, 0.9);
  }
  for (int i = 0; i < 30; ++i) {
    op(18, 20 + i * 64.0, 60 + (i % 5) * 10, 50, 12, 6, 6);
    op(21, 0.55, 0.4, 0.3, 1);
    op(20, 0.3, 0.2, 0.1, 1);
  }
  // Animals: a body and a head each under its own transform, and their sprites.
  for (int i = 0; i < 24; ++i) {
    op(0);
    op(2, 60 + i * 78.0, 30);
    op(3, 0.1 * (i % 5) - 0.2);
    op(5, 0.95);
    op(11, -14, 0);
    op(14, -16, 18, 14, 20, 14, 0);
    op(15);
    op(19, 0.8, 0.6, 0.4, 1);
    op(17, 8, 10, 12, 10);
    op(19, 0.85, 0.65, 0.45, 1);
    op(1);
  }
  for (size_t i = 0; i < sprites.size(); ++i) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(sprites[i].data());
    r.drawImage({bytes, sprites[i].size() * 4}, 32, 32, i % 2 == 0, 100 + i * 220.0, 24, 96, 96);
  }
  // Glows.
  const double glow[10] = {0, 1, 0.9, 0.5, 0.6, 1, 1, 0.9, 0.5, 0};
  for (int i = 0; i < 4; ++i) r.fillGradient(glow, 2, 300 + i * 400.0, 70, 300 + i * 400.0, 70, 30);
  // The hero in its layer.
  op(0);
  op(23, 900, -12, 200, 170, 1);
  op(5, 1);
  for (int i = 0; i < 30; ++i) {
    op(11, 960 + i * 2.0, 30);
    op(14, 970 + i, 80, 1010 - i, 90, 1030, 40 + i);
    op(15);
    op(19, 0.3, 0.5 + i * 0.01, 0.7, 1);
  }
  r.drawImage({reinterpret_cast<const uint8_t*>(sprites[0].data()), sprites[0].size() * 4}, 32, 32,
              false, 980, 60, 64, 64);
  op(24);
  op(1);
}

void BM_SceneFrame(benchmark::State& state) {
  HeapSurface surface(1920, 144);
  HeapSurface heroMask;
  std::vector<std::vector<uint32_t>> sprites;
  for (uint32_t i = 0; i < 8; ++i) sprites.push_back(sprite(32, i + 1));
  for (auto _ : state) {
    surface.fill(0);
    FrameRenderer renderer(surface, 1, &heroMask);
    drawFrame(renderer, sprites);
  }
  benchmark::DoNotOptimize(surface.pixels());
  if (!heroMask.valid) state.SkipWithError("the hero layer gave no mask");
}
BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMillisecond);

// One line of interface text in the embedded face, Latin and ideographs.
void BM_TextDraw(benchmark::State& state) {
  HeapSurface surface(400, 40);
  FrameRenderer renderer(surface, 1, nullptr);
  constexpr std::string_view kText =
      "Brisvale 0123 \xE4\xB8\x80\xE4\xB8\x8A\xE4\xB8\x8B\xE4\xB8\x8D\xE4\xB8\x8E";
  for (auto _ : state) renderer.drawText(kText, 10, 20, 16, 0x203040, false, 27, 0);
  benchmark::DoNotOptimize(surface.pixels());
}
BENCHMARK(BM_TextDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brisvale

BENCHMARK_MAIN();
