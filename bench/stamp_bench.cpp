// Stamps: the circular stamp at the centre and clipped at a corner, a joined stroke, the custom
// stamp. Each fast case runs beside its step-by-step reference (same name + _Reference).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "bench_layers.h"
#include "canvas/line_walk.h"
#include "canvas/span_canvas_pixels.h"
#include "reference_canvas.h"

namespace loom::bench {
namespace {

// The layer type is the only difference between a fast case and its reference; both take the same
// brush, position and alpha.
template <class Layer>
void circleStamp(benchmark::State& state) {
  const int radius = static_cast<int>(state.range(0));
  const int size = static_cast<int>(state.range(1));
  const bool corner = state.range(2) != 0;
  const auto alpha = static_cast<std::uint8_t>(state.range(3));
  Layer layer;
  makeOpaqueLayer(layer, size);
  const CircleBrush brush = circleBrushOf(radius);
  // With the centre at (0, 0), only cells with dx and dy of zero or more land on the layer, about
  // a quarter of the disc.
  const int at = corner ? 0 : size / 2;
  // Each pass hits the same place, so after the first one the pixels already hold the value being
  // written.
  for (auto _ : state) {
    layer.stampCircle(at, at, brush, alpha);
    // Makes the compiler treat the written pixels as observed, so it cannot drop stamps whose
    // result is never read.
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
}

// Gives 3 x 2 x 2 x 2 = 24 cases. The order of the values must match the positions that
// circleStamp reads with range(0) to range(3).
void circleStampArgs(benchmark::internal::Benchmark* b) {
  b->ArgNames({"radius", "size", "corner", "alpha"});
  for (int radius : {8, 24, 64})
    for (int size : {1024, 2048})
      for (int corner : {0, 1})
        for (int alpha : {0, 255}) b->Args({radius, size, corner, alpha});
}

// 200 pixels of stroke with the default spacing of 6, radius 24, coverage ticks included.
template <class Layer>
void joinedStroke(benchmark::State& state) {
  Layer layer;
  makeOpaqueLayer(layer, 1024);
  const CircleBrush brush = circleBrushOf(24);
  // Lives outside the timed loop, so the count carries over between strokes. A stroke makes about
  // 200 / 6 = 33 stamps, hence roughly one coverage read per stroke, at a shifting point.
  CoverageCountdown countdown;
  for (auto _ : state) {
    walkLine(412, 512, 612, 512, 6, [&](int x, int y) {
      layer.stampCircle(x, y, brush, 0);
      countdown.tick(layer);
    });
    benchmark::ClobberMemory();
  }
  // One item is a whole stroke, not a single stamp.
  state.SetItemsProcessed(state.iterations());
}

template <class Layer>
void customStamp(benchmark::State& state) {
  Layer layer;
  makeOpaqueLayer(layer, 1024);
  constexpr int kBrush = 64;
  std::vector<std::uint8_t> brushBytes(kBrush * kBrush * 4, 255);
  for (int y = 0; y < kBrush; ++y) {
    for (int x = 0; x < kBrush; ++x) {
      const float distance = std::hypot(x - 31.5f, y - 31.5f);
      // Alpha falls by 8 per pixel from a centre lying between the four middle pixels: those are
      // 0.71 away and get 249, while a corner, 44.5 away, would go negative and is held at 0
      // before the cast.
      brushBytes[(x + y * kBrush) * 4 + 3] = static_cast<std::uint8_t>(std::max(0.0f, 255.0f - distance * 8.0f));
    }
  }
  // Placed at 512 with half width 32, the stamp covers 480 to 543 on both axes, so the edge limits
  // of 960 are not used here.
  const CustomStamp stamp{brushBytes, kBrush, kBrush, kBrush / 2, 1024 - kBrush, 1024 - kBrush, 0.01f, nullptr};
  for (auto _ : state) {
    layer.stampCustom(512, 512, stamp, 0);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_CircleStamp(benchmark::State& s) { circleStamp<SpanCanvasPixels>(s); }
void BM_CircleStamp_Reference(benchmark::State& s) { circleStamp<ReferenceCanvasPixels>(s); }
void BM_JoinedStroke(benchmark::State& s) { joinedStroke<SpanCanvasPixels>(s); }
void BM_JoinedStroke_Reference(benchmark::State& s) { joinedStroke<ReferenceCanvasPixels>(s); }
void BM_CustomStamp(benchmark::State& s) { customStamp<SpanCanvasPixels>(s); }
void BM_CustomStamp_Reference(benchmark::State& s) { customStamp<ReferenceCanvasPixels>(s); }

// Both variants are registered with the same argument list, so each fast result has a reference
// result with equal parameters.
BENCHMARK(BM_CircleStamp)->Apply(circleStampArgs);
BENCHMARK(BM_CircleStamp_Reference)->Apply(circleStampArgs);
BENCHMARK(BM_JoinedStroke);
BENCHMARK(BM_JoinedStroke_Reference);
BENCHMARK(BM_CustomStamp);
BENCHMARK(BM_CustomStamp_Reference);

}  // namespace
}  // namespace loom::bench
