#pragma once
// Plays the game's interface sounds and jingles: one channel for overlapping one-shot effects and
// two loop channels that each hold one clip at a time. The scene sets the channels and clips;
// other components reach the manager of the current scene through `instance`.
#include <random>
#include <vector>

#include "core/game_session.h"
#include "platform/audio/audio_source.h"
#include "platform/engine.h"

namespace loom {

class SoundManager : public eng::Component {
 public:
  // The SoundManager of this run that claimed the slot last; empty once it is gone.
  static eng::Ref<SoundManager>& instance(eng::Engine& engine) { return game(engine).instance<SoundManager>(); }

  eng::Ref<eng::AudioSource> effectSource;
  eng::Ref<eng::AudioSource> loopSource;
  eng::Ref<eng::AudioSource> OtherloopSource;

  eng::ClipPtr NormalButtonSound;
  eng::ClipPtr PlayButtonSound;
  eng::ClipPtr SceneChangerTap;
  eng::ClipPtr TapSound;
  eng::ClipPtr hitPSEffect;
  eng::ClipPtr ParticleSoundAftertask;
  eng::ClipPtr LevelCompleteSound;
  std::vector<eng::ClipPtr> arrayOfCheerUps;
  eng::ClipPtr VacumeSound, SoapMachineSound, BrushSoundForward, BrushSoundReverse, ViperSound,
      WaterShoewerSound, AirBlurSound;

  void onWake() override;

  void PlayEffect(const eng::ClipPtr& clip);
  void PlayLoop(const eng::ClipPtr& clip);
  void StopLoop();
  void PlayOtherLoop(const eng::ClipPtr& clip);
  void StopOtherLoop();
  // A random cheer together with the hit effect; nothing when there are no cheers.
  void PlayCherUp();

 private:
  std::minstd_rand random_{20240611};
};

}  // namespace loom
