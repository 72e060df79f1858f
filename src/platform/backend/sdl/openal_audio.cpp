#include "platform/backend/sdl/openal_audio.h"

#include <algorithm>
#include <cstdio>

#include "platform/audio/clip.h"

namespace eng {

OpenAlAudio::OpenAlAudio(bool openDevice) {
  if (openDevice && !open()) std::fprintf(stderr, "Warning: no usable audio device; the game plays silently\n");
}

bool OpenAlAudio::open() {
  device_ = alcOpenDevice(nullptr);
  if (!device_) return false;
  context_ = alcCreateContext(device_, nullptr);
  if (!context_ || !alcMakeContextCurrent(context_)) {
    if (context_) alcDestroyContext(context_);
    context_ = nullptr;
    alcCloseDevice(device_);
    device_ = nullptr;
    return false;
  }
  alGetError();
  alGenSources(kOneShotSources, oneShots_.data());
  if (alGetError() != AL_NO_ERROR) {
    oneShots_.fill(0);
    std::fprintf(stderr, "Warning: audio device has no sources for effects\n");
  }
  return true;
}

OpenAlAudio::~OpenAlAudio() {
  if (!context_) return;
  for (auto& [voice, source] : voices_) {
    if (source) alDeleteSources(1, &source);
  }
  for (ALuint source : oneShots_) {
    if (source) alDeleteSources(1, &source);
  }
  for (auto& [clip, cached] : buffers_) alDeleteBuffers(1, &cached.buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

void OpenAlAudio::applyParams(ALuint source, float gain, float pitch, bool loop) {
  alSourcef(source, AL_GAIN, std::max(0.0f, gain));
  // OpenAL accepts only positive pitch.
  alSourcef(source, AL_PITCH, std::max(0.01f, pitch));
  alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

VoiceId OpenAlAudio::createVoice() {
  ALuint source = 0;
  if (context_) {
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) source = 0;
  }
  const VoiceId id = nextVoice_++;
  voices_.emplace(id, source);
  return id;
}

void OpenAlAudio::destroyVoice(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  if (it->second) {
    alSourceStop(it->second);
    alDeleteSources(1, &it->second);
  }
  voices_.erase(it);
}

void OpenAlAudio::detachBuffer(ALuint buffer) {
  auto detach = [buffer](ALuint source) {
    if (!source) return;
    ALint attached = 0;
    alGetSourcei(source, AL_BUFFER, &attached);
    if (static_cast<ALuint>(attached) != buffer) return;
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
  };
  for (auto& [voice, source] : voices_) detach(source);
  for (ALuint source : oneShots_) detach(source);
}

ALuint OpenAlAudio::bufferFor(const AudioClip& clip) {
  if (clip.samples.empty() || clip.sampleRate <= 0 || (clip.channels != 1 && clip.channels != 2)) return 0;
  auto it = buffers_.find(&clip);
  if (it != buffers_.end()) {
    const CachedBuffer& c = it->second;
    if (c.data == clip.samples.data() && c.count == clip.samples.size() && c.sampleRate == clip.sampleRate &&
        c.channels == clip.channels) {
      return c.buffer;
    }
    detachBuffer(c.buffer);
    alDeleteBuffers(1, &c.buffer);
    buffers_.erase(it);
  }
  alGetError();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, clip.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip.samples.data(),
               static_cast<ALsizei>(clip.samples.size() * sizeof(std::int16_t)), clip.sampleRate);
  if (alGetError() != AL_NO_ERROR) {
    std::fprintf(stderr, "Warning: sound '%s' could not be loaded\n", clip.name.c_str());
    alDeleteBuffers(1, &buffer);
    return 0;
  }
  buffers_.emplace(&clip, CachedBuffer{buffer, clip.samples.data(), clip.samples.size(), clip.sampleRate,
                                       clip.channels});
  return buffer;
}

void OpenAlAudio::play(VoiceId voice, const AudioClip& clip, float gain, float pitch, bool loop) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || !it->second) return;
  const ALuint buffer = bufferFor(clip);
  alSourceStop(it->second);
  if (!buffer) return;
  alSourcei(it->second, AL_BUFFER, static_cast<ALint>(buffer));
  applyParams(it->second, gain, pitch, loop);
  alSourcePlay(it->second);
}

void OpenAlAudio::stop(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it != voices_.end() && it->second) alSourceStop(it->second);
}

void OpenAlAudio::setParams(VoiceId voice, float gain, float pitch, bool loop) {
  auto it = voices_.find(voice);
  if (it != voices_.end() && it->second) applyParams(it->second, gain, pitch, loop);
}

ALuint OpenAlAudio::nextOneShotSource() {
  // A free source if there is one, searched from the one after the last started; else the next in turn.
  for (std::size_t n = 0; n < oneShots_.size(); ++n) {
    const std::size_t i = (oneShotCursor_ + n) % oneShots_.size();
    ALint state = AL_STOPPED;
    alGetSourcei(oneShots_[i], AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING) {
      oneShotCursor_ = (i + 1) % oneShots_.size();
      return oneShots_[i];
    }
  }
  const ALuint oldest = oneShots_[oneShotCursor_];
  oneShotCursor_ = (oneShotCursor_ + 1) % oneShots_.size();
  return oldest;
}

void OpenAlAudio::playOneShot(const AudioClip& clip, float gain, float pitch) {
  if (!context_ || !oneShots_[0]) return;
  const ALuint buffer = bufferFor(clip);
  if (!buffer) return;
  const ALuint source = nextOneShotSource();
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  applyParams(source, gain, pitch, false);
  alSourcePlay(source);
}

}  // namespace eng
