// The frame in which a panel of the main menu that was hidden at start first shows, drawn by
// the off-screen software renderer, against the frame before it. The panel's pictures are drawn
// after the menu's first frame by a worker thread (`pictures_ready:1`, half a second of frames
// later) or, when the panel opens at once (`pictures_ready:0`, the second frame), by the frame
// that shows it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/scene_setup.h"
#include "core/scene_names.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/engine.h"
#include "platform/packages/reward_calendar.h"
#include "scenes/image_cache.h"
#include "scenes/later_pictures.h"

namespace loom::bench {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kReadyFrames = 30;

struct Panel {
  const char* name;
  std::vector<const char*> objects;  // shown together when the panel opens
};
const Panel kPanels[] = {{"settings", {"SettingPanelPopup"}},
                         {"exit", {"ExitPopBg", "BlackTexture"}},
                         {"calendar", {eng::RewardCalendar::kWindowName}}};

void menuPanelOpenFrame(benchmark::State& state, const Panel& panel, bool picturesReady) {
  double before = 0;
  for (auto _ : state) {
    state.PauseTiming();
    kit::imageCache().clear();
    eng::SdlBackend device({.offscreen = true});
    auto engine = std::make_unique<eng::Engine>(device);
    engine->log.echo = false;
    engine->prefs.setInt("Privacy", 1);  // a later start: the notice stays hidden
    engine->loadScene(scenes::MainMenu);
    auto frame = [&] {
      engine->step(kFrame);
      kit::laterPictures().afterFrame();
    };
    for (int i = 0; i < (picturesReady ? kReadyFrames : 1); ++i) frame();
    if (picturesReady) kit::laterPictures().waitForWorker();
    const auto start = std::chrono::steady_clock::now();
    frame();
    before += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (const char* name : panel.objects) engine->findIncludingInactive(name)->setActive(true);
    state.ResumeTiming();
    frame();
    state.PauseTiming();
    kit::laterPictures().waitForWorker();
    engine.reset();
    state.ResumeTiming();
  }
  state.counters["frame_before_ms"] = before * 1e3 / static_cast<double>(state.iterations());
}

const bool registered = [] {
  app::registerScenes();
  for (const Panel& panel : kPanels)
    for (bool ready : {true, false}) {
      const std::string name =
          std::string("BM_MenuPanelOpenFrame/panel:") + panel.name + "/pictures_ready:" + (ready ? "1" : "0");
      benchmark::RegisterBenchmark(name.c_str(), [&panel, ready](benchmark::State& s) { menuPanelOpenFrame(s, panel, ready); })
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime()
          ->Iterations(5);
    }
  return true;
}();

}  // namespace
}  // namespace loom::bench
