#include "menu_fixture.h"

#include "core/scene_names.h"
#include "scenes/scenes.h"

void MenuTest::SetUp() {
  restart();
  loom::registerMainMenuScene();
  loom::registerLoadingScene();
  loom::registerModeSelectionScene();
  loom::registerLevelGridScenes();
  for (int level = 1; level <= kLastStubLevel; ++level)
    eng::SceneRegistry::add(loom::scenes::levelScene(level), [](eng::Engine& e) { e.create("StubLevel"); });
}

void MenuTest::restart() {
  Harness::TearDown();
  Harness::SetUp();
  ads = &RecordingAds::install(engine());
}

void MenuTest::back() {
  backend_.next.backPressed = true;
  step();
}

void MenuTest::acceptNotice() { click("AcceptBtn"); }
