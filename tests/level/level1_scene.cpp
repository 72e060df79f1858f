#include "level1_scene.h"

#include "core/GameManager.h"
#include "scenes/scenes.h"
#include "tools/AttacherObjects.h"
#include "tools/DragObjects.h"

namespace leveltest {

namespace {

using eng::Vec3;
using LC = loom::LevelController;

eng::ClipPtr clip(const char* name) {
  auto c = std::make_shared<eng::AudioClip>();
  c->name = name;
  c->samples.assign(4410, 0);
  return c;
}

eng::SpritePtr toolSprite() {
  static const eng::SpritePtr sprite = eng::makeSprite(std::make_shared<eng::Texture>(120, 160));
  return sprite;
}

void build(eng::Engine& e) {
  eng::SceneObject& cam = e.create("Main Camera");
  cam.tag = "MainCamera";
  cam.localPosition = {0, 0, -10};
  auto& camera = cam.add<eng::Camera>();

  eng::SceneObject& soundObject = e.create("SoundManager");
  auto& sounds = soundObject.add<loom::SoundManager>();
  auto channel = [&](const char* name, bool loop) {
    auto& source = e.create(name, &soundObject).add<eng::AudioSource>();
    source.loop = loop;
    return source.ref<eng::AudioSource>();
  };
  sounds.effectSource = channel("effects", false);
  sounds.loopSource = channel("loop", true);
  sounds.OtherloopSource = channel("other loop", true);
  sounds.LevelCompleteSound = clip("jingle");
  sounds.NormalButtonSound = clip("click");

  auto& c = e.create("GeneralCarpetScript").add<loom::GeneralCarpetScript>();
  c.mainCamera = camera.ref<eng::Camera>();
  auto plain = [&](const char* name, bool active = true, eng::SceneObject* parent = nullptr) {
    eng::SceneObject& o = e.create(name, parent);
    o.setActive(active);
    return o.ref();
  };
  auto tool = [&](const char* name, bool active) {
    eng::SceneObject& o = e.create(name);
    o.localPosition = kWaitingRight;
    o.add<eng::SpriteRenderer>().sprite = toolSprite();
    o.setActive(active);
    return o.ref();
  };
  auto particles = [&](const char* name) { return e.create(name).add<eng::ParticleSystem>().ref<eng::ParticleSystem>(); };

  c.AllCarpets = plain("AllCarpets");
  c.AllCarpets->localScale = {0.5f, 0.5f, 0.5f};
  c.VacumeMachine = tool("VacumeMachine", true);
  eng::SceneObject& head = e.create("VacumeMoveObj", c.VacumeMachine.get());
  head.add<eng::SpriteRenderer>().sprite = toolSprite();
  head.add<eng::BoxCollider2D>();
  c.VacumeMoveObj = head.ref();
  c.StartPoint = plain("StartPoint");
  for (int i = 0; i < 7; ++i) c.AllWastedObj.push_back(plain("Waste"));
  c.Brush = tool("Brush", true);
  c.Watersapray = tool("Watersapray", false);
  c.Wiper = tool("Wiper", true);
  c.AirBlur = tool("AirBlur", false);
  c.WaterLayer = plain("WaterLayer", false);
  c.Ketchup = plain("Ketchup");
  c.Ketchup->add<eng::BoxCollider2D>().setEnabled(false);
  c.MaskingWater = plain("MaskingWater", false);
  c.MaskingDust = plain("MaskingDust");
  c.CleanCarpet = plain("CleanCarpet", false);
  c.VacumeSound = plain("VacumeSound", false);
  c.BrushSound = plain("BrushSound", false);
  c.ShowerSound = plain("ShowerSound", false);
  c.WiperSound = plain("WiperSound", false);
  c.AirBlurSound = plain("AirBlurSound", false);
  c.DustParticle = particles("DustParticle");
  c.WaterParticle = particles("WaterParticle");
  c.TaskComplete = particles("TaskComplete");
  c.winPartice = particles("winPartice");

  eng::SceneObject& canvas = e.create("Canvas");
  canvas.add<eng::ScreenCanvas>();
  eng::SceneObject& bar = e.create("FilingBar", &canvas);
  bar.add<eng::Image>().fillAmount = 0;
  c._filingBar = bar.ref();
  for (int i = 0; i < 6; ++i) {
    eng::SceneObject& star = e.create("Star" + std::to_string(i), &canvas);
    star.localScale = {0, 0, 0};
    c.Stars[static_cast<std::size_t>(i)] = star.ref();
  }
  c.NextBtn = plain("NextBtn", false, &canvas);

  auto& attacher = e.create("ThreadAttacher").add<loom::AttacherObjects>();
  attacher.ThreadPrefab = {"Thread", [](eng::Engine& engine) -> eng::SceneObject& { return engine.create("Thread"); }};
  c.SkipLevel = plain("SkipLevel", true, &canvas);
}

}  // namespace

void Level1Scene::SetUp() {
  Harness::SetUp();
  loom::GameManager::Instance().resetForTests();
  eng::SceneRegistry::add(kSceneName, build);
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
  for (auto& o : engine().objects()) n += o->alive() && o->name == "Thread(Clone)";
  return n;
}

bool Level1Scene::threadFollows() { return loom::AttacherObjects::instance->Stop; }

void Level1Scene::runOpening() { ASSERT_TRUE(runUntil([&] { return draggable("VacumeMoveObj"); }, 3)); }

void Level1Scene::runUntilDraggable(const std::string& tool) {
  ASSERT_TRUE(runUntil([&] { return draggable(tool); }, 5)) << tool;
}

}  // namespace leveltest
