// The coverage check of the dirt canvas: the countdown, the reports to listeners, completion of
// erasing and painting layers, and the signal to the level controller.
#include <gtest/gtest.h>

#include "canvas_fixture.h"

namespace loom {
namespace {

class CanvasCoverage : public CanvasFixture {
 protected:
  // A 100 x 100 erasing layer that starts opaque, or painting layer that starts transparent,
  // with a recording listener besides its companion.
  TavrinMasking& layer(bool erasing, float complete, CanvasScene scene = {}) {
    TavrinMasking& canvas = makeCanvas(picture(100, 100), [=](TavrinMasking& c) {
      c.IsRemove = erasing;
      c.Complete = complete;
      c.isInitialAlphaZero = !erasing;
      c.paintColor = {0, 0, 0, static_cast<std::uint8_t>(erasing ? 0 : 255)};
    }, scene);
    canvas.add_OnPrecentageAlphaChange({this, [this](float value) { reports.push_back(value); }});
    return canvas;
  }
  std::vector<float> reports;
};

TEST_F(CanvasCoverage, ScanOnEveryThirtiethStampReportsTheValue) {
  TavrinMasking& canvas = layer(true, 200);
  canvas.SetBrushSize(1);
  for (int i = 0; i < 29; ++i) canvas.DrawCircle(-10, -10);
  EXPECT_TRUE(reports.empty());
  canvas.DrawCircle(-10, -10);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_FLOAT_EQ(reports[0], -100);
  EXPECT_FLOAT_EQ(canvas.TotalPainted, -100);
  EXPECT_EQ(canvas.checkAlphaValue, 30);
  for (int i = 0; i < 30; ++i) canvas.DrawCircle(50, 50);  // radius 1: three cells
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_FLOAT_EQ(reports[1], 100.0f * (3 - 9997) / 10000);
}

TEST_F(CanvasCoverage, ErasingLayerCompletesAtThresholdLessOne) {
  loom::game(engine()).manager.CarpetsSelection = 1;
  TavrinMasking& canvas = layer(true, 90);
  canvas.endsStage = Operation::BrushOut;
  canvas.SetBrushSize(50);  // one stamp clears a disc of about 78.5 % of the layer
  // 94.5 % transparent gives 89: the first stamp's scan must wait for the 30th stamp.
  for (int i = 0; i < 29; ++i) canvas.DrawCircle(50, 50);
  EXPECT_FALSE(canvas.completed);
  canvas.DrawCircle(50, 50);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_LT(reports[0], 89);
  EXPECT_FALSE(canvas.completed);
  for (int i = 0; i < 15; ++i) canvas.DrawCircle(0, 0);
  for (int i = 0; i < 15; ++i) canvas.DrawCircle(99, 99);
  for (int i = 0; i < 15; ++i) canvas.DrawCircle(0, 99);
  for (int i = 0; i < 14; ++i) canvas.DrawCircle(99, 0);
  EXPECT_FALSE(canvas.completed);
  canvas.DrawCircle(99, 0);
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_GE(reports[2], 89);
  EXPECT_TRUE(canvas.completed);
  EXPECT_FALSE(canvas.enableTouch);
  EXPECT_FALSE(layerObject->get<eng::MeshCollider>()->enabled());
  for (std::size_t i = 3; i < canvas.pixels().size(); i += 4) ASSERT_EQ(canvas.pixels()[i], 0);
  EXPECT_TRUE(textureMatchesBuffer(canvas));
  const auto& lines = log().lines();
  const auto removed = std::find_if(lines.begin(), lines.end(), [](const eng::LogLine& l) { return l.text == "removed"; });
  ASSERT_NE(removed, lines.end());
  ASSERT_NE(std::next(removed), lines.end());
  EXPECT_EQ(std::next(removed)->text, "Doneeee");
  EXPECT_EQ(recordedLevelCalls(engine()), (std::vector<LevelCall>{{1, Operation::BrushOut}}));

  // A second crossing after completion does nothing more.
  for (int i = 0; i < 60; ++i) canvas.DrawCircle(50, 50);
  EXPECT_EQ(recordedLevelCalls(engine()).size(), 1u);
}

// Exactly at the edge: with threshold 90 an erasing layer completes at a value of 89 and not at
// the value one pixel below it. The value is 100 x (clear - opaque) / pixels, so on 100 x 100
// pixels 89 is 9450 clear pixels and one pixel less is 88.98.
TEST_F(CanvasCoverage, ErasingLayerCompletesExactlyAtThresholdLessOne) {
  struct Case {
    int clearPixels;
    float value;
    bool completes;
  };
  for (const Case& c : {Case{9449, 88.98f, false}, Case{9450, 89, true}, Case{9500, 90, true}}) {
    SCOPED_TRACE(c.clearPixels);
    restart();
    eng::TexturePtr image = picture(100, 100);
    auto raw = image->rawMutable();
    for (int i = 0; i < c.clearPixels; ++i) raw[static_cast<std::size_t>(i) * 4 + 3] = 0;
    TavrinMasking& canvas = makeCanvas(std::move(image), [](TavrinMasking& layer) {
      layer.IsRemove = true;
      layer.Complete = 90;
      layer.paintColor = {0, 0, 0, 0};
    });
    std::vector<float> values;
    canvas.add_OnPrecentageAlphaChange({this, [&values](float value) { values.push_back(value); }});
    canvas.SetBrushSize(1);
    for (int i = 0; i < 30; ++i) canvas.DrawCircle(-10, -10);  // off the layer: only the scan
    ASSERT_EQ(values.size(), 1u);
    EXPECT_NEAR(values[0], c.value, 1e-3f);
    EXPECT_EQ(canvas.completed, c.completes);
  }
}

TEST_F(CanvasCoverage, PaintingLayerCompletesAtThresholdAndShowsThePicture) {
  loom::game(engine()).manager.CarpetsSelection = 4;
  TavrinMasking& canvas = layer(false, -80);
  canvas.endsStage = Operation::SoapMachioneWorkOut;
  canvas.SetBrushSize(50);
  for (int i = 0; i < 30; ++i) canvas.DrawCircle(50, 50);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_GT(reports[0], -80);  // the disc leaves the corners transparent
  EXPECT_FALSE(canvas.completed);
  for (int i = 0; i < 30; ++i) canvas.DrawCircle(i % 2 ? 0 : 99, i % 4 < 2 ? 0 : 99);
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_LE(reports[1], -80);
  EXPECT_TRUE(canvas.completed);
  EXPECT_TRUE(log().contains("Completed"));
  EXPECT_FALSE(log().contains("Doneeee"));
  EXPECT_TRUE(sameBytes(canvas.pixels(), canvas.clearPixels()));
  EXPECT_EQ(recordedLevelCalls(engine()), (std::vector<LevelCall>{{4, Operation::SoapMachioneWorkOut}}));
}

// A finished layer that its stage hides lets go of its buffers and texture; shown again, it has
// them back in its final look. A layer still running keeps them while hidden.
TEST_F(CanvasCoverage, AFinishedLayerLetsGoOfItsPixelsWhileHidden) {
  for (const bool erasing : {true, false}) {
    SCOPED_TRACE(erasing ? "erasing" : "painting");
    restart();
    TavrinMasking& canvas = layer(erasing, erasing ? -100 : 100);
    canvas.SetBrushSize(1);
    for (int i = 0; i < 30; ++i) canvas.DrawCircle(-10, -10);  // off the layer: only the scan
    ASSERT_TRUE(canvas.completed);
    const std::vector<std::uint8_t> look(canvas.pixels().begin(), canvas.pixels().end());
    const std::weak_ptr<eng::Texture> texture = canvas.drawingTexture;
    layerObject->setActive(false);
    EXPECT_TRUE(texture.expired()) << "the material let go of the texture too";
    EXPECT_TRUE(canvas.pixels().empty());
    layerObject->setActive(true);
    step();
    EXPECT_TRUE(sameBytes(canvas.pixels(), look));
    EXPECT_TRUE(textureMatchesBuffer(canvas));
    EXPECT_EQ(layerObject->get<eng::MeshRenderer>()->material->texture("_MainTex"), canvas.drawingTexture);
  }
  restart();
  TavrinMasking& running = layer(true, 90);
  layerObject->setActive(false);
  EXPECT_EQ(running.pixels().size(), 100u * 100 * 4);
  EXPECT_TRUE(running.drawingTexture);
}

// A done layer posts the end it was told when it was built, for the level being played; a layer
// told none completes silently.
TEST_F(CanvasCoverage, ADoneLayerPostsTheEndItWasToldForTheLevelPlayed) {
  struct Case { int level; bool erasing; std::optional<Operation> ends; std::vector<LevelCall> calls; };
  const Case cases[] = {
      {2, true, Operation::BrushOut, {{2, Operation::BrushOut}}},
      {1, true, Operation::WiperOut, {{1, Operation::WiperOut}}},
      {8, false, Operation::VacumeOut, {{8, Operation::VacumeOut}}},
      {2, true, std::nullopt, {}},
      {5, false, std::nullopt, {}},
  };
  for (const Case& c : cases) {
    restart();
    loom::game(engine()).manager.CarpetsSelection = c.level;
    TavrinMasking& canvas = layer(c.erasing, c.erasing ? -100 : 100);
    canvas.endsStage = c.ends;
    for (int i = 0; i < 30; ++i) canvas.DrawCircle(-99, -99);
    EXPECT_TRUE(canvas.completed) << c.level;
    EXPECT_EQ(recordedLevelCalls(engine()), c.calls) << "level " << c.level;
  }
}

TEST_F(CanvasCoverage, WithoutListenerTheLayerNeverCompletes) {
  TavrinMasking& canvas = makeCanvas(picture(20, 20), [](TavrinMasking& c) { c.IsRemove = true; c.Complete = -100; },
                                     {.companion = false});
  for (int i = 0; i < 90; ++i) canvas.DrawCircle(10, 10);
  EXPECT_FALSE(canvas.completed);
  EXPECT_EQ(canvas.TotalPainted, 0);
  EXPECT_EQ(canvas.checkAlphaValue, 30);
}

TEST_F(CanvasCoverage, CompanionListensOnlyWhileItsObjectIsActive) {
  TavrinMasking& canvas = makeCanvas(picture(20, 20), [](TavrinMasking& c) { c.IsRemove = true; c.Complete = -100; });
  layerObject->setActive(false);
  for (int i = 0; i < 30; ++i) canvas.DrawCircle(10, 10);
  EXPECT_FALSE(canvas.completed);
  layerObject->setActive(true);
  for (int i = 0; i < 30; ++i) canvas.DrawCircle(10, 10);
  EXPECT_TRUE(canvas.completed);
}

TEST_F(CanvasCoverage, ListenersUnsubscribe) {
  TavrinMasking& canvas = layer(true, 200);
  canvas.remove_OnPrecentageAlphaChange({this, {}});
  for (int i = 0; i < 30; ++i) canvas.DrawCircle(10, 10);
  EXPECT_TRUE(reports.empty());
  EXPECT_LT(canvas.TotalPainted, 0);  // the companion still listens
}

}  // namespace
}  // namespace loom
