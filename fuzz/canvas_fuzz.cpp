// The fast pixel layer against the step-by-step reference on operations decoded from the input:
// stamps of any radius (also radii that no longer match the brush products), image stamps with
// and without a lock mask (also with limits that no longer match the layer), points, whole-layer
// operations, anywhere on and off layers of any size. Buffers, coverage sums and the changed
// rectangles must agree with the reference.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "canvas/line_walk.h"
#include "canvas/span_canvas_pixels.h"
#include "reference_layer.h"

namespace {

using loom::CanvasPixels;

struct Layers {
  loom::SpanCanvasPixels fast;
  std::unique_ptr<CanvasPixels> referenceLayer = makeReferenceLayer();
  CanvasPixels& reference = *referenceLayer;
  std::vector<std::uint8_t> mirror;  // fed only the changed rectangles of the fast layer
  std::vector<eng::IntRect> rects;

  void upload() {
    rects.clear();
    fast.takeChanges(rects);
    const auto bytes = fast.bytes();
    const int w = fast.width();
    for (const eng::IntRect& r : rects) {
      for (int y = r.y; y < r.y + r.h; ++y) {
        const std::size_t from = (static_cast<std::size_t>(y) * w + r.x) * 4;
        std::copy_n(bytes.begin() + from, static_cast<std::size_t>(r.w) * 4, mirror.begin() + from);
      }
    }
  }
  void expectSame() {
    if (fast.coverageSum() != reference.coverageSum()) __builtin_trap();
    const auto a = fast.bytes(), b = reference.bytes();
    if (!std::equal(a.begin(), a.end(), b.begin(), b.end())) __builtin_trap();
    if (fast.scanCoverageSum() != reference.coverageSum()) __builtin_trap();
    upload();
    if (!std::equal(mirror.begin(), mirror.end(), a.begin(), a.end())) __builtin_trap();
  }
};

eng::Color32 colour(FuzzedDataProvider& in) {
  return {in.ConsumeIntegral<std::uint8_t>(), in.ConsumeIntegral<std::uint8_t>(), in.ConsumeIntegral<std::uint8_t>(),
          in.ConsumeIntegral<std::uint8_t>()};
}

// Radii up to `largest`; sometimes a radius that no longer matches the brush products.
loom::CircleBrush circle(FuzzedDataProvider& in, int largest = 64) {
  loom::CircleBrush brush = loom::circleBrushOf(in.ConsumeIntegralInRange(0, largest));
  if (in.ConsumeBool()) brush.radius = in.ConsumeIntegralInRange(-5, largest + 8);
  return brush;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const int w = in.ConsumeIntegralInRange(0, 96), h = in.ConsumeIntegralInRange(0, 96);
  Layers layers;
  std::vector<std::uint8_t> picture(static_cast<std::size_t>(w) * h * 4);
  const std::uint8_t seed = in.ConsumeIntegral<std::uint8_t>();
  for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<std::uint8_t>(i * 37 + seed);
  for (CanvasPixels* p : {static_cast<CanvasPixels*>(&layers.fast), static_cast<CanvasPixels*>(&layers.reference)}) {
    p->resize(w, h);
    p->setClearingImage(picture);
    p->restoreAll();
  }
  layers.mirror.assign(picture.size(), 0);
  layers.upload();

  std::vector<std::uint8_t> brushBytes, lockMask;
  for (int op = 0; op < 32 && in.remaining_bytes() > 0; ++op) {
    const int x = in.ConsumeIntegralInRange(-100, w + 100), y = in.ConsumeIntegralInRange(-100, h + 100);
    const std::uint8_t alpha = in.ConsumeIntegral<std::uint8_t>();
    switch (in.ConsumeIntegralInRange(0, 6)) {
      case 0: {
        const loom::CircleBrush brush = circle(in);
        layers.fast.stampCircle(x, y, brush, alpha);
        layers.reference.stampCircle(x, y, brush, alpha);
        break;
      }
      case 1: {
        // A stroke joins stamps along its line: short ones of brushes up to the game's size keep
        // the reference's cell-by-cell work within bounds.
        const loom::CircleBrush brush = circle(in, 24);
        const int x1 = x + in.ConsumeIntegralInRange(-40, 40), y1 = y + in.ConsumeIntegralInRange(-40, 40);
        const int spacing = in.ConsumeIntegralInRange(0, 8);
        loom::walkLine(x, y, x1, y1, spacing, [&](int sx, int sy) {
          layers.fast.stampCircle(sx, sy, brush, alpha);
          layers.reference.stampCircle(sx, sy, brush, alpha);
        });
        break;
      }
      case 2: {
        loom::CustomStamp stamp;
        stamp.width = in.ConsumeIntegralInRange(1, 90);
        stamp.height = in.ConsumeIntegralInRange(1, 90);
        brushBytes.assign(static_cast<std::size_t>(stamp.width) * stamp.height * 4, 0);
        const std::uint8_t brushSeed = in.ConsumeIntegral<std::uint8_t>();
        for (std::size_t i = 3; i < brushBytes.size(); i += 4) brushBytes[i] = static_cast<std::uint8_t>(i * brushSeed);
        stamp.bytes = brushBytes;
        stamp.halfWidth = stamp.width / 2;
        stamp.limitX = w - stamp.width;
        stamp.limitY = h - stamp.height;
        if (in.ConsumeBool()) {  // limits of a layer of another size: the brush was read before a resize
          stamp.limitX += in.ConsumeIntegralInRange(-4, 4);
          stamp.limitY += in.ConsumeIntegralInRange(-4, 4);
        }
        static constexpr float kStrengths[] = {0.01f, 0.2f, 1.0f, 3.0f};
        stamp.strength = kStrengths[in.ConsumeIntegralInRange(0, 3)];
        if (in.ConsumeBool()) {
          lockMask.assign(picture.size(), 0);
          // A mask byte of 1 lets the stamp through; 0 and every other value hold the pixel.
          for (std::size_t i = 0; i < lockMask.size(); i += 4)
            lockMask[i] = static_cast<std::uint8_t>((i / 4 + brushSeed) % 3);
          stamp.lockMask = lockMask.data();
        }
        layers.fast.stampCustom(x, y, stamp, alpha);
        layers.reference.stampCustom(x, y, stamp, alpha);
        break;
      }
      case 3: {
        const loom::CircleBrush brush = circle(in);
        layers.fast.eraseWithImage(x, y, brush);
        layers.reference.eraseWithImage(x, y, brush);
        break;
      }
      case 4: {
        const eng::Color32 c = colour(in);
        const int index = in.ConsumeIntegralInRange(-8, w * h * 4 + 8);
        for (CanvasPixels* p : {static_cast<CanvasPixels*>(&layers.fast), static_cast<CanvasPixels*>(&layers.reference)}) {
          p->drawPoint(x, y, c);
          p->drawPointAt(index, c);
        }
        break;
      }
      case 5: {
        const int which = in.ConsumeIntegralInRange(0, 2);
        const eng::Color32 c = colour(in);
        for (CanvasPixels* p : {static_cast<CanvasPixels*>(&layers.fast), static_cast<CanvasPixels*>(&layers.reference)}) {
          if (which == 0) p->fill(c);
          else if (which == 1) p->restoreAll();
          else p->zeroAlpha();
        }
        break;
      }
      default:
        layers.upload();
        break;
    }
    if (in.ConsumeBool()) layers.expectSame();
  }
  layers.expectSame();
  return 0;
}
