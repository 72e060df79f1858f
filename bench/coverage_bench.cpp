// The coverage value: our kept count against the reference's full scan, our own full scan (the
// check the tests use) and a plain read of a buffer of the same size, to state the scan as a
// share of the machine's read bandwidth.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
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

// A plain sum over the same number of bytes, in vector lanes with four independent
// accumulators so that memory, not arithmetic, sets the pace: the read bandwidth that a scan of
// the buffer can hope for.
void BM_MemoryReadProbe(benchmark::State& state) {
  using Lanes = std::uint64_t __attribute__((vector_size(16)));
  const std::size_t bytes = static_cast<std::size_t>(state.range(0)) * state.range(0) * 4;
  std::vector<std::uint64_t> buffer(bytes / 8, 0x0101010101010101ull);
  const std::uint64_t* words = buffer.data();
  for (auto _ : state) {
    Lanes a{}, b{}, c{}, d{};
    const auto at = [](const std::uint64_t* p) {
      Lanes v;
      std::memcpy(&v, p, sizeof v);
      return v;
    };
    for (std::size_t i = 0; i + 8 <= buffer.size(); i += 8) {
      a += at(words + i);
      b += at(words + i + 2);
      c += at(words + i + 4);
      d += at(words + i + 6);
    }
    const Lanes sum = a + b + c + d;
    benchmark::DoNotOptimize(sum[0] + sum[1]);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}

BENCHMARK(BM_CoverageScan)->ArgName("size")->Arg(1024)->Arg(2048);
BENCHMARK(BM_CoverageScan_Reference)->ArgName("size")->Arg(1024)->Arg(2048);
BENCHMARK(BM_CoverageFullScan)->ArgName("size")->Arg(1024)->Arg(2048);
BENCHMARK(BM_MemoryReadProbe)->ArgName("size")->Arg(1024)->Arg(2048);

}  // namespace
}  // namespace loom::bench
