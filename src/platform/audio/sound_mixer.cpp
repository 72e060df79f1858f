/*
 * Mixes voices and one-shots into 16-bit stereo. The control calls only edit state under the lock:
 * they add runs, set fade targets and change gains. The render call, under the same lock, advances
 * every run, adds it to a float buffer, drops the finished ones and passes the sum through a
 * limiter. Stopping therefore never cuts a sound off; it sets a target of zero, and later renders
 * fade the run out and remove it.
 */
#include "platform/audio/sound_mixer.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Change of fade per output frame, so a full fade takes the named number of seconds whatever the
// block size.
constexpr float kFadeInStep = static_cast<float>(1.0 / (SoundMixer::kFadeInSeconds * SoundMixer::kSampleRate));
constexpr float kFadeOutStep = static_cast<float>(1.0 / (SoundMixer::kFadeOutSeconds * SoundMixer::kSampleRate));
// A change of volume glides over about 5 ms rather than stepping.
const float kGainGlide = static_cast<float>(1 - std::exp(-1.0 / (0.005 * SoundMixer::kSampleRate)));
// Keeps the position moving forward: a zero or negative pitch plays at a hundredth of normal speed
// instead of standing still or running backwards.
constexpr float kMinPitch = 0.01f;
const float kLimiterRelease = static_cast<float>(1 - std::exp(-1.0 / (SoundMixer::kLimiterReleaseSeconds * SoundMixer::kSampleRate)));

// Run before a clip enters the mix, since mixRun divides by the channel count and sampleAt reads
// only one or two channels.
bool playable(const ClipPtr& clip) {
  return clip && !clip->samples.empty() && clip->sampleRate > 0 && (clip->channels == 1 || clip->channels == 2);
}

// The clip's left and right value at a fractional frame; past the end it is silent, or wraps
// round for a loop.
void sampleAt(const AudioClip& clip, double position, bool loop, float& left, float& right) {
  const std::size_t frames = clip.samples.size() / static_cast<std::size_t>(clip.channels);
  const auto i = static_cast<std::size_t>(position);
  const float t = static_cast<float>(position - static_cast<double>(i));
  std::size_t next = i + 1;
  // An index equal to `frames` reads as silence, so a clip that does not loop slides to zero after
  // its last frame: a last value of 0.5 gives 0.25 halfway. A loop slides towards its first frame
  // instead.
  if (next >= frames) next = loop ? 0 : frames;
  auto value = [&](std::size_t frame, int channel) -> float {
    if (frame >= frames) return 0;
    return clip.samples[frame * static_cast<std::size_t>(clip.channels) + static_cast<std::size_t>(channel)] / 32768.0f;
  };
  // A mono clip feeds its one channel to both sides.
  const int rightChannel = clip.channels == 2 ? 1 : 0;
  left = value(i, 0) + (value(next, 0) - value(i, 0)) * t;
  right = value(i, rightChannel) + (value(next, rightChannel) - value(i, rightChannel)) * t;
}
}  // namespace

// Callers must already hold the lock and use the pointer only while they do, since adding or
// erasing voices can move them. A destroyed voice is no longer found, although its runs may still
// be fading.
SoundMixer::Voice* SoundMixer::find(VoiceId voice) {
  for (Voice& v : voices_)
    if (v.id == voice && !v.destroyed) return &v;
  return nullptr;
}

VoiceId SoundMixer::createVoice(SoundBus bus) {
  std::lock_guard<std::mutex> hold(lock_);
  voices_.push_back({nextVoice_, bus, {}, false});
  return nextVoice_++;
}

void SoundMixer::destroyVoice(VoiceId voice) {
  std::lock_guard<std::mutex> hold(lock_);
  if (Voice* v = find(voice)) {
    // The entry stays until render finds its runs gone; erasing it here would cut the sound off.
    v->destroyed = true;
    for (Run& r : v->runs) r.fadeTarget = 0;
  }
}

void SoundMixer::play(VoiceId voice, const ClipPtr& clip, float gain, float pitch, bool loop) {
  std::lock_guard<std::mutex> hold(lock_);
  Voice* v = find(voice);
  if (!v || !playable(clip)) return;
  // Asking for the loop that is already the voice's latest run does not restart it. The run takes
  // the new gain and pitch, and if it was fading out it comes back up.
  if (loop && !v->runs.empty()) {
    Run& current = v->runs.back();
    if (current.clip == clip && current.loop && current.sounding()) {
      current.fadeTarget = 1;
      current.gain = gain;
      current.pitch = pitch;
      return;
    }
  }
  // Older runs fade out while the new one starts, so a change of clip overlaps.
  for (Run& r : v->runs) r.fadeTarget = 0;
  v->runs.push_back(startRun(clip, gain, pitch, loop, v->bus));
}

SoundMixer::Run SoundMixer::startRun(const ClipPtr& clip, float gain, float pitch, bool loop, SoundBus bus) const {
  Run run;
  run.clip = clip;
  run.gain = gain;
  // Starts at the very value mixRun glides towards, so a new sound does not creep up from another
  // gain.
  run.smoothGain = std::max(0.0f, gain) * busGains_[static_cast<int>(bus)];
  run.pitch = pitch;
  run.loop = loop;
  run.bus = bus;
  return run;
}

