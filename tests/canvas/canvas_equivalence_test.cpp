// The canvas on the fast pixel layer against the canvas on the step-by-step reference layer,
// driven by the same random strokes through the pointer: identical textures, reports and
// completion frames.
#include <gtest/gtest.h>

#include <random>

#include "../../bench/reference_canvas.h"
#include "canvas_fixture.h"

namespace loom {
namespace {

struct StrokeRun {
  int layersBuilt = 0;  // by the layer factory the run was given
  std::vector<std::uint8_t> texture;
  std::vector<float> reports;
  int completedFrame = -1;
  std::vector<LevelCall> calls;
};

class CanvasEquivalence : public CanvasFixture {
 protected:
  void TearDown() override {
    TavrinMasking::pixelLayerFactory = [] { return std::make_unique<SpanCanvasPixels>(); };
    CanvasFixture::TearDown();
  }

  // The restart resets the layer factory, so the run's own is set after it.
  template <class Layer>
  StrokeRun play(unsigned seed, bool erasing) {
    restart();
    layersBuilt = 0;
    TavrinMasking::pixelLayerFactory = [this] {
      ++layersBuilt;
      return std::make_unique<Layer>();
    };
    loom::game(engine()).manager.CarpetsSelection = 1;
    std::mt19937 rng(seed);
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const int w = pick(40, 160), h = pick(40, 160);
    TavrinMasking& canvas = makeCanvas(picture(w, h), [&](TavrinMasking& c) {
      c.IsRemove = erasing;
      c.isInitialAlphaZero = !erasing;
      c.Complete = erasing ? 60 : -60;
      c.paintColor.a = erasing ? 0 : 255;
      c.realTimeTexUpdate = seed % 3 != 0;
      c.brushSize = pick(2, 30);
    });
    StrokeRun run;
    canvas.add_OnPrecentageAlphaChange({this, [&run](float v) { run.reports.push_back(v); }});
    for (int frame = 0; frame < 240; ++frame) {
      // Strokes wander a little beyond the layer's edges; now and then the pointer lifts.
      const float x = static_cast<float>(pick(-w / 4, w + w / 4)), y = static_cast<float>(pick(-h / 4, h + h / 4));
      if (pick(0, 9) == 0) release();
      else moveTo(worldAt(canvas, x, y));
      if (canvas.completed && run.completedFrame < 0) run.completedFrame = frame;
    }
    runSeconds(0.2);
    run.texture.assign(canvas.drawingTexture->raw().begin(), canvas.drawingTexture->raw().end());
    EXPECT_TRUE(textureMatchesBuffer(canvas));
    run.calls = recordedLevelCalls(engine());
    run.layersBuilt = layersBuilt;
    return run;
  }

  int layersBuilt = 0;
};

TEST_F(CanvasEquivalence, SameStrokesSameResults) {
  int completions = 0;
  for (unsigned seed = 1; seed <= 12; ++seed) {
    const bool erasing = seed % 2 == 1;
    const StrokeRun fast = play<SpanCanvasPixels>(seed, erasing);
    const StrokeRun reference = play<ReferenceCanvasPixels>(seed, erasing);
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    EXPECT_EQ(fast.layersBuilt, 1);
    EXPECT_EQ(reference.layersBuilt, 1);
    EXPECT_TRUE(fast.texture == reference.texture);
    EXPECT_EQ(fast.reports, reference.reports);
    EXPECT_EQ(fast.completedFrame, reference.completedFrame);
    EXPECT_EQ(fast.calls, reference.calls);
    completions += fast.completedFrame >= 0;
  }
  EXPECT_GE(completions, 4);
}

}  // namespace
}  // namespace loom
