#pragma once
// Sound through OpenAL Soft: every engine voice is one OpenAL source; one-shots share a small pool
// of sources so that overlapping effects all sound; clips become buffers cached by clip.
// Without a device (none wanted, none found, or broken) every call is accepted and nothing sounds.
#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <cstdint>
#include <unordered_map>

#include "platform/backend/backend.h"

namespace eng {

class OpenAlAudio : public AudioDevice {
 public:
  static constexpr int kOneShotSources = 16;

  // `openDevice` false: stay silent without touching any sound system (off-screen runs).
  explicit OpenAlAudio(bool openDevice);
  ~OpenAlAudio() override;
  OpenAlAudio(const OpenAlAudio&) = delete;
  OpenAlAudio& operator=(const OpenAlAudio&) = delete;

  bool audible() const { return context_ != nullptr; }

  VoiceId createVoice() override;
  void destroyVoice(VoiceId voice) override;
  void play(VoiceId voice, const AudioClip& clip, float gain, float pitch, bool loop) override;
  void stop(VoiceId voice) override;
  void setParams(VoiceId voice, float gain, float pitch, bool loop) override;
  void playOneShot(const AudioClip& clip, float gain, float pitch) override;

 private:
  struct CachedBuffer {
    ALuint buffer = 0;
    const void* data = nullptr;  // identifies the clip's samples, so a new clip at a reused
    std::size_t count = 0;       // address is not mistaken for the old one
    int sampleRate = 0;
    int channels = 0;
  };
  bool open();
  ALuint bufferFor(const AudioClip& clip);
  void detachBuffer(ALuint buffer);
  ALuint nextOneShotSource();
  static void applyParams(ALuint source, float gain, float pitch, bool loop);

  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  VoiceId nextVoice_ = 1;
  std::unordered_map<VoiceId, ALuint> voices_;  // source 0 when silent
  std::unordered_map<const AudioClip*, CachedBuffer> buffers_;
  std::array<ALuint, kOneShotSources> oneShots_{};
  std::size_t oneShotCursor_ = 0;
};

}  // namespace eng
