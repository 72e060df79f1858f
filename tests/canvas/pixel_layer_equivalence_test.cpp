// The fast pixel layer against the step-by-step reference on randomised work: identical buffers,
// identical coverage sums (kept count and full scan alike), identical completion moments, and a
// texture fed only the changed rectangles that ends equal to the buffer.
#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <vector>

#include "../../bench/reference_canvas.h"
#include "canvas/coverage.h"
#include "canvas/line_walk.h"
#include "canvas/span_canvas_pixels.h"
#include "platform/render/texture.h"

namespace loom {
namespace {

// The coverage tick of the canvas on a bare pixel layer: a scan every 30th stamp, completion at
// the threshold, after which the layer clears (erasing) or shows its picture (painting).
struct Ticker {
  // Passed to coverageReached together with the mode. The runs below use 40 for erasing and -40
  // for painting.
  float threshold = 0;
  bool erasing = true;
  int countdown = 30;
  int stamps = 0;
  // Stays -1 until the threshold is first reached, then holds the stamp count of that scan, which
  // is a multiple of 30.
  int completedAt = -1;
  std::vector<float> reports;

  void tick(CanvasPixels& pixels) {
    ++stamps;
    if (--countdown != 0) return;
    countdown = 30;
    // An empty layer has no bytes to divide by, and its value is then NaN.
    const float value = coverageValue(pixels.coverageSum(), pixels.bytes().size());
    reports.push_back(value);
    // Completion happens once. Later scans still add to the reports but no longer clear or restore
    // the layer.
    if (completedAt < 0 && coverageReached(value, threshold, erasing)) {
      completedAt = stamps;
      if (erasing) pixels.zeroAlpha();
      else pixels.restoreAll();
    }
  }
};

// Drives the fast layer and the reference in lockstep from one random generator, with a ticker for
// each, and keeps a texture that is fed from the fast layer's change list. Random values are drawn
// once per step, before the layers are looped over; drawing them inside a loop would give the two
// layers different work. The generator belongs to the caller and must outlive the object.
class Pair {
 public:
  Pair(int width, int height, std::mt19937& rng, float threshold, bool erasing) : rng_(rng) {
    std::vector<std::uint8_t> picture(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < picture.size(); ++i) {
      // Alpha bytes are often 0 so that restoring also makes pixels transparent.
      picture[i] = (i % 4 == 3 && chance(0.3)) ? 0 : static_cast<std::uint8_t>(rng_());
    }
    // Size first, then the clearing image, then the restore that copies it into the buffer.
    for (CanvasPixels* p : layers()) {
      p->resize(width, height);
      p->setClearingImage(picture);
      p->restoreAll();
    }
    for (Ticker* t : {&fastTicks_, &referenceTicks_}) {
      t->threshold = threshold;
      t->erasing = erasing;
    }
    // An empty layer gets no texture, so the upload and mirror checks return early for it.
    if (width > 0 && height > 0) mirror_ = std::make_unique<eng::Texture>(width, height);
  }

