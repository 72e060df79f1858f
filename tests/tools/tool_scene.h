#pragma once
// A small level scene for the tool tests: a main camera, a sound manager with its two loop
// channels, stub level controllers with their particles, and helpers that make sprites, tools
// and draggable tools.
#include <string>

#include "core/game_session.h"
#include "core/SoundManager.h"
#include "platform/render/idle_motion.h"
#include "stub_level.h"
#include "support/harness.h"
#include "tools/DragObjects.h"

namespace tooltest {

// Two positions agree in x and y to within `eps`.
void expectNear(eng::Vec3 a, eng::Vec3 b, float eps = 1e-3f);

class ToolScene : public Harness {
 protected:
  // A hair over one physics step: the engine sums frame times as floats, and a float 0.02
  // falls just short of the step now and then.
  static constexpr double kFixedFrame = eng::Clock::kFixedStep + 1.5e-9;
  static constexpr int kToolChildren = 5;

  void SetUp() override;

  // A controller for `level` with dust, water and bubble particles; `playLevel` also makes it
  // the level being played.
  StubLevel& addController(int level);
  StubLevel& playLevel(int level);

  // A sprite of `size` with a box collider.
  eng::SceneObject& sprite(const std::string& name, eng::Vec3 position, const std::string& tag = "Untagged",
                           float alpha = 1, eng::Vec2 size = {1, 1});
  // A tool: sprite, collider, idle motion on its child 0, and children 0..4 (all inactive but
  // child 0, the look).
  eng::SceneObject& tool(const std::string& name, eng::Vec3 position);
  // Adds the drag behaviour the way a level controller does and runs the frame that starts it.
  loom::DragObjects& makeDraggable(eng::SceneObject& tool);
  // Frames of exactly one physics step each.
  void fixedSteps(int n);
  bool animationOn(const eng::SceneObject& tool) const { return tool.get<eng::IdleMotion>()->enabled(); }
  std::string activeChildren(const eng::SceneObject& tool) const;

  eng::AudioSource& loopChannel() { return *sound_->loopSource; }
  eng::AudioSource& otherLoopChannel() { return *sound_->OtherloopSource; }
  loom::GameManager& game() { return loom::game(engine()).manager; }

  eng::ClipPtr clip;

 private:
  loom::SoundManager* sound_ = nullptr;
};

}  // namespace tooltest
