/*
 * Both loop channels go through the same two helpers, so they follow one rule: asking again for
 * the clip that already sounds lets it run on without a restart. A call whose channel reference is
 * empty does nothing.
 */
#include "core/SoundManager.h"

namespace loom {

namespace {

void playOnLoopChannel(eng::AudioSource* channel, const eng::ClipPtr& clip) {
  if (!channel) return;
  // A channel holds one clip: a different clip replaces the one that sounds.
  if (channel->clip != clip) channel->stop();
  channel->clip = clip;
  if (!channel->isPlaying()) channel->play();
}

void emptyLoopChannel(eng::AudioSource* channel) {
  if (!channel) return;
  channel->stop();
  channel->clip = nullptr;
}

}  // namespace

void SoundManager::onWake() { instance(engine()) = ref<SoundManager>(); }

void SoundManager::PlayEffect(const eng::ClipPtr& clip) {
  if (auto* channel = effectSource.get()) channel->playOneShot(clip);
}

void SoundManager::PlayLoop(const eng::ClipPtr& clip) { playOnLoopChannel(loopSource.get(), clip); }

void SoundManager::StopLoop() { emptyLoopChannel(loopSource.get()); }

void SoundManager::PlayOtherLoop(const eng::ClipPtr& clip) { playOnLoopChannel(OtherloopSource.get(), clip); }

void SoundManager::StopOtherLoop() { emptyLoopChannel(OtherloopSource.get()); }

void SoundManager::PlayCherUp() {
  if (arrayOfCheerUps.empty()) return;
  // Both bounds are inclusive, hence size() - 1. The empty check above must come first, because 0
  // - 1 would wrap round to a huge index.
  std::uniform_int_distribution<std::size_t> pick(0, arrayOfCheerUps.size() - 1);
  PlayEffect(arrayOfCheerUps[pick(random_)]);
  PlayEffect(hitPSEffect);
}

}  // namespace loom
