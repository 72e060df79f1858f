// The coverage value: our kept count against the reference's full scan, our own full scan (the
// check the tests use) and a plain read of a buffer of the same size, to state the scan as a
// share of the machine's read bandwidth.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench_layers.h"
#include "canvas/span_canvas_pixels.h"
#include "reference_canvas.h"

namespace loom::bench {
namespace {

template <class Layer>
void coverageScan(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  Layer layer;
  makeOpaqueLayer(layer, size);
  layer.stampCircle(size / 2, size / 2, circleBrushOf(64), 0);
  const CanvasPixels& canvas = layer;
  for (auto _ : state) benchmark::DoNotOptimize(canvas.coverageSum());
  state.SetItemsProcessed(state.iterations());
}

void BM_CoverageScan(benchmark::State& s) { coverageScan<SpanCanvasPixels>(s); }
void BM_CoverageScan_Reference(benchmark::State& s) {
  coverageScan<ReferenceCanvasPixels>(s);
  s.SetBytesProcessed(s.iterations() * s.range(0) * s.range(0) * 4);
}

void BM_CoverageFullScan(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  SpanCanvasPixels layer;
  makeOpaqueLayer(layer, size);
  for (auto _ : state) benchmark::DoNotOptimize(layer.scanCoverageSum());
  state.SetBytesProcessed(state.iterations() * size * size * 4);
}

// A plain sum over the same number of bytes, four independent 64-bit accumulators.
void BM_MemoryReadProbe(benchmark::State& state) {
  const std::size_t words = static_cast<std::size_t>(state.range(0)) * state.range(0) / 2;
  std::vector<std::uint64_t> buffer(words, 0x0101010101010101ull);
  for (auto _ : state) {
    std::uint64_t a = 0, b = 0, c = 0, d = 0;
    for (std::size_t i = 0; i + 4 <= words; i += 4) {
      a += buffer[i];
      b += buffer[i + 1];
      c += buffer[i + 2];
      d += buffer[i + 3];
    }
    benchmark::DoNotOptimize(a + b + c + d);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(words) * 8);
}

BENCHMARK(BM_CoverageScan)->ArgName("size")->Arg(1024)->Arg(2048);
BENCHMARK(BM_CoverageScan_Reference)->ArgName("size")->Arg(1024)->Arg(2048);
BENCHMARK(BM_CoverageFullScan)->ArgName("size")->Arg(1024)->Arg(2048);
BENCHMARK(BM_MemoryReadProbe)->ArgName("size")->Arg(1024)->Arg(2048);

}  // namespace
}  // namespace loom::bench
