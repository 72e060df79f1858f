#include "app/runner.h"

#include <cstdio>
#include <stdexcept>

#include "app/automation_backend.h"
#include "app/input_script.h"
#include "app/output_checks.h"
#include "app/state_dump.h"
#include "autoplay/bot.h"
#include "autoplay/game_bot.h"
#include "core/scene_names.h"
#include "core/level_roster.h"
#include "platform/audio/mix_recording.h"
#include "platform/backend/sdl/png.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/engine.h"
#include "platform/file_write.h"
#include "platform/freed_memory.h"
#include "platform/json_text.h"
#include "platform/packages/ad_mediation.h"
#include "platform/packages/reward_calendar.h"
#include "platform/stop_signal.h"
#include "scenes/game_sounds.h"
#include "scenes/later_pictures.h"
#include "scenes/menu_kit.h"

namespace app {

namespace {

constexpr double kEpsilon = 1e-9;
constexpr int kExitFailure = 1;
// The warm cream of the loading screen: what the window shows until the first scene is drawn.
constexpr eng::Color kOpeningColor{0.99f, 0.93f, 0.82f, 1};

// Logical screen pixels (top left, y down) of a scripted event's point in the running scene.
std::optional<eng::Vec2> pixelsOf(eng::Engine& engine, const ScriptEvent& e) {
  switch (e.place) {
    case ScriptEvent::Place::Screen:
      return eng::Vec2{e.point.x * eng::kScreenWidth, e.point.y * eng::kScreenHeight};
    case ScriptEvent::Place::World: {
      eng::Camera* camera = engine.mainCamera();
      if (!camera) {
        engine.log.warning("--input line " + std::to_string(e.line) + ": no main camera for a world point");
        return std::nullopt;
      }
      const eng::Vec3 s = camera->worldToScreen({e.point.x, e.point.y, 0});
      return eng::Vec2{s.x, eng::kScreenHeight - s.y};
    }
    case ScriptEvent::Place::Object: {
      eng::SceneObject* o = engine.find(e.object);
      auto* element = o ? o->get<eng::UiElement>() : nullptr;
      if (!element) {
        engine.log.warning("--input line " + std::to_string(e.line) + ": no active UI element named '" + e.object + "'");
        return std::nullopt;
      }
      const eng::Rect r = element->screenRect();
      return eng::Vec2{r.x + r.w / 2, eng::kScreenHeight - (r.y + r.h / 2)};
    }
    case ScriptEvent::Place::None: break;
  }
  return std::nullopt;
}

// The same, refusing a point that leaves the float range on the screen or back in the world,
// where the game would take it: a ray from it would hit with NaN texture coordinates.
std::optional<eng::Vec2> locate(eng::Engine& engine, const ScriptEvent& e) {
  const std::optional<eng::Vec2> pixels = pixelsOf(engine, e);
  if (!pixels) return std::nullopt;
  const eng::Camera* camera = engine.mainCamera();
  const bool finite = pixels->finite() && (!camera || camera->screenToWorld({pixels->x, eng::kScreenHeight - pixels->y, 0}).finite());
  if (!finite) {
    engine.log.warning("--input line " + std::to_string(e.line) + ": the point is beyond the float range on the screen; the event is dropped");
    return std::nullopt;
  }
  return pixels;
}

// The house ads the simulated network shows, and how it answers.
void configureAdNetwork(eng::AdMediation& ads, eng::AdFill fill) {
  ads.settings.fill = fill;
  ads.settings.houseTitle = "Loomshine";
  ads.settings.houseLine = "A fresh carpet every day";
}

bool screenshot(eng::Backend& backend, const std::string& path) {
  std::vector<std::uint8_t> pixels;
  if (!backend.readScreen(pixels)) {
    std::fprintf(stderr, "Error: no frame to write to %s\n", path.c_str());
    return false;
  }
  return eng::writePng(path, eng::kScreenWidth, eng::kScreenHeight, pixels);
}

bool writeJson(const std::string& path, const nlohmann::json& value) {
  std::string reason;
  const bool ok = eng::writeWholeFile(path, eng::jsonText(value, 2) + "\n", false, reason);
  if (!ok) std::fprintf(stderr, "Error: cannot write %s: %s\n", path.c_str(), reason.c_str());
  return ok;
}

// A name from the command line as it goes into a message: long ones are cut.
std::string shortened(const std::string& name) {
  constexpr std::size_t kShown = 60;
  return name.size() <= kShown ? name : name.substr(0, kShown) + "... (" + std::to_string(name.size()) + " characters)";
}

class FrameLoop {
 public:
  FrameLoop(const Options& options, eng::SdlBackend& device, AutomationBackend& backend, eng::Engine& engine,
            eng::MixRecording& recording)
      : o_(options),
        device_(device),
        backend_(backend),
        engine_(engine),
        recording_(recording),
        pending_(options.screenshotsAt) {}

