#pragma once
// The mixer's stream on one OpenAL source of the current context: a queue of buffers that the
// device plays in turn while the producer refills the ones it has finished. The queue is what
// a late producer has to live on, and what every sound waits behind before it is heard.
#include <AL/al.h>

#include <array>

#include "platform/audio/sound_mixer.h"
#include "platform/backend/worker_threads.h"

namespace eng {

class MixStream {
 public:
  // Refilled from a streaming thread that looks every 2 ms, twelve buffers of 512 frames: about
  // 140 ms queued, so that the thread may be kept from running for over 120 ms (a busy machine)
  // before the device runs dry. Refilled once a frame instead (the browser build), the queue must
  // outlast a slow frame: four of 4096, about 370 ms.
  static constexpr int kBuffers = kWorkerThreads ? 12 : 4;
  static constexpr int kBufferFrames = kWorkerThreads ? 512 : 4096;
  // The sound queued ahead of the device when the queue is full: how late a sound is heard.
  static constexpr double kLatencySeconds = static_cast<double>(kBuffers * kBufferFrames) / SoundMixer::kSampleRate;
  // The longest the producer may stay away without a gap: all but the buffer being played.
  static constexpr double kStallSeconds = static_cast<double>((kBuffers - 1) * kBufferFrames) / SoundMixer::kSampleRate;

  explicit MixStream(SoundMixer& mixer) : mixer_(mixer) {}
  ~MixStream() { stop(); }
  MixStream(const MixStream&) = delete;
  MixStream& operator=(const MixStream&) = delete;

  // Makes the source and buffers on the current context, fills the whole queue and plays it;
  // false (and nothing kept) when the context refuses them.
  bool start();
  // Refills every buffer the device has finished with; restarts the source if it ran dry.
  void refill();
  // The device stops playing the queue, and then goes on where it stopped.
  void pause();
  void resume();
  void stop();

 private:
  void fill(ALuint buffer);

  SoundMixer& mixer_;
  ALuint source_ = 0;
  std::array<ALuint, kBuffers> buffers_{};
  std::array<std::int16_t, kBufferFrames * 2> samples_{};
};

}  // namespace eng
