/*
 * Compares the effect's playing state with that of the last update, so one run gives one call
 * however long it lasts.
 */
#include "scenes/stage_cheer.h"

#include "core/SoundManager.h"

namespace loom {

void StageCheer::onUpdate() {
  auto* effect = object().get<eng::ParticleSystem>();
  const bool playing = effect && effect->isPlaying();
  if (playing && !wasPlaying_) SoundManager::instance(engine()).call(&SoundManager::PlayCherUp);
  wasPlaying_ = playing;
}

}  // namespace loom
