// Upload per frame of a fast stroke: 20 stamps of radius 24 per frame, then the frame's upload
// into the layer's texture. Counters: bytes handed to the texture per frame, and bytes of pixels
// that the frame really changed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench_layers.h"
#include "canvas/line_walk.h"
#include "canvas/span_canvas_pixels.h"
#include "platform/render/texture.h"
#include "reference_canvas.h"

namespace loom::bench {
namespace {

constexpr int kSize = 1024;
constexpr int kMargin = 60;
constexpr int kStepsPerFrame = 20 * 7;  // 20 stamps at the default spacing

// Frame segments of a stroke running horizontally or diagonally; starts over at the edge.
struct Stroke {
  bool diagonal = false;
  int x = kMargin, y = kMargin;
  int endX() const { return diagonal ? x + kStepsPerFrame / 2 : x + kStepsPerFrame; }
  int endY() const { return diagonal ? y + kStepsPerFrame / 2 : y; }
  bool fits() const { return endX() < kSize - kMargin && endY() < kSize - kMargin; }
  void advance() { x = endX(), y = endY(); }
  void restart() { x = y = kMargin; }
};

template <class Layer>
struct StrokeRig {
  explicit StrokeRig(bool diagonal) : texture(kSize, kSize) {
    stroke.diagonal = diagonal;
    reset();
  }
  void reset() {
    makeOpaqueLayer(layer, kSize);
    texture.loadRaw(layer.bytes());
    stroke.restart();
  }
  void frame() {
    walkLine(stroke.x, stroke.y, stroke.endX(), stroke.endY(), 6, [&](int x, int y) {
      layer.stampCircle(x, y, brush, 0);
      countdown.tick(layer);
    });
    stroke.advance();
    rects.clear();
    layer.takeChanges(rects);
    for (const eng::IntRect& r : rects) texture.loadRawRect(layer.bytes(), r);
  }

  Layer layer;
  eng::Texture texture;
  Stroke stroke;
  CircleBrush brush = circleBrushOf(24);
  CoverageCountdown countdown;
  std::vector<eng::IntRect> rects;
};

std::int64_t changedBytes(std::span<const std::uint8_t> before, std::span<const std::uint8_t> after) {
  std::int64_t changed = 0;
  for (std::size_t i = 0; i < before.size(); i += 4) changed += !std::equal(&before[i], &before[i] + 4, &after[i]);
  return changed * 4;
}

template <class Layer>
void strokeUpload(benchmark::State& state) {
  const bool diagonal = state.range(0) != 0;
  // One untimed pass over the whole stroke for the byte counters.
  {
    StrokeRig<Layer> rig(diagonal);
    std::int64_t frames = 0, changed = 0;
    const std::uint64_t uploadedBefore = rig.texture.uploadedBytes();
    while (rig.stroke.fits()) {
      const std::vector<std::uint8_t> before(rig.layer.bytes().begin(), rig.layer.bytes().end());
      rig.frame();
      changed += changedBytes(before, rig.layer.bytes());
      ++frames;
    }
    const double uploaded = static_cast<double>(rig.texture.uploadedBytes() - uploadedBefore);
    state.counters["upload_bytes_per_frame"] = uploaded / frames;
    state.counters["changed_bytes_per_frame"] = static_cast<double>(changed) / frames;
    state.counters["upload_to_changed"] = uploaded / static_cast<double>(changed);
  }
  StrokeRig<Layer> rig(diagonal);
  for (auto _ : state) {
    if (!rig.stroke.fits()) {
      state.PauseTiming();
      rig.reset();
      state.ResumeTiming();
    }
    rig.frame();
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_StrokeUpload(benchmark::State& s) { strokeUpload<SpanCanvasPixels>(s); }
void BM_StrokeUpload_Reference(benchmark::State& s) { strokeUpload<ReferenceCanvasPixels>(s); }

BENCHMARK(BM_StrokeUpload)->ArgName("diagonal")->Arg(0)->Arg(1);
BENCHMARK(BM_StrokeUpload_Reference)->ArgName("diagonal")->Arg(0)->Arg(1);

}  // namespace
}  // namespace loom::bench
