/*
 * Plays a component's clip through a backend voice that is created on first use and kept until the
 * component is destroyed. Volume and pitch are stored here and forwarded only once a voice exists;
 * play passes the stored values along.
 */
#include "platform/audio/audio_source.h"

#include "platform/engine.h"

namespace eng {

VoiceId AudioSource::voice() {
  // The bus is fixed at this point, so changing it later does not move the voice.
  if (voice_ < 0) voice_ = engine().backend().audio().createVoice(bus);
  return voice_;
}

void AudioSource::setVolume(float v) {
  volume_ = v;
  if (voice_ >= 0) engine().backend().audio().setParams(voice_, volume_, pitch_, loop);
}

void AudioSource::setPitch(float p) {
  pitch_ = p;
  if (voice_ >= 0) engine().backend().audio().setParams(voice_, volume_, pitch_, loop);
}

void AudioSource::play() {
  if (!clip) return;
  engine().backend().audio().play(voice(), clip, volume_, pitch_, loop);
  playing_ = true;
  startedAt_ = engine().clock.realTime();
  engine().trace.record("sound", {{"object", object().name}, {"action", "play"}, {"clip", clip->name}});
}

void AudioSource::stop() {
  if (voice_ >= 0) engine().backend().audio().stop(voice_);
  if (playing_)
    engine().trace.record("sound", {{"object", object().name}, {"action", "stop"}, {"clip", clip ? clip->name : ""}});
  playing_ = false;
}

void AudioSource::playOneShot(const ClipPtr& oneShot, float volumeScale) {
  if (!oneShot) return;
  engine().backend().audio().playOneShot(oneShot, volume_ * volumeScale, pitch_, bus);
  engine().trace.record("sound", {{"object", object().name}, {"action", "oneshot"}, {"clip", oneShot->name}});
}

bool AudioSource::isPlaying() const {
  if (!playing_ || !clip) return false;
  if (loop) return true;
  // Pitch shortens the playing time: a 2-second clip at pitch 2 counts as ended after 1 second. A
  // pitch of zero or less counts as 1.
  const double played = (engine().clock.realTime() - startedAt_) * (pitch_ > 0 ? pitch_ : 1);
  return played < clip->seconds();
}

void AudioSource::onEnable() {
  if (playOnAwake) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::onDestroy() {
  if (voice_ >= 0) {
    engine().backend().audio().destroyVoice(voice_);
    // Back to -1, so a later play would create a new voice.
    voice_ = -1;
  }
  playing_ = false;
}

}  // namespace eng
