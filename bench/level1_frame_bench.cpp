// One headless frame of level 1 in the brush stage, update only, while a fast stroke drags the
// brush across the dust layer (140 layer pixels per frame: 20 stamps at the default spacing):
// with the game's canvas layer and with the step-by-step reference layer.
#include <benchmark/benchmark.h>

#include <memory>

#include "canvas/TavrinMasking.h"
#include "canvas/span_canvas_pixels.h"
#include "level/level_dispatch.h"
#include "platform/backend/headless/null_backend.h"
#include "platform/engine.h"
#include "reference_canvas.h"
#include "scenes/level_layout.h"
#include "scenes/scenes.h"
#include "tools/DragObjects.h"

namespace loom::bench {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr float kStepPerFrame = 140.0f / layout::kCarpetPixelsPerUnit;  // world units
constexpr float kHalfSweep = 3.0f;

class Level1BrushStage {
 public:
  Level1BrushStage() {
    engine_ = std::make_unique<eng::Engine>(backend_);
    engine_->log.echo = false;
    engine_->drawEnabled = false;
    registerLevelScenes();
    engine_->loadScene("CarpetCleaningScene");
    runUntilDraggable("CollisionObj");  // the vacuum head
    callLevelOperation(*engine_, 1, Operation::VacumeOut);
    runUntilDraggable("DustBrush");
    // Measured frames must all be stroke frames: the layer never completes here.
    if (eng::SceneObject* dust = engine_->find("MaskingDust")) {
      auto* canvas = dust->get<TavrinMasking>();
      canvas->Complete = 1000;
      // Every report follows 30 stamps: the count proves the stroke's pace.
      canvas->add_OnPrecentageAlphaChange({this, [this](float) { stamps += 30; }});
    }
    brush_ = engine_->find("DustBrush");
    const eng::Vec3 grip = brush_->position();
    x_ = grip.x;
    y_ = layout::kCarpetCentre.y;
    pointAt({grip.x, grip.y}, true);
    engine_->step(kFrame);
  }

  long stamps = 0;

  bool ready() const { return brush_ != nullptr && brush_->get<DragObjects>() != nullptr; }

  // Moves the pointer (and the brush with it) one stroke step, sweeping to and fro across the
  // carpet's middle.
  void frame() {
    x_ += direction_ * kStepPerFrame;
    if (x_ > kHalfSweep || x_ < -kHalfSweep) direction_ = -direction_;
    pointAt({x_, y_}, true);
    engine_->step(kFrame);
  }

 private:
  void runUntilDraggable(const char* name) {
    for (int frame = 0; frame < 600; ++frame) {
      if (eng::SceneObject* o = engine_->find(name); o && o->get<DragObjects>()) return;
      engine_->step(kFrame);
    }
  }
  void pointAt(eng::Vec2 world, bool held) {
    const eng::Vec3 screen = engine_->mainCamera()->worldToScreen({world.x, world.y, 0});
    backend_.next.pointerAvailable = true;
    backend_.next.pointer = {screen.x, eng::kScreenHeight - screen.y};
    backend_.next.pointerHeld = held;
  }

  eng::NullBackend backend_;
  std::unique_ptr<eng::Engine> engine_;
  eng::SceneObject* brush_ = nullptr;
  float x_ = 0, y_ = 0, direction_ = 1;
};

template <class Layer>
void level1BrushFrame(benchmark::State& state) {
  TavrinMasking::pixelLayerFactory = [] { return std::make_unique<Layer>(); };
  {
    Level1BrushStage stage;
    if (!stage.ready()) state.SkipWithError("the brush stage of level 1 was not reached");
    const long stampsBefore = stage.stamps;
    for (auto _ : state) stage.frame();
    state.counters["stamps_per_frame"] =
        static_cast<double>(stage.stamps - stampsBefore) / static_cast<double>(state.iterations());
  }
  TavrinMasking::pixelLayerFactory = [] { return std::make_unique<SpanCanvasPixels>(); };
  state.SetItemsProcessed(state.iterations());
}

void BM_Level1BrushFrame(benchmark::State& s) { level1BrushFrame<SpanCanvasPixels>(s); }
void BM_Level1BrushFrame_Reference(benchmark::State& s) { level1BrushFrame<ReferenceCanvasPixels>(s); }

BENCHMARK(BM_Level1BrushFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Level1BrushFrame_Reference)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace loom::bench
