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
  if (!context_ || !alcMakeContextCurrent(context_)) {
    close();
    return false;
  }
  alGetError();
  alGenSources(1, &source_);
  alGenBuffers(kBuffers, buffers_.data());
  if (alGetError() != AL_NO_ERROR) {
    close();
    return false;
  }
  for (ALuint buffer : buffers_) fill(buffer);
  alSourceQueueBuffers(source_, kBuffers, buffers_.data());
  alSourcePlay(source_);
  streaming_ = true;
  if (kWorkerThreads) streamer_ = std::thread([this] { stream(); });
  return true;
}

void OpenAlAudio::close() {
  streaming_ = false;
  if (streamer_.joinable()) streamer_.join();
  if (context_) {
    if (source_) {
      alSourceStop(source_);
      alDeleteSources(1, &source_);
    }
    if (buffers_[0]) alDeleteBuffers(kBuffers, buffers_.data());
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
  }
  if (device_) alcCloseDevice(device_);
  context_ = nullptr;
  device_ = nullptr;
}

OpenAlAudio::~OpenAlAudio() { close(); }

void OpenAlAudio::fill(ALuint buffer) {
  mixer_.render(samples_.data(), kBufferFrames);
  alBufferData(buffer, AL_FORMAT_STEREO16, samples_.data(), static_cast<ALsizei>(samples_.size() * sizeof(std::int16_t)),
               SoundMixer::kSampleRate);
}

// Refills every buffer the device has finished with; restarts the source if it ran dry.
void OpenAlAudio::refill() {
  ALint done = 0;
  alGetSourcei(source_, AL_BUFFERS_PROCESSED, &done);
  for (; done > 0; --done) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source_, 1, &buffer);
    fill(buffer);
    alSourceQueueBuffers(source_, 1, &buffer);
  }
  ALint state = AL_PLAYING;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  if (state != AL_PLAYING) alSourcePlay(source_);
}

void OpenAlAudio::stream() {
  while (streaming_) {
    refill();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

void OpenAlAudio::update() {
  if (!kWorkerThreads && streaming_) refill();
}

}  // namespace eng
