/*
 * Brings the sound device, its context and the mix queue up together and takes them down in
 * reverse. streaming_ is true only between a successful open() and close(); refills and pauses
 * depend on it. The queue is refilled by stream() on its own thread or by update(), as
 * kWorkerThreads decides.
 */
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
  // Short-circuiting keeps the order: the queue starts only with a current context.
  if (!context_ || !alcMakeContextCurrent(context_) || !queue_.start()) {
    close();
    return false;
  }
  // Set before the thread starts, since stream() returns at the first false.
  streaming_ = true;
  if (kWorkerThreads) streamer_ = std::thread([this] { stream(); });
  return true;
}

void OpenAlAudio::close() {
  streaming_ = false;
  // Joined first, so that no refill runs while the queue and context go away.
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

// The streaming thread and the pause take turns on the stream, so that a refill never restarts a
// source that was just paused.
void OpenAlAudio::refillUnlessPaused() {
  const std::lock_guard lock(streamLock_);
  if (!paused_) queue_.refill();
}

void OpenAlAudio::stream() {
  while (streaming_) {
    refillUnlessPaused();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

void OpenAlAudio::setPaused(bool paused) {
  if (!streaming_) return;
  const std::lock_guard lock(streamLock_);
  if (paused == paused_) return;
  paused_ = paused;
  if (paused) {
    queue_.pause();
  } else {
    queue_.resume();
  }
}

void OpenAlAudio::update() {
  if (!kWorkerThreads && streaming_) refillUnlessPaused();
}

}  // namespace eng
