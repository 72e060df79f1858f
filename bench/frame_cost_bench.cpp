// What drawing a frame costs the renderer, through the real one (the off-screen software
// renderer): the idle main menu and each stage of level 1 with the bot at work. Counters, per
// frame: draw calls handed to the renderer, texture bytes uploaded, pixels blended against the
// screen's pixel count (overdraw), pixels copied from the settled layer (the leading draws that
// stay the same, drawn once) against the same count, pixels drawn again (the whole screen, or
// the rectangles that changed) against the same count, and the share of frames whose picture
// changed (the others need not be drawn again). The time is that of a whole frame: update, draw
// list and drawing. `/window` draws into a window on SDL's off-screen video driver instead (GL,
// Mesa's software renderer), whose framebuffer keeps the last frame, so that only the changed
// rectangles are drawn again: its counters are those of a window; its time is not that of the
// drawing, which Mesa leaves undone in an off-screen window until its pixels are read.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/scene_setup.h"
#include "autoplay/bot.h"
#include "core/scene_names.h"
#include "level/level_dispatch.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/engine.h"
#include "scenes/later_pictures.h"
#include "tools/DragObjects.h"

namespace loom::bench {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kSettleFrames = 600;  // at most, for a tool to come in or a screen to settle

eng::SdlBackendOptions deviceOptions(bool window) {
  if (!window) return {.offscreen = true};
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("ALSOFT_DRIVERS", "null", 1);
  return {.windowWidth = eng::kScreenWidth, .windowHeight = eng::kScreenHeight};
}

// The off-screen device, or a window, with a player's input mixed in.
class PlayedDevice : public eng::Backend {
 public:
  explicit PlayedDevice(bool window) : device(deviceOptions(window)) {}
  std::function<void(eng::RawInput&)> player;
  eng::SdlBackend device;

  void pollInput(eng::RawInput& out) override {
    device.pollInput(out);
    if (player) player(out);
  }
  bool present(const eng::DrawList& list) override { return device.present(list); }
  bool readScreen(std::vector<std::uint8_t>& rgba) override { return device.readScreen(rgba); }
  eng::AudioDevice& audio() override { return device.audio(); }
  void vibrate(int milliseconds) override { device.vibrate(milliseconds); }
  bool openAddress(const std::string& address) override { return device.openAddress(address); }
};

// A screen to measure: how it is reached with drawing off, and whether the bot plays it.
struct Screen {
  const char* name;
  const char* scene;
  std::vector<Operation> stagesDone;  // level 1's stages ended before measuring
  const char* tool;                        // the tool that waits to be dragged, or null
};

const Screen kScreens[] = {
    {"menu", scenes::MainMenu, {}, nullptr},
    {"level1:vacuum", "CarpetCleaningScene", {}, "CollisionObj"},
    {"level1:brush", "CarpetCleaningScene", {Operation::VacumeOut}, "DustBrush"},
    {"level1:spray", "CarpetCleaningScene", {Operation::VacumeOut, Operation::BrushOut}, "Nozzle"},
    {"level1:wiper", "CarpetCleaningScene",
     {Operation::VacumeOut, Operation::BrushOut, Operation::SaprayOut}, "Wiper"},
    {"level1:blower", "CarpetCleaningScene",
     {Operation::VacumeOut, Operation::BrushOut, Operation::SaprayOut, Operation::WiperOut},
     "Blur"},
    {"level1:complete", "CarpetCleaningScene",
     {Operation::VacumeOut, Operation::BrushOut, Operation::SaprayOut, Operation::WiperOut,
      Operation::BlurOut},
     nullptr},
};

class ScreenRig {
 public:
  ScreenRig(const Screen& screen, bool window) : device_(window) {
    engine_ = std::make_unique<eng::Engine>(device_);
    engine_->log.echo = false;
    engine_->prefs.setInt("Privacy", 1);  // a later start: the notice stays hidden
    engine_->drawEnabled = false;
    engine_->loadScene(screen.scene);
    frame();
    const bool level = std::string(screen.scene) != scenes::MainMenu;
    if (level) waitForTool("CollisionObj");
    for (Operation done : screen.stagesDone) {
      callLevelOperation(*engine_, 1, done);
      frame();
    }
    if (screen.tool) ready_ = waitForTool(screen.tool);
    else settle();
    if (level) {
      bot_ = std::make_unique<autoplay::Bot>(*engine_);
      device_.player = [this](eng::RawInput& raw) { bot_->feed(raw); };
    }
    engine_->drawEnabled = true;
    frame();  // uploads every texture once: measured frames start from a drawn one
  }

  bool ready() const { return ready_; }
  const eng::FrameStats& stats() const { return device_.device.frameStats(); }

  void frame() {
    engine_->step(kFrame);
    kit::laterPictures().afterFrame();
  }

 private:
  bool waitForTool(const char* name) {
    for (int i = 0; i < kSettleFrames; ++i) {
      if (eng::SceneObject* o = engine_->find(name); o && o->get<DragObjects>()) return true;
      frame();
    }
    return false;
  }
  // Lets the screen's entrance and the background pictures finish.
  void settle() {
    for (int i = 0; i < kSettleFrames / 2; ++i) frame();
    kit::laterPictures().waitForWorker();
  }

  PlayedDevice device_;
  std::unique_ptr<eng::Engine> engine_;
  std::unique_ptr<autoplay::Bot> bot_;
  bool ready_ = true;
};

void frameCost(benchmark::State& state, const Screen& screen, bool window) {
  ScreenRig rig(screen, window);
  if (!rig.ready()) state.SkipWithError((std::string("the tool ") + screen.tool + " never became draggable").c_str());
  double drawCalls = 0, uploaded = 0, blended = 0, copied = 0, redrawn = 0, changed = 0;
  for (auto _ : state) {
    rig.frame();
    const eng::FrameStats& s = rig.stats();
    drawCalls += s.drawCalls;
    uploaded += static_cast<double>(s.uploadedBytes);
    blended += s.blendedPixels;
    copied += s.copiedPixels;
    redrawn += s.redrawnPixels;
    changed += s.changed ? 1 : 0;
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["draw_calls"] = drawCalls / frames;
  state.counters["upload_bytes"] = uploaded / frames;
  state.counters["overdraw"] = blended / frames / (static_cast<double>(eng::kScreenWidth) * eng::kScreenHeight);
  state.counters["settled_copy"] = copied / frames / (static_cast<double>(eng::kScreenWidth) * eng::kScreenHeight);
  state.counters["redrawn"] = redrawn / frames / (static_cast<double>(eng::kScreenWidth) * eng::kScreenHeight);
  state.counters["changed_share"] = changed / frames;
}

const bool registered = [] {
  app::registerScenes();
  for (const bool window : {false, true}) {
    for (const Screen& screen : kScreens) {
      benchmark::RegisterBenchmark((std::string("BM_FrameCost/") + screen.name + (window ? "/window" : "")).c_str(),
                                   [&screen, window](benchmark::State& s) { frameCost(s, screen, window); })
          ->Unit(benchmark::kMillisecond);
    }
  }
  return true;
}();

}  // namespace
}  // namespace loom::bench
