#pragma once
// A tool's working sound that plays only while the player moves the tool. Every frame a
// motion check starts: it remembers the object's position, waits 0.1 s of game time and
// compares. On the spray gun (the kind whose held look is the jet, tools/tool_kinds.h) the same
// test switches the water jet.
#include "platform/audio/audio_source.h"
#include "core/game_session.h"
#include "platform/engine.h"

namespace loom {

class SoundingWorkinfg : public eng::Component {
 public:
  // The one that started last; the drag release stops its sound.
  // The SoundingWorkinfg of this run that claimed the slot last; empty once it is gone.
  static eng::Ref<SoundingWorkinfg>& instance(eng::Engine& engine) { return game(engine).instance<SoundingWorkinfg>(); }

  // The tool's working sound, set in the scene.
  eng::Ref<eng::AudioSource> check;
  // Set once the sound has been started for the current stretch of dragged motion.
  bool Stop = false;

  void onStart() override;
  void onUpdate() override;

 private:
  eng::Routine CheckMoving();
  void startSound();
  void silence();
};

}  // namespace loom
