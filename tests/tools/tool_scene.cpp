/*
 * Builds the scene the tool tests run in. SetUp extends the harness with a camera, a silent clip
 * and a sound manager whose two looping channels are its children; tests then add level
 * controllers and objects. A draggable tool grows in stages: sprite gives it a look and a
 * collider, tool adds children and idle motion, and makeDraggable adds the drag behaviour and runs
 * one frame. addController leaves the level being played alone, while playLevel selects the level
 * first and then adds its controller.
 */
#include "tool_scene.h"

namespace tooltest {

void expectNear(eng::Vec3 a, eng::Vec3 b, float eps) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
}

void ToolScene::SetUp() {
  Harness::SetUp();
  clip = std::make_shared<eng::AudioClip>();
  clip->name = "hum";
  clip->samples.assign(44100, 0);

  addMainCamera(engine(), 9.7f);

  eng::SceneObject& manager = engine().create("SoundManager");
  auto channel = [&](const char* name) {
    auto& source = engine().create(name, &manager).add<eng::AudioSource>();
    source.loop = true;
    return source.ref<eng::AudioSource>();
  };
  sound_ = &manager.add<loom::SoundManager>();
  sound_->loopSource = channel("loop");
  sound_->OtherloopSource = channel("other loop");
}

StubLevel& ToolScene::addController(int level) {
  eng::SceneObject& o = engine().create("Level" + std::to_string(level));
  StubLevel& controller = o.add<StubLevel>(level);
  auto particles = [&](const char* name) {
    return engine().create(name, &o).add<eng::ParticleSystem>().ref<eng::ParticleSystem>();
  };
  controller.DustParticle = particles("dust");
  controller.WaterParticle = particles("water jet");
  controller.BubbleParticle = particles("bubbles");
  return controller;
}

StubLevel& ToolScene::playLevel(int level) {
  game().CarpetsSelection = level;
  return addController(level);
}

eng::SceneObject& ToolScene::sprite(const std::string& name, eng::Vec3 position, const std::string& tag, float alpha,
                                    eng::Vec2 size) {
  eng::SceneObject& o = engine().create(name);
  o.tag = tag;
  o.localPosition = position;
  o.add<eng::SpriteRenderer>().color = {1, 1, 1, alpha};
  o.add<eng::BoxCollider2D>().size = size;
  return o;
}

eng::SceneObject& ToolScene::tool(const std::string& name, eng::Vec3 position) {
  eng::SceneObject& o = sprite(name, position);
  o.get<eng::SpriteRenderer>()->sortingOrder = 5;
  for (int i = 0; i < kToolChildren; ++i) engine().create(name + " child " + std::to_string(i), &o).setActive(i == 0);
  // The children must exist by now, since the motion is aimed at child 0.
  o.add<eng::IdleMotion>().target = o.child(0)->ref();
  return o;
}

loom::DragObjects& ToolScene::makeDraggable(eng::SceneObject& t) {
  auto& drag = t.add<loom::DragObjects>();
  step();
  return drag;
}

void ToolScene::fixedSteps(int n) {
  for (int i = 0; i < n; ++i) engine().step(kFixedFrame);
}

// Child 0 is left out because it is the look. Each other active child adds its digit, so 2 and 4
// give "24" and none gives an empty string. The object must have the five children that tool
// makes.
std::string ToolScene::activeChildren(const eng::SceneObject& t) const {
  std::string shown;
  for (int i = 1; i < kToolChildren; ++i)
    if (t.child(i)->activeSelf()) shown += std::to_string(i);
  return shown;
}

}  // namespace tooltest
