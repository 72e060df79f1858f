#pragma once
// The game's own mixer: every voice and one-shot is mixed here into one stereo stream, which a
// device backend plays. Doing the mixing ourselves lets every start and stop fade (in over
// 8 ms, out over 30 ms) instead of cutting a waveform mid-swing, which clicks. A limiter on the
// sum keeps every sample under -1 dBFS: where sounds pile up (a jingle over cheers over a tool)
// it turns the whole mix down at once and back up over about a tenth of a second, instead of
// clipping; a mix that stays under the ceiling passes unchanged.
//
// The controlling calls come from the main thread, `render` from the device's audio thread;
// one lock guards the voices. A voice or one-shot holds its clip while it sounds, so a clip let
// go by the scene (a scene unload) still fades out.
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/audio/clip.h"
#include "platform/backend/backend.h"

namespace eng {

class SoundMixer : public AudioDevice {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr double kFadeInSeconds = 0.008;
  static constexpr double kFadeOutSeconds = 0.03;
  static constexpr int kMaxOneShots = 16;  // the oldest fades out to make room
  static constexpr float kCeiling = 0.891f;  // -1 dBFS, the limiter's
  static constexpr double kLimiterReleaseSeconds = 0.08;

  VoiceId createVoice(SoundBus bus) override;
  // The voice fades out and is forgotten.
  void destroyVoice(VoiceId voice) override;
  // Starts the clip from its beginning, crossfading with what the voice played before; a
  // looping clip that is still sounding (or fading out) on the voice carries on instead.
  void play(VoiceId voice, const ClipPtr& clip, float gain, float pitch, bool loop) override;
  void stop(VoiceId voice) override;
  void setParams(VoiceId voice, float gain, float pitch, bool loop) override;
  void playOneShot(const ClipPtr& clip, float gain, float pitch, SoundBus bus) override;
  void setBusGain(SoundBus bus, float gain) override;

  // Mixes the next `frames` frames as interleaved stereo 16-bit samples at kSampleRate.
  void render(std::int16_t* out, int frames);

 private:
  // One run through a clip with its own fade; a voice holds the run it plays and the ones
  // still fading out.
  struct Run {
    ClipPtr clip;
    double position = 0;  // in clip frames
    float fade = 0;       // 0..1, moving towards `fadeTarget`
    float fadeTarget = 1;
    float gain = 1;        // the gain asked for
    float smoothGain = 0;  // follows `gain` times its bus's gain over a few milliseconds
    SoundBus bus = SoundBus::Effects;
    float pitch = 1;
    bool loop = false;
    bool sounding() const { return fade > 0 || fadeTarget > 0; }
  };
  struct Voice {
    VoiceId id = 0;
    SoundBus bus = SoundBus::Effects;
    std::vector<Run> runs;  // the last one is current
    bool destroyed = false;
  };

  Voice* find(VoiceId voice);
  Run startRun(const ClipPtr& clip, float gain, float pitch, bool loop, SoundBus bus) const;
  // Adds one run's next `frames` frames to `mix`; false once it has ended.
  bool mixRun(Run& run, float* mix, int frames) const;

  std::mutex lock_;
  std::vector<Voice> voices_;
  std::vector<Run> oneShots_;
  VoiceId nextVoice_ = 1;
  float busGains_[2] = {1, 1};  // by SoundBus
  float limiterGain_ = 1;
  std::vector<float> mix_;
};

}  // namespace eng
