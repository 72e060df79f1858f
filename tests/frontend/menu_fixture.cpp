/*
 * Starts each menu test as a newly launched game with recorded advertising calls, and registers
 * the real menu scenes beside one-object stubs for the levels.
 */
#include "menu_fixture.h"

#include "core/level_roster.h"
#include "core/scene_names.h"
#include "scenes/scenes.h"

void MenuTest::SetUp() {
  restart();
  loom::registerMainMenuScene();
  loom::registerLoadingScene();
  loom::registerModeSelectionScene();
  loom::registerLevelGridScenes();
  loom::registerCollectionScene();
  for (const loom::LevelRow& row : loom::levelRoster())
    if (row.level != loom::levelRoster().back().level)
      eng::SceneRegistry::add(loom::scenes::levelScene(row.level), [](eng::Engine& e) { e.create("StubLevel"); });
}

void MenuTest::restart() {
  // SetUp comes through here too, so TearDown also runs before anything was set up.
  Harness::TearDown();
  Harness::SetUp();
  ads = &RecordingAds::install(engine());
}

void MenuTest::back() {
  backend_.next.backPressed = true;
  step();
}

void MenuTest::acceptNotice() { click("AcceptBtn"); }