  // Runs until a limit is reached, the game quits or a stop signal comes; false when a screenshot
  // failed or was due after the run's end.
  bool run() {
    bool ok = true;
    // Headless frames are drawn only when something will read them.
    if (o_.headless) backend_.shouldDraw = [this] { return drawNeeded(); };
    while (!limitReached(engine_.clock.realTime(), engine_.clock.frame())) {
      // A signal seen before a frame makes it the last one, drawn for the outputs.
      const bool stopping = eng::stopSignalled();
      dt_ = o_.fixedStep ? o_.dt : device_.measuredFrameTime();
      backend_.setFrameEndTime(engine_.clock.realTime() + dt_);
      engine_.step(dt_);
      recording_.advanceTo(device_.mixer(), engine_.clock.realTime());
      // What the first frame need not wait for is made after it, in the background: the pictures
      // of hidden panels, the sounds of the levels.
      loom::kit::laterPictures().afterFrame();
      loom::startGameSounds();
      ok = takeDueScreenshots() && ok;
      if (stopping || engine_.input.quitRequested() || engine_.device.quitRequested()) break;
    }
    for (const TimedScreenshot& shot : pending_) {
      std::fprintf(stderr, "Error: --screenshot-at %g:%s: the run ended at %g s, before that time\n", shot.time,
                   shortened(shot.path).c_str(), engine_.clock.realTime());
      ok = false;
    }
    return ok;
  }

 private:
  bool limitReached(double realTime, long frames) const {
    return (o_.frames && frames >= *o_.frames) || (o_.seconds && realTime + kEpsilon >= *o_.seconds);
  }

  // Called during the frame's draw: the clock already shows this frame.
  bool drawNeeded() const {
    const double now = engine_.clock.realTime();
    for (const TimedScreenshot& shot : pending_) {
      if (shot.time <= now + kEpsilon) return true;
    }
    if (o_.screenshotPath.empty()) return false;
    return limitReached(now, engine_.clock.frame()) || engine_.device.quitRequested() || eng::stopSignalled();
  }

  bool takeDueScreenshots() {
    bool ok = true;
    const double now = engine_.clock.realTime();
    std::erase_if(pending_, [&](const TimedScreenshot& shot) {
      if (shot.time > now + kEpsilon) return false;
      ok = screenshot(backend_, shot.path) && ok;
      return true;
    });
    return ok;
  }

