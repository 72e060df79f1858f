#pragma once
// An audio source: clip, volume, pitch, loop, play when activated, play, one-shot, stop.
#include "platform/audio/clip.h"
#include "platform/backend/backend.h"
#include "platform/component.h"

namespace eng {

class AudioSource : public Component {
 public:
  ClipPtr clip;
  bool loop = false;
  bool playOnAwake = false;  // play whenever the object becomes active
  SoundBus bus = SoundBus::Effects;  // set before the first play

  float volume() const { return volume_; }
  float pitch() const { return pitch_; }
  void setVolume(float v);
  void setPitch(float p);

  void play();
  void stop();
  void playOneShot(const ClipPtr& oneShot, float volumeScale = 1);
  bool isPlaying() const;

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  VoiceId voice();
  float volume_ = 1, pitch_ = 1;
  VoiceId voice_ = -1;
  bool playing_ = false;
  double startedAt_ = 0;  // real time of the last play, for the end of a non-looping clip
};

}  // namespace eng
