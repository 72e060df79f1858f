#pragma once
// Sound through OpenAL Soft: the game's own mixer (fades, loops, one-shots) renders one stereo
// stream, and a streaming thread keeps the queue of a mix stream full (mix_stream.h tells its
// length). Where there are no threads (the browser build), the frame loop refills it once a
// frame. Without a device (none wanted, none found, or broken) every call is accepted and
// nothing sounds.
#include <AL/alc.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "platform/audio/sound_mixer.h"
#include "platform/backend/sdl/mix_stream.h"

namespace eng {

class OpenAlAudio {
 public:
  // `openDevice` false: stay silent without touching any sound system (off-screen runs).
  explicit OpenAlAudio(bool openDevice);
  ~OpenAlAudio();
  OpenAlAudio(const OpenAlAudio&) = delete;
  OpenAlAudio& operator=(const OpenAlAudio&) = delete;

  bool audible() const { return context_ != nullptr; }
  // Called once a frame: without a streaming thread, refills the queue here.
  void update();
  // While paused nothing sounds and the mixer does not move on; then it plays on where it was.
  void setPaused(bool paused);
  // What the engine's audio sources play into.
  SoundMixer& mixer() { return mixer_; }

 private:
  bool open();
  void close();
  void stream();
  void refillUnlessPaused();

  SoundMixer mixer_;
  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  MixStream queue_{mixer_};
  std::atomic<bool> streaming_{false};
  std::mutex streamLock_;
  bool paused_ = false;
  std::thread streamer_;
};

}  // namespace eng
