#pragma once
// The small scene of level 1 (any_level_scene.h): every field of its controller set to
// plain objects, tools waiting off screen at the right, and a sound manager. Tests run the real
// stage chain in it.
#include "core/SoundManager.h"
#include "level/StageChainController.h"
#include "support/harness.h"
#include "support/recording_ads.h"

namespace leveltest {

inline constexpr const char* kSceneName = "AnyLevel1";
inline constexpr const char* kElsewhere = "ElsewhereTest";
inline const eng::Vec3 kWaitingRight{13.6f, 3.61f, 0};

class Level1Scene : public Harness {
 protected:
  void SetUp() override;

  loom::StageChainController& controller() { return *dynamic_cast<loom::StageChainController*>(loom::levelController(engine(), 1)); }
  eng::SceneObject& object(const std::string& name);
  float barFill();
  bool draggable(const std::string& name);
  int liveThreads();
  bool threadFollows();  // the attacher's Stop flag

  // From the load to the vacuum stage, then through each exit until the named tool is draggable.
  void runOpening();
  void runUntilDraggable(const std::string& tool);

  RecordingAds* ads = nullptr;
};

}  // namespace leveltest
