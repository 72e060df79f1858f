/*
 * Streams the mixer's output through a ring of OpenAL buffers: start() fills and queues them all,
 * then refill() takes back played ones, renders into them and queues them again.
 */
#include "platform/backend/sdl/mix_stream.h"

namespace eng {

bool MixStream::start() {
  // Clears an older error, which the check below would otherwise blame on the source.
  alGetError();
  alGenSources(1, &source_);
  if (alGetError() != AL_NO_ERROR) {
    source_ = 0;
    return false;
  }
  alGenBuffers(kBuffers, buffers_.data());
  if (alGetError() != AL_NO_ERROR) {
    buffers_.fill(0);
    // With the buffer names zeroed, stop() deletes just the source.
    stop();
    return false;
  }
  for (ALuint buffer : buffers_) fill(buffer);
  alSourceQueueBuffers(source_, kBuffers, buffers_.data());
  alSourcePlay(source_);
  return true;
}

void MixStream::stop() {
  if (source_) {
    alSourceStop(source_);
    // The source goes first, since OpenAL refuses to delete buffers still attached to one.
    alDeleteSources(1, &source_);
    source_ = 0;
  }
  if (buffers_[0]) {
    alDeleteBuffers(kBuffers, buffers_.data());
    buffers_.fill(0);
  }
}

void MixStream::fill(ALuint buffer) {
  mixer_.render(samples_.data(), kBufferFrames);
  alBufferData(buffer, AL_FORMAT_STEREO16, samples_.data(), static_cast<ALsizei>(samples_.size() * sizeof(std::int16_t)),
               SoundMixer::kSampleRate);
}

void MixStream::pause() { alSourcePause(source_); }
void MixStream::resume() { alSourcePlay(source_); }

void MixStream::refill() {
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
  // A paused source is restarted here too.
  if (state != AL_PLAYING) alSourcePlay(source_);
}

}  // namespace eng
