#pragma once
// Headless test fixture: a fresh engine per test on a backend that draws nothing, with
// helpers to load scenes, step frames or seconds and drive the pointer like a player.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/scripted_pointer.h"
#include "platform/backend/headless/null_backend.h"
#include "platform/engine.h"
#include "support/temp_file.h"

// The main camera (tagged "MainCamera") 10 units in front of the scene, with half the visible
// height `size` world units; for fixtures and for scene builders in tests.
eng::Camera& addMainCamera(eng::Engine& engine, float size = 5);

class Harness : public ::testing::Test {
 protected:
  static constexpr double kDt = 1.0 / 60.0;

  void SetUp() override;
  void TearDown() override;

  // A fresh engine, and with it a fresh run state of the game, for every test.
  eng::Engine& engine() { return *engine_; }
  eng::PreferenceStore& prefs() { return engine_->prefs; }
  eng::Log& log() { return engine_->log; }

  // Loads a registered scene and runs the frame that builds it.
  void load(const std::string& scene);
  void step(int frames = 1);
  // Runs frames until `seconds` of unscaled time have passed.
  void runSeconds(double seconds);
  // Runs frames until `done` holds or `maxSeconds` pass; returns whether it held.
  template <class F>
  bool runUntil(F done, double maxSeconds) {
    for (double t = 0; t < maxSeconds; t += kDt) {
      if (done()) return true;
      step();
    }
    return done();
  }

  // Pointer at a world point of the main camera (one frame each for press and release).
  void press(eng::Vec2 world);
  void moveTo(eng::Vec2 world);
  void release();
  // Presses and releases on the UI element of the object with that name, or of that object.
  void click(const std::string& objectName);
  void click(eng::SceneObject& object);
  // Pointer at a screen pixel, origin top left (device coordinates).
  void pointerAtPixels(eng::Vec2 topLeft, bool held);
  // Plays input-script lines, as --input reads them, into the frames that follow, as the program
  // does: "t" counts from this call, world points go through the main camera.
  void playScript(const std::string& lines);

  eng::SceneObject* find(const std::string& name) { return engine_->findIncludingInactive(name); }

  // Opens the preference store on a file of this test's own, in a folder that the end of the
  // test removes (also when it fails). A test that reopens a fresh engine calls it again.
  void openPrefsFile();
  // The preference file as it is on disk now: an empty object when there is none, a discarded
  // value when it is damaged.
  nlohmann::json storedPrefs() const;

  eng::NullBackend backend_;
  std::unique_ptr<eng::Engine> engine_;

 private:
  eng::Vec2 toPixels(eng::Vec2 world);
  std::unique_ptr<TestFolder> prefsFolder_;
  std::unique_ptr<app::ScriptedPointer> script_;
  double scriptStart_ = 0;
};