  void randomStep() {
    const int w = fast_.width(), h = fast_.height();
    // Positions reach 80 pixels beyond the edges, further than the largest regular radius of 70,
    // so stamps fall inside, across and wholly outside the border.
    const int x = pick(-80, w + 80), y = pick(-80, h + 80);
    switch (pick(0, 9)) {
      case 0: case 1: case 2: {
        const CircleBrush brush = randomCircle();
        const std::uint8_t alpha = randomAlpha();
        for (CanvasPixels* p : layers()) p->stampCircle(x, y, brush, alpha);
        tickBoth();
        break;
      }
      case 3: {
        const CircleBrush brush = randomCircle();
        const std::uint8_t alpha = randomAlpha();
        const int x1 = pick(-80, w + 80), y1 = pick(-80, h + 80), spacing = pick(0, 8);
        // Ticking inside the walk matters: a completion halfway along clears or restores the
        // layer, and the remaining stamps of the line then land on the changed pixels. Both layers
        // must do that at the same stamp.
        walkLine(x, y, x1, y1, spacing, [&](int sx, int sy) {
          fast_.stampCircle(sx, sy, brush, alpha);
          fastTicks_.tick(fast_);
        });
        walkLine(x, y, x1, y1, spacing, [&](int sx, int sy) {
          reference_.stampCircle(sx, sy, brush, alpha);
          referenceTicks_.tick(reference_);
        });
        break;
      }
      case 4: case 5: {
        randomCustomBrush();
        const std::uint8_t alpha = randomAlpha();
        for (CanvasPixels* p : layers()) p->stampCustom(x, y, stamp_, alpha);
        tickBoth();
        break;
      }
      case 6: {
        const CircleBrush brush = randomCircle();
        // No tick follows, since erasing with the image leaves the canvas countdown alone.
        for (CanvasPixels* p : layers()) p->eraseWithImage(x, y, brush);
        break;
      }
      case 7: {
        const eng::Color32 colour = randomColour();
        // The range runs past both ends and is not limited to multiples of 4, so bad indices and
        // ones in the middle of a pixel are tried as well.
        const int index = pick(-8, w * h * 4 + 8);
        const int px = pick(-2, w + 1), py = pick(-2, h + 1);
        for (CanvasPixels* p : layers()) {
          p->drawPoint(px, py, colour);
          p->drawPointAt(index, colour);
        }
        break;
      }
      case 8: {
        // Seven of the ten values do nothing. Whole-layer changes stay rare this way, about 3 in
        // 100 steps, and stamps have time to add up between them.
        const int which = pick(0, 9);
        const eng::Color32 colour = randomColour();
        for (CanvasPixels* p : layers()) {
          if (which == 0) p->fill(colour);
          else if (which == 1) p->restoreAll();
          else if (which == 2) p->zeroAlpha();
        }
        break;
      }
      default:
        upload();
        break;
    }
  }

  // Copies just the rectangles reported as changed. A change the fast layer fails to report leaves
  // old pixels in the texture, which expectMirrorMatches would then find.
  void upload() {
    if (!mirror_) return;
    rects_.clear();
    fast_.takeChanges(rects_);
    for (const eng::IntRect& r : rects_) mirror_->loadRawRect(fast_.bytes(), r);
  }

  // Reading the buffer brings the fast layer's words up to date, so buffers are compared only
  // now and then: work piles up in between as it does between two uploads.
  void expectSame(bool buffersToo) const {
    // A failed assertion leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE
    // to stop the run at the first differing step.
    ASSERT_EQ(fast_.width(), reference_.width());
    ASSERT_EQ(fast_.height(), reference_.height());
    ASSERT_EQ(fast_.coverageSum(), reference_.coverageSum());
    if (buffersToo) {
      const auto a = fast_.bytes(), b = reference_.bytes();
      ASSERT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end())) << "buffers differ";
      // The fast layer keeps a running sum; counting the whole buffer afresh must give the same
      // number.
      ASSERT_EQ(fast_.scanCoverageSum(), reference_.coverageSum());
    }
    ASSERT_EQ(fastTicks_.completedAt, referenceTicks_.completedAt);
    ASSERT_EQ(fastTicks_.reports.size(), referenceTicks_.reports.size());
    for (std::size_t i = 0; i < fastTicks_.reports.size(); ++i) {
      // Bit for bit, so that the NaN of an empty layer compares equal too.
      ASSERT_EQ(std::bit_cast<std::uint32_t>(fastTicks_.reports[i]),
                std::bit_cast<std::uint32_t>(referenceTicks_.reports[i]));
    }
  }

