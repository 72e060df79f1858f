#include "platform/backend/sdl/openal_audio.h"

#include <chrono>
#include <cstdio>

namespace eng {

OpenAlAudio::OpenAlAudio(bool openDevice) {
  if (openDevice && !open()) std::fprintf(stderr, "Warning: no usable audio device; the game plays silently\n");
}

bool OpenAlAudio::open() {
  device_ = alcOpenDevice(nullptr);
  if (!device_) return false;
  context_ = alcCreateContext(device_, nullptr);
  if (!context_ || !alcMakeContextCurrent(context_) || !queue_.start()) {
    close();
    return false;
  }
  streaming_ = true;
  if (kWorkerThreads) streamer_ = std::thread([this] { stream(); });
  return true;
}

void OpenAlAudio::close() {
  streaming_ = false;
  if (streamer_.joinable()) streamer_.join();
  if (context_) {
    queue_.stop();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
  }
  if (device_) alcCloseDevice(device_);
  context_ = nullptr;
  device_ = nullptr;
}

OpenAlAudio::~OpenAlAudio() { close(); }

void OpenAlAudio::stream() {
  while (streaming_) {
    queue_.refill();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

void OpenAlAudio::update() {
  if (!kWorkerThreads && streaming_) queue_.refill();
}

}  // namespace eng
