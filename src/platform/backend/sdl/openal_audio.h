#pragma once
// Sound through OpenAL Soft: the game's own mixer (fades, loops, one-shots) renders one stereo
// stream, and a streaming thread keeps a short queue of its buffers on one OpenAL source. Where
// there are no threads (the browser build), the frame loop refills a longer queue once a frame.
// Without a device (none wanted, none found, or broken) every call is accepted and nothing sounds.
#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <atomic>
#include <thread>

#include "platform/audio/sound_mixer.h"
#include "platform/backend/worker_threads.h"

namespace eng {

class OpenAlAudio {
 public:
  // Four buffers of 512 frames: about 46 ms queued, two mixing updates of the device. Refilled
  // once a frame instead, the queue must outlast a slow frame: four of 4096, about 370 ms.
  static constexpr int kBuffers = 4;
  static constexpr int kBufferFrames = kWorkerThreads ? 512 : 4096;

  // `openDevice` false: stay silent without touching any sound system (off-screen runs).
  explicit OpenAlAudio(bool openDevice);
  ~OpenAlAudio();
  OpenAlAudio(const OpenAlAudio&) = delete;
  OpenAlAudio& operator=(const OpenAlAudio&) = delete;

  bool audible() const { return context_ != nullptr; }
  // Called once a frame: without a streaming thread, refills the queue here.
  void update();
  // What the engine's audio sources play into.
  SoundMixer& mixer() { return mixer_; }

 private:
  bool open();
  void close();
  void fill(ALuint buffer);
  void refill();
  void stream();

  SoundMixer mixer_;
  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  ALuint source_ = 0;
  std::array<ALuint, kBuffers> buffers_{};
  std::array<std::int16_t, kBufferFrames * 2> samples_{};
  std::atomic<bool> streaming_{false};
  std::thread streamer_;
};

}  // namespace eng
