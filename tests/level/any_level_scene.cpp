/*
 * Builds a bare level for each row of the roster, so that tests can run the level controller
 * without the real artwork. Registering adds one scene per row, and loading such a scene calls
 * build, which makes the camera and sound channels first and then a controller whose references it
 * fills with placeholders. What matters in a placeholder is its starting state: active or hidden,
 * its collider on or off, its scale and its parent.
 */
#include "any_level_scene.h"

#include "core/SoundManager.h"
#include "level/StageChainController.h"
#include "tools/AttacherObjects.h"
#include "core/level_roster.h"

namespace leveltest {

namespace {

// The samples are all zero: the clip is silent but not empty, so a source has something to play.
eng::ClipPtr clip(const char* name) {
  auto c = std::make_shared<eng::AudioClip>();
  c->name = name;
  c->samples.assign(4410, 0);
  return c;
}

// One blank sprite is made on first use and shared by the tools of every scene built afterwards.
eng::SpritePtr toolSprite() {
  static const eng::SpritePtr sprite = eng::makeSprite(std::make_shared<eng::Texture>(120, 160));
  return sprite;
}

// The level must be in the roster, because the row looked up for it is dereferenced unchecked.
void build(eng::Engine& e, int level) {
  auto& camera = addMainCamera(e);

  eng::SceneObject& soundObject = e.create("SoundManager");
  auto& sounds = soundObject.add<loom::SoundManager>();
  // The loop flag also decides playOnAwake: the two looping channels start with the scene, the
  // effects channel waits to be told.
  auto channel = [&](const char* name, bool loop) {
    auto& source = e.create(name, &soundObject).add<eng::AudioSource>();
    source.loop = loop;
    source.clip = clip(name);
    source.playOnAwake = loop;
    return source.ref<eng::AudioSource>();
  };
  sounds.effectSource = channel("effects", false);
  sounds.loopSource = channel("loop", true);
  sounds.OtherloopSource = channel("otherLoop", true);
  sounds.LevelCompleteSound = clip("jingle");
  sounds.NormalButtonSound = clip("click");

  loom::StageChainController& c = e.create("Controller").add<loom::StageChainController>(*loom::levelRow(level));
  c.mainCamera = camera.ref<eng::Camera>();
  auto plain = [&](const char* name, bool active = true, eng::SceneObject* parent = nullptr) {
    eng::SceneObject& o = e.create(name, parent);
    o.setActive(active);
    return o.ref();
  };
  // Each tool starts at the same local position, so one with a parent is shifted by it a second
  // time unless its position is reset.
  auto tool = [&](const char* name, bool active, eng::SceneObject* parent = nullptr) {
    eng::SceneObject& o = e.create(name, parent);
    o.localPosition = {13.6f, 3.61f, 0};
    o.add<eng::SpriteRenderer>().sprite = toolSprite();
    o.setActive(active);
    return o.ref();
  };
  // The object itself is active, but its collider starts disabled, so it cannot be hit until
  // something enables it.
  auto stain = [&](const char* name) {
    auto o = plain(name);
    o->add<eng::BoxCollider2D>().setEnabled(false);
    return o;
  };
  auto particles = [&](const char* name) { return e.create(name).add<eng::ParticleSystem>().ref<eng::ParticleSystem>(); };

  c.AllCarpets = plain("AllCarpets");
  c.AllCarpets->localScale = {0.5f, 0.5f, 0.5f};
  c.VacumeMachine = tool("VacumeMachine", true);
  c.VacumeMoveObj = tool("VacumeMoveObj", true, c.VacumeMachine.get());
  // Puts the moving part exactly on its machine; left at 13.6 it would stand at x 27.2, the
  // parent's offset plus its own.
  c.VacumeMoveObj->localPosition = {};
  c.VacumeMoveObj->add<eng::BoxCollider2D>();
  c.StartPoint = plain("StartPoint");
  c.Scrap = tool("Scrap", true);
  c.Scrap->add<eng::BoxCollider2D>();
  c.dUSTBIN = tool("dUSTBIN", true);
  c.Brush = tool("Brush", true);
  c.SoapMachine = tool("SoapMachine", false);
  // Active in itself but hidden with its machine, so activating the machine alone brings up both.
  c.SoapMoveObj = tool("SoapMoveObj", true, c.SoapMachine.get());
  c.SoapMoveObj->localPosition = {};
  c.Watersapray = tool("Watersapray", false);
  c.Wiper = tool("Wiper", true);
  c.AirBlur = tool("AirBlur", false);
  for (int i = 0; i < 7; ++i) c.AllWastedObj.push_back(plain("Waste"));
  // The carpet starts dirty: the stains and the dust mask are active, while the water, the soap
  // and the clean carpet are hidden.
  c.WaterLayer = plain("WaterLayer", false);
  c.Ketchup = stain("Ketchup");
  c.SmallPapers = stain("SmallPapers");
  c.FeetDirt = stain("FeetDirt");
  c.MaskingWater = plain("MaskingWater", false);
  c.MaskingDust = plain("MaskingDust");
  c.MaskingSoap = plain("MaskingSoap", false);
  c.MaskSoap = plain("MaskSoap", false);
  c.Soap = plain("Soap", false);
  c.SOAP = plain("SOAP", false);
  c.CleanCarpet = plain("CleanCarpet", false);
  // These are bare hidden objects with no audio source, so a test can tell only whether a tool's
  // sound object is active.
  for (auto [field, name] : {std::pair{&loom::LevelController::VacumeSound, "VacumeSound"},
                             {&loom::LevelController::BrushSound, "BrushSound"},
                             {&loom::LevelController::SoapSound, "SoapSound"},
                             {&loom::LevelController::ShowerSound, "ShowerSound"},
                             {&loom::LevelController::WiperSound, "WiperSound"},
                             {&loom::LevelController::AirBlurSound, "AirBlurSound"}})
    c.*field = plain(name, false);
  c.DustParticle = particles("DustParticle");
  c.WaterParticle = particles("WaterParticle");
  c.BubbleParticle = particles("BubbleParticle");
  c.TaskComplete = particles("TaskComplete");
  c.winPartice = particles("winPartice");

  eng::SceneObject& canvas = e.create("Canvas");
  canvas.add<eng::ScreenCanvas>();
  eng::SceneObject& bar = e.create("FilingBar", &canvas);
  bar.add<eng::Image>().fillAmount = 0;
  c._filingBar = bar.ref();
  for (int i = 0; i < 6; ++i) {
    eng::SceneObject& star = e.create("Star" + std::to_string(i), &canvas);
    // The stars are active but scaled to nothing, so they show only once something scales them up.
    star.localScale = {0, 0, 0};
    c.Stars[static_cast<std::size_t>(i)] = star.ref();
  }
  c.NextBtn = plain("NextBtn", false, &canvas);
  c.SkipLevel = plain("SkipLevel", true, &canvas);

  auto& attacher = e.create("ThreadAttacher").add<loom::AttacherObjects>();
  attacher.ThreadPrefab = {"Thread", [](eng::Engine& engine) -> eng::SceneObject& { return engine.create("Thread"); }};
}

}  // namespace

std::string anyLevelScene(int level) { return "AnyLevel" + std::to_string(level); }

void registerAnyLevelScenes() {
  // The level number is copied into the builder, which runs later, when the scene is loaded and
  // the loop's row is gone.
  for (const loom::LevelRow& row : loom::levelRoster())
    eng::SceneRegistry::add(anyLevelScene(row.level), [level = row.level](eng::Engine& e) { build(e, level); });
}

}  // namespace leveltest
