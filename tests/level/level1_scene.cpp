/*
 * Loads level 1's scene and answers the tests' questions by finding objects by name. The scenes
 * are registered and the ad recorder is installed before the load, because the opening chain
 * already asks for a banner. The run helpers step frames until a tool carries a DragObjects
 * component, the sign that its stage is ready for an exit.
 */
#include "level1_scene.h"

#include "any_level_scene.h"
#include "core/game_session.h"
#include "scenes/scenes.h"
#include "tools/AttacherObjects.h"
#include "tools/DragObjects.h"

namespace leveltest {

void Level1Scene::SetUp() {
  Harness::SetUp();
  registerAnyLevelScenes();
  eng::SceneRegistry::add(kElsewhere, [](eng::Engine& e) { e.create("Nothing"); });
  loom::registerLoadingScene();
  ads = &RecordingAds::install(engine());
  load(kSceneName);
}

eng::SceneObject& Level1Scene::object(const std::string& name) {
  eng::SceneObject* o = find(name);
  EXPECT_NE(o, nullptr) << name;
  return *o;
}

float Level1Scene::barFill() { return object("FilingBar").get<eng::Image>()->fillAmount; }

bool Level1Scene::draggable(const std::string& name) {
  eng::SceneObject* o = find(name);
  return o && o->get<loom::DragObjects>() != nullptr;
}

int Level1Scene::liveThreads() {
  int n = 0;
  // A destroyed object may still be listed, so the name alone is not enough.
  for (auto& o : engine().objects()) n += o->alive() && o->name == "Thread(Clone)";
  return n;
}

bool Level1Scene::threadFollows() { return loom::AttacherObjects::instance(engine())->Stop; }

void Level1Scene::runOpening() { ASSERT_TRUE(runUntil([&] { return draggable("VacumeMoveObj"); }, 3)); }

void Level1Scene::runUntilDraggable(const std::string& tool) {
  ASSERT_TRUE(runUntil([&] { return draggable(tool); }, 5)) << tool;
}

}  // namespace leveltest