  const Options& o_;
  eng::SdlBackend& device_;
  AutomationBackend& backend_;
  eng::Engine& engine_;
  eng::MixRecording& recording_;
  std::vector<TimedScreenshot> pending_;
  double dt_ = 0;
};

}  // namespace

int run(const Options& o) {
  eng::giveLargeBlocksBackAtOnce();
  if (!eng::SceneRegistry::has(o.scene)) {
    std::fprintf(stderr, "Error: --scene: unknown scene '%s'\n", shortened(o.scene).c_str());
    std::string known;
    for (const std::string& name : eng::SceneRegistry::names()) known += (known.empty() ? "" : ", ") + name;
    std::fprintf(stderr, "Known scenes: %s\n", known.c_str());
    return kExitUnknownScene;
  }
  if (const std::optional<std::string> problem = outputProblem(o)) {
    std::fprintf(stderr, "Error: %s\n", problem->c_str());
    return kExitBadArguments;
  }
  std::vector<ScriptEvent> script;
  if (!o.inputPath.empty()) {
    std::string error;
    if (!readInputScript(o.inputPath, script, error)) {
      std::fprintf(stderr, "Error: %s\n", error.c_str());
      return kExitBadArguments;
    }
  }

  std::unique_ptr<eng::SdlBackend> device;
  try {
    device = std::make_unique<eng::SdlBackend>(
        eng::SdlBackendOptions{.offscreen = o.headless, .openingColor = kOpeningColor});
  } catch (const std::runtime_error& e) {
    std::fprintf(stderr, "Error: cannot open the %s: %s\n", o.headless ? "off-screen renderer" : "window", e.what());
    return kExitFailure;
  }
  AutomationBackend backend(*device);
  eng::Engine engine(backend);
  if (!script.empty()) {
    backend.setScript(std::make_unique<ScriptedPointer>(
        std::move(script), [&engine](const ScriptEvent& e) { return locate(engine, e); }));
    backend.scriptReady = [&engine] { return engine.mainCamera() != nullptr; };
  }
  // Started in a level, the bot plays that level and the game quits once it is back at the
  // level's grid; started anywhere else, the bot plays the whole game.
  if (const char* levelGrid = loom::gridOfLevelScene(o.scene); o.autoplay && levelGrid) {
    auto bot = std::make_shared<loom::autoplay::Bot>(engine);
    backend.player = [bot, &engine, grid = std::string(levelGrid)](eng::RawInput& raw) {
      bot->feed(raw);
      if (engine.activeScene() == grid) engine.device.quit();
    };
  } else if (o.autoplay) {
    // Once nothing is left to play, the bot leaves the game as a player would, and it saves.
    auto bot = std::make_shared<loom::autoplay::GameBot>(engine);
    backend.player = [bot, &engine](eng::RawInput& raw) {
      bot->feed(raw);
      if (bot->finished()) engine.device.quit();
    };
  }
  if (!o.tracePath.empty() && !engine.trace.open(o.tracePath)) {
    std::fprintf(stderr, "Error: --trace: cannot write %s\n", o.tracePath.c_str());
    return kExitBadArguments;
  }
  eng::MixRecording recording;
  if (!o.audioOutPath.empty() && !recording.open(o.audioOutPath)) {
    std::fprintf(stderr, "Error: --audio-out: cannot write %s\n", o.audioOutPath.c_str());
    return kExitBadArguments;
  }
  engine.device.reachability = o.network;
  engine.device.shareFolder = o.shareDir;
  if (std::string error; !engine.prefs.open(o.prefsPath, error)) {
    std::fprintf(stderr, "Error: --prefs: %s\n", error.c_str());
    return kExitBadArguments;
  }
  // A browser tab may be closed at any moment: every frame that changed a key saves.
  if (o.autosave) engine.prefs.saveInterval = 0;
  engine.loadScene(o.scene);
  configureAdNetwork(eng::AdMediation::of(engine), o.ads);
  if (o.today) eng::RewardCalendar::of(engine).dateOverride = o.today;

  bool ok = FrameLoop(o, *device, backend, engine, recording).run();
  loom::kit::laterPictures().stop();
  loom::finishGameSounds();
  loom::menukit::finishBackgroundMusic();
  if (std::string reason; !engine.prefs.save(reason)) {
    std::fprintf(stderr, "Error: could not save preference file %s: %s\n", engine.prefs.path().c_str(), reason.c_str());
    ok = false;
  }
  if (!o.screenshotPath.empty()) ok = screenshot(backend, o.screenshotPath) && ok;
  if (!o.dumpStatePath.empty()) ok = writeJson(o.dumpStatePath, dumpState(engine)) && ok;
  if (std::string reason; !recording.close(reason)) {
    std::fprintf(stderr, "Error: cannot write %s: %s\n", o.audioOutPath.c_str(), reason.c_str());
    ok = false;
  }
  if (std::string reason; !engine.trace.close(reason)) {
    std::fprintf(stderr, "Error: cannot write %s: %s\n", o.tracePath.c_str(), reason.c_str());
    ok = false;
  }
  return ok ? kExitOk : kExitFailure;
}

}  // namespace app
