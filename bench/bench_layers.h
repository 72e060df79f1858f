#pragma once
// Shared set-up of the canvas benchmarks: an opaque dirt layer with a picture, and the stamp
// countdown that scans the coverage on every 30th stamp as the canvas does.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "canvas/canvas_pixels.h"

namespace loom::bench {

// A size x size layer showing an opaque picture that is also its clearing image.
template <class Layer>
void makeOpaqueLayer(Layer& layer, int size) {
  layer.resize(size, size);
  std::vector<std::uint8_t> picture(static_cast<std::size_t>(size) * size * 4);
  for (std::size_t i = 0; i < picture.size(); ++i) {
    picture[i] = i % 4 == 3 ? 255 : static_cast<std::uint8_t>(i * 37 + i / 4096);
  }
  layer.setClearingImage(picture);
  layer.restoreAll();
  std::vector<eng::IntRect> discarded;
  layer.takeChanges(discarded);
}

struct CoverageCountdown {
  int left = 30;
  void tick(const CanvasPixels& layer) {
    if (--left != 0) return;
    left = 30;
    benchmark::DoNotOptimize(layer.coverageSum());
  }
};

}  // namespace loom::bench
