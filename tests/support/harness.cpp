/*
 * Runs the engine frame by frame for a test: the pointer helpers write the input into
 * backend_.next, and step() advances the engine by kDt per frame. Loading, waiting and clicking go
 * through step() too, so a script from playScript() keeps playing under them and is applied after
 * the test's own input. SetUp() has to come first, as it creates the engine they use.
 */
#include "support/harness.h"

#include <fstream>
#include <sstream>

eng::Camera& addMainCamera(eng::Engine& engine, float size) {
  eng::SceneObject& o = engine.create("Main Camera");
  o.tag = "MainCamera";
  o.localPosition = {0, 0, -10};
  auto& camera = o.add<eng::Camera>();
  camera.orthographicSize = size;
  return camera;
}

void Harness::SetUp() {
  engine_ = std::make_unique<eng::Engine>(backend_);
  engine_->log.echo = false;
  engine_->drawEnabled = false;
}

void Harness::TearDown() {
  // The script's callback reaches the engine through this fixture, so it goes first. The folder
  // goes last, after the engine that owns the preference store.
  script_.reset();
  engine_.reset();
  prefsFolder_.reset();
}

void Harness::openPrefsFile() {
  // A second call keeps the folder, so a fresh engine opens the file the earlier one used.
  if (!prefsFolder_) prefsFolder_ = std::make_unique<TestFolder>("prefs");
  std::string error;
  ASSERT_TRUE(prefs().open((*prefsFolder_ / "prefs.json").string(), error)) << error;
}

nlohmann::json Harness::storedPrefs() const {
  if (!prefsFolder_) return nlohmann::json::object();
  std::ifstream in(*prefsFolder_ / "prefs.json");
  if (!in) return nlohmann::json::object();
  return nlohmann::json::parse(in, nullptr, false);
}

void Harness::load(const std::string& scene) {
  ASSERT_TRUE(engine_->loadScene(scene)) << scene;
  step();
}

void Harness::step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // The clock still shows the previous frame's time, hence the added kDt: the first frame after
    // playScript() is at 1/60 s, not 0.
    if (script_) script_->apply(engine_->clock.realTime() + kDt - scriptStart_, backend_.next);
    engine_->step(kDt);
  }
}

void Harness::playScript(const std::string& lines) {
  std::vector<app::ScriptEvent> events;
  std::istringstream in(lines);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    app::ScriptEvent event;
    std::string why;
    ASSERT_TRUE(app::parseScriptLine(line, event, why)) << "script line " << number << ": " << why;
    event.line = number;
    events.push_back(std::move(event));
  }
  scriptStart_ = engine_->clock.realTime();
  script_ = std::make_unique<app::ScriptedPointer>(std::move(events), [this](const app::ScriptEvent& e) -> std::optional<eng::Vec2> {
    if (e.place == app::ScriptEvent::Place::World) return toPixels(e.point);
    // Screen points are fractions: 0.5, 0.5 is the middle.
    if (e.place == app::ScriptEvent::Place::Screen) return eng::Vec2{e.point.x * eng::kScreenWidth, e.point.y * eng::kScreenHeight};
    return std::nullopt;
  });
}

void Harness::runSeconds(double seconds) {
  // The slack absorbs rounding in the summed frame times; without it one second could take 61
  // frames instead of 60.
  const double end = engine_->clock.realTime() + seconds - 1e-9;
  while (engine_->clock.realTime() < end) step();
}

eng::Vec2 Harness::toPixels(eng::Vec2 world) {
  eng::Camera* cam = engine_->mainCamera();
  if (!cam) return world;
  eng::Vec3 s = cam->worldToScreen({world.x, world.y, 0});
  return {s.x, eng::kScreenHeight - s.y};
}

void Harness::pointerAtPixels(eng::Vec2 topLeft, bool held) {
  backend_.next.pointerAvailable = true;
  backend_.next.pointer = topLeft;
  backend_.next.pointerHeld = held;
}

void Harness::press(eng::Vec2 world) {
  pointerAtPixels(toPixels(world), true);
  step();
}

void Harness::moveTo(eng::Vec2 world) {
  pointerAtPixels(toPixels(world), true);
  step();
}

void Harness::release() {
  backend_.next.pointerHeld = false;
  step();
}

void Harness::click(const std::string& objectName) {
  eng::SceneObject* o = engine_->find(objectName);
  ASSERT_NE(o, nullptr) << objectName;
  click(*o);
}

void Harness::click(eng::SceneObject& o) {
  auto* element = o.get<eng::UiElement>();
  ASSERT_NE(element, nullptr) << o.name << " has no UI element";
  eng::Rect r = element->screenRect();
  // The rectangle's y counts from the bottom, the pointer's from the top, so the centre is
  // flipped.
  pointerAtPixels({r.x + r.w / 2, eng::kScreenHeight - (r.y + r.h / 2)}, true);
  step();
  backend_.next.pointerHeld = false;
  step();
}