  void expectMirrorMatches() {
    // Brings in the changes made since the last random upload, so any difference that remains was
    // never reported.
    upload();
    if (!mirror_) return;
    const auto a = mirror_->raw(), b = fast_.bytes();
    ASSERT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end())) << "texture lags the buffer";
  }

  const Ticker& ticks() const { return fastTicks_; }

 private:
  std::vector<CanvasPixels*> layers() { return {&fast_, &reference_}; }
  void tickBoth() {
    fastTicks_.tick(fast_);
    referenceTicks_.tick(reference_);
  }
  // Both ends are included, so pick(0, 9) has ten outcomes and a table of seven entries needs
  // pick(0, 6).
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }
  eng::Color32 randomColour() {
    return {static_cast<std::uint8_t>(rng_()), static_cast<std::uint8_t>(rng_()),
            static_cast<std::uint8_t>(rng_()), chance(0.5) ? std::uint8_t{0} : static_cast<std::uint8_t>(rng_())};
  }
  std::uint8_t randomAlpha() {
    // The two extremes appear twice and so make up four draws in seven; 1 and 254 test the values
    // right next to them.
    static constexpr std::uint8_t kAlphas[] = {0, 0, 255, 255, 128, 1, 254};
    return kAlphas[pick(0, 6)];
  }
  CircleBrush randomCircle() {
    const int radius = pick(1, 70);
    CircleBrush brush = circleBrushOf(radius);
    // The radius setting may have moved since the products were computed.
    if (chance(0.2)) brush.radius = pick(0, 80);
    return brush;
  }
  void randomCustomBrush() {
    const int w = fast_.width(), h = fast_.height();
    stamp_.width = pick(1, 80);
    stamp_.height = pick(1, 80);
    // Colour bytes stay 0; just the alpha of the brush is random, and about three in ten pixels
    // are fully transparent.
    brushBytes_.assign(static_cast<std::size_t>(stamp_.width) * stamp_.height * 4, 0);
    for (std::size_t i = 3; i < brushBytes_.size(); i += 4) {
      brushBytes_[i] = chance(0.3) ? 0 : static_cast<std::uint8_t>(rng_());
    }
    // A view of the vector, set after assign because a larger brush may have moved its storage.
    stamp_.bytes = brushBytes_;
    stamp_.halfWidth = stamp_.width / 2;
    // Negative when the brush is larger than the layer: a width of 1 with a brush of 80 gives -79.
    stamp_.limitX = w - stamp_.width;
    stamp_.limitY = h - stamp_.height;
    static constexpr float kStrengths[] = {0.01f, 0.01f, 0.2f, 1.0f, 3.0f};
    stamp_.strength = kStrengths[pick(0, 4)];
    // The stamp is reused, so a mask from an earlier step has to be dropped first. About one stamp
    // in five then gets a new one.
    stamp_.lockMask = nullptr;
    if (chance(0.2)) {
      lockMask_.assign(static_cast<std::size_t>(w) * h * 4, 0);
      // One flag per pixel, in its first byte; the other three stay 0.
      for (std::size_t i = 0; i < lockMask_.size(); i += 4) lockMask_[i] = chance(0.5) ? 1 : 0;
      stamp_.lockMask = lockMask_.data();
    }
  }

  std::mt19937& rng_;
  SpanCanvasPixels fast_;
  ReferenceCanvasPixels reference_;
  Ticker fastTicks_, referenceTicks_;
  std::unique_ptr<eng::Texture> mirror_;
  std::vector<eng::IntRect> rects_;
  CustomStamp stamp_;
  std::vector<std::uint8_t> brushBytes_, lockMask_;
};

TEST(PixelLayerEquivalence, RandomWorkGivesIdenticalBuffersSumsAndCompletions) {
  int completions = 0;
  for (unsigned seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    // Size, picture and work all come from this generator, so a seed number is enough to repeat a
    // failing run.
    std::mt19937 rng(seed);
    const int width = std::uniform_int_distribution<int>(1, 260)(rng);
    const int height = std::uniform_int_distribution<int>(1, 260)(rng);
    const bool erasing = seed % 2 == 0;
    // Even seeds erase and odd seeds paint, which takes both branches of completion.
    Pair pair(width, height, rng, erasing ? 40.0f : -40.0f, erasing);
    for (int step = 0; step < 400; ++step) {
      pair.randomStep();
      // Buffers are compared at steps 4, 9, 14 and so on; sums and completions after each step.
      ASSERT_NO_FATAL_FAILURE(pair.expectSame(step % 5 == 4)) << "after step " << step;
    }
    ASSERT_NO_FATAL_FAILURE(pair.expectMirrorMatches());
    if (pair.ticks().completedAt >= 0) ++completions;
  }
  // The thresholds are set so that a good share of the runs cross them.
  EXPECT_GT(completions, 10);
}

TEST(PixelLayerEquivalence, EmptyAndSinglePixelLayers) {
  for (const auto& [w, h] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{1, 7}, std::pair{5, 1}}) {
    SCOPED_TRACE(testing::Message() << w << " x " << h);
    // The sizes give the seeds 0, 32, 38 and 156, so no two of them repeat the same random
    // sequence.
    std::mt19937 rng(w * 31 + h);
    Pair pair(w, h, rng, 0.0f, true);
    for (int step = 0; step < 200; ++step) {
      pair.randomStep();
      ASSERT_NO_FATAL_FAILURE(pair.expectSame(step % 3 == 2));
    }
    ASSERT_NO_FATAL_FAILURE(pair.expectMirrorMatches());
  }
}

}  // namespace
}  // namespace loom