void SoundMixer::stop(VoiceId voice) {
  std::lock_guard<std::mutex> hold(lock_);
  if (Voice* v = find(voice))
    for (Run& r : v->runs) r.fadeTarget = 0;
}

void SoundMixer::setParams(VoiceId voice, float gain, float pitch, bool loop) {
  std::lock_guard<std::mutex> hold(lock_);
  // Runs that are fading out are changed as well. Clearing `loop` lets a looping run play to the
  // end of its clip and finish there.
  if (Voice* v = find(voice))
    for (Run& r : v->runs) {
      r.gain = gain;
      r.pitch = pitch;
      r.loop = loop;
    }
}

void SoundMixer::playOneShot(const ClipPtr& clip, float gain, float pitch, SoundBus bus) {
  std::lock_guard<std::mutex> hold(lock_);
  if (!playable(clip)) return;
  // Only one-shots not already fading count towards the limit. New ones are appended, so the first
  // live entry is the oldest, and it is faded out to make room. The vector can briefly hold more
  // than kMaxOneShots.
  const auto live = std::count_if(oneShots_.begin(), oneShots_.end(), [](const Run& r) { return r.fadeTarget > 0; });
  if (live >= kMaxOneShots)
    for (Run& r : oneShots_)
      if (r.fadeTarget > 0) {
        r.fadeTarget = 0;
        break;
      }
  oneShots_.push_back(startRun(clip, gain, pitch, false, bus));
}

void SoundMixer::setBusGain(SoundBus bus, float gain) {
  std::lock_guard<std::mutex> hold(lock_);
  busGains_[static_cast<int>(bus)] = std::max(0.0f, gain);
}

// Adds one run to the buffer and returns false once it has finished, which tells render to erase
// it.
bool SoundMixer::mixRun(Run& run, float* mix, int frames) const {
  const float target = std::max(0.0f, run.gain) * busGains_[static_cast<int>(run.bus)];
  const AudioClip& clip = *run.clip;
  const double clipFrames = static_cast<double>(clip.samples.size() / static_cast<std::size_t>(clip.channels));
  // Clip frames per output frame: a clip at half the mixer's rate advances 0.5 at pitch 1 and 1.0
  // at pitch 2.
  const double step = static_cast<double>(clip.sampleRate) / kSampleRate * std::max(run.pitch, kMinPitch);
  for (int f = 0; f < frames; ++f) {
    if (run.position >= clipFrames) {
      if (!run.loop) return false;
      // The fraction survives the wrap: position 100.25 in a 100-frame loop becomes 0.25, which
      // avoids a jump in timing.
      run.position = std::fmod(run.position, clipFrames);
    }
    if (run.fade < run.fadeTarget) run.fade = std::min(run.fadeTarget, run.fade + kFadeInStep);
    else if (run.fade > run.fadeTarget) run.fade = std::max(run.fadeTarget, run.fade - kFadeOutStep);
    // Tested after the fade has moved, so a run starting from zero with a target of 1 is not taken
    // for a finished one.
    if (run.fade <= 0 && run.fadeTarget <= 0) return false;
    run.smoothGain += (target - run.smoothGain) * kGainGlide;
    float left = 0, right = 0;
    sampleAt(clip, run.position, run.loop, left, right);
    const float g = run.fade * run.smoothGain;
    mix[2 * f] += left * g;
    mix[2 * f + 1] += right * g;
    run.position += step;
  }
  return true;
}

void SoundMixer::render(std::int16_t* out, int frames) {
  std::lock_guard<std::mutex> hold(lock_);
  mix_.assign(static_cast<std::size_t>(frames) * 2, 0.0f);
  auto mixAll = [&](std::vector<Run>& runs) {
    std::erase_if(runs, [&](Run& r) { return !mixRun(r, mix_.data(), frames); });
  };
  for (Voice& v : voices_) mixAll(v.runs);
  // Must come after the voices are mixed, when faded-out runs have been erased.
  std::erase_if(voices_, [](const Voice& v) { return v.destroyed && v.runs.empty(); });
  mixAll(oneShots_);
  for (std::size_t f = 0; f < static_cast<std::size_t>(frames); ++f) {
    const float left = mix_[2 * f], right = mix_[2 * f + 1];
    // The louder side sets one gain for both, which keeps the stereo balance.
    const float peak = std::max(std::abs(left), std::abs(right));
    // The gain that brings this frame under the ceiling is taken at once; more gain returns
    // gradually. The gain never stands above what the frame allows, so no frame passes the ceiling.
    const float allowed = peak > kCeiling ? kCeiling / peak : 1.0f;
    if (allowed < limiterGain_) {
      limiterGain_ = allowed;
    } else {
      // limiterGain_ carries over between calls, so recovery continues smoothly across blocks.
      limiterGain_ += (allowed - limiterGain_) * kLimiterRelease;
      if (allowed - limiterGain_ < 1e-4f) limiterGain_ = allowed;  // the glide ends, exactly
    }
    out[2 * f] = static_cast<std::int16_t>(std::lround(left * limiterGain_ * 32767.0f));
    out[2 * f + 1] = static_cast<std::int16_t>(std::lround(right * limiterGain_ * 32767.0f));
  }
}

}  // namespace eng
