#include "art/sounds.h"

#include "art/rows.h"

#include <cmath>

namespace art {

namespace {

constexpr float kFade = 0.15f;  // seconds of crossfade for noise loops
// The jingle, the cheers and the stage-end hit that goes with each cheer stand a little over the
// tool loops as they are played, not far over them: each is made 6 dB (half) under the peak it
// would have beside the other one-shots.
constexpr float kCelebrationPeak = 0.5f;

// Noise filtered through `filter` for a loop of `seconds`, crossfaded so that it wraps.
template <class Filter>
Signal noiseLoop(float seconds, std::uint32_t seed, Filter&& filter) {
  const int n = samplesFor(seconds), fade = samplesFor(kFade);
  Noise noise(seed);
  Signal s(static_cast<std::size_t>(n + fade));
  for (float& v : s) v = filter(noise.next());
  return loopCrossfade(s, n, fade);
}

float timeOf(std::size_t i) { return static_cast<float>(i) / kRate; }

// Smooth periodic bump: 0 at the ends of each of `count` equal parts of the loop, 1 in the middle.
float strokes(float t, float loop, int count) {
  const float ph = std::fmod(t / loop * count, 1.0f);
  const float s = std::sin(ph * 3.14159265f);
  return s * s;
}

float midi(int note) { return 440.0f * std::pow(2.0f, (note - 69) / 12.0f); }

}  // namespace

Pcm vacuumLoop() {
  const float len = 2.0f;
  Biquad lp = Biquad::lowpass(1600), lp2 = Biquad::lowpass(2400);
  Signal s = noiseLoop(len, 11, [&](float x) { return lp2.process(lp.process(x)) * 0.9f; });
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = timeOf(i);
    float hum = 0;
    for (int k = 1; k <= 6; ++k) hum += sine(120.0f * k * t) / std::pow(static_cast<float>(k), 1.5f);
    const float whine = sine(1320 * t + 0.8f * sine(3 * t)) * 0.05f;
    s[i] = (s[i] + hum * 0.35f + whine) * (0.92f + 0.08f * sine(2 * t));
  }
  return toPcm(s, 0.45f);
}

// Bristles over pile: a soft, band-limited rustle (mostly 0.5-3.5 kHz) that flutters as the
// tufts catch and let go, swelling with each of four strokes.
Pcm brushLoop() {
  const float len = 1.2f;
  Biquad hp = Biquad::highpass(450), bp = Biquad::bandpass(1700, 0.9f);
  Biquad lp = Biquad::lowpass(3200), lp2 = Biquad::lowpass(3600);
  Signal s = noiseLoop(len, 21, [&](float x) { return lp2.process(lp.process(0.6f * hp.process(x) + bp.process(x))); });
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = timeOf(i);
    // Whole cycles per loop (x len = 1.2 s), so that the flutter wraps with the noise.
    const float flutter = 0.75f + 0.25f * sine(35.0f * t) * sine(12.5f * t);
    s[i] *= (0.2f + 0.8f * strokes(t, len, 4)) * flutter;
  }
  return toPcm(s, 0.45f);
}

Pcm sprayLoop() {
  Biquad hp = Biquad::highpass(2500), lp = Biquad::lowpass(9000);
  Signal s = noiseLoop(1.5f, 31, [&](float x) { return lp.process(hp.process(x)); });
  for (std::size_t i = 0; i < s.size(); ++i) s[i] *= 0.9f + 0.1f * sine(4 * timeOf(i));
  return toPcm(s, 0.4f);
}

Pcm wiperLoop() {
  const float len = 1.6f;
  Biquad lp = Biquad::lowpass(1200);
  Signal s = noiseLoop(len, 41, [&](float x) { return lp.process(x) * 0.5f; });
  for (int q = 0; q < 2; ++q) {  // squeaks, written round the loop so that they may cross the wrap
    const float start = q * len / 2 + 0.2f, dur = 0.38f;
    float phase = 0;
    for (int i = 0; i < samplesFor(dur); ++i) {
      const float t = timeOf(static_cast<std::size_t>(i)), u = t / dur;
      const float hz = 720 + 320 * u + 25 * sine(11 * t);
      phase += hz / kRate;
      const float env = std::sin(u * 3.14159265f);
      s[static_cast<std::size_t>(samplesFor(start) + i) % s.size()] +=
          0.35f * env * env * (sine(phase) + 0.2f * sine(2 * phase));
    }
  }
  return toPcm(s, 0.4f);
}

Pcm blowerLoop() {
  const float len = 2.0f;
  Biquad lp = Biquad::lowpass(900, 0.8f), bp = Biquad::bandpass(2200, 0.6f), top = Biquad::lowpass(4500);
  Signal s = noiseLoop(len, 51, [&](float x) { return lp.process(x) + 0.25f * top.process(bp.process(x)); });
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = timeOf(i);
    const float fan = 0.06f * (sine(180 * t) + 0.5f * sine(360 * t));
    s[i] = s[i] * (0.7f + 0.3f * sine(t)) + fan;
  }
  return toPcm(s, 0.45f);
}

Pcm soapMachineLoop() {
  const float len = 2.0f;
  Biquad lp = Biquad::lowpass(500);
  Signal s = noiseLoop(len, 61, [&](float x) { return lp.process(x) * 0.6f; });
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = timeOf(i);
    s[i] += 0.25f * (sine(90 * t) + 0.4f * sine(180 * t) + 0.2f * sine(270 * t));
  }
  Noise pick(62);
  for (int b = 0; b < 14; ++b) {  // bubbles popping, wrapped round the loop
    const float start = (pick.next() * 0.5f + 0.5f) * len, hz = 320 + (pick.next() * 0.5f + 0.5f) * 420;
    float phase = 0;
    for (int i = 0; i < samplesFor(0.09f); ++i) {
      const float t = timeOf(static_cast<std::size_t>(i));
      phase += hz * (1 + 6 * t) / kRate;
      s[static_cast<std::size_t>(samplesFor(start) + i) % s.size()] += 0.3f * sine(phase) * pluck(t, 0.003f, 0.025f);
    }
  }
  return toPcm(s, 0.4f);
}

Pcm buttonClick() {
  Signal s = silence(0.12f);
  Noise noise(71);
  Biquad bp = Biquad::bandpass(2000, 1.2f);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = timeOf(i);
    s[i] = sine(1250 * t) * pluck(t, 0.001f, 0.018f) + 0.5f * sine(2750 * t) * pluck(t, 0.001f, 0.008f) +
           0.6f * bp.process(noise.next()) * pluck(t, 0.0005f, 0.003f);
  }
  return toPcm(s, 0.5f);
}

Pcm playClick() {
  Signal s = silence(0.28f);
  float phase = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = timeOf(i);
    phase += (520 + 520 * std::min(1.0f, t / 0.12f)) / kRate;
    s[i] = 0.8f * sine(phase) * pluck(t, 0.004f, 0.07f) + 0.4f * sine(1600 * t) * pluck(t, 0.001f, 0.012f);
  }
  return toPcm(s, 0.5f);
}

Pcm levelComplete() {
  Signal s = silence(2.0f);
  const int run[4] = {72, 76, 79, 84};
  for (int k = 0; k < 4; ++k) addBell(s, k * 0.11f, midi(run[k]), 0.6f, 0.5f);
  for (int note : {84, 88, 91}) addBell(s, 0.48f, midi(note), 1.5f, 0.35f);
  for (int k = 0; k < 6; ++k) addBell(s, 0.55f + k * 0.07f, midi(96 + (k % 3) * 4), 0.3f, 0.08f);
  return toPcm(s, 0.6f * kCelebrationPeak);
}

Pcm cheer(int i) {
  static const std::vector<std::vector<int>> kChimes = {{79, 84}, {76, 79, 84}, {84, 88, 91, 96}};
  const auto& notes = kChimes[static_cast<std::size_t>(((i % 3) + 3) % 3)];
  Signal s = silence(1.0f);
  for (std::size_t k = 0; k < notes.size(); ++k) addBell(s, k * 0.08f, midi(notes[k]), 0.8f, 0.4f);
  return toPcm(s, 0.55f * kCelebrationPeak);
}

Pcm stageDone() {
  Signal s = silence(0.9f);
  float phase = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = timeOf(i);
    phase += (70 + 90 * std::exp(-t / 0.05f)) / kRate;
    s[i] = 0.8f * sine(phase) * pluck(t, 0.003f, 0.14f);
  }
  addBell(s, 0.02f, midi(88), 0.8f, 0.25f);
  addBell(s, 0.05f, midi(95), 0.7f, 0.15f);
  return toPcm(s, 0.55f * kCelebrationPeak);
}

Pcm pickup() {
  Signal s = silence(0.2f);
  Noise noise(81);
  Biquad bp = Biquad::bandpass(1400, 1.5f);
  float phase = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = timeOf(i);
    phase += (380 + 900 * std::min(1.0f, t / 0.08f)) / kRate;
    s[i] = 0.7f * sine(phase) * pluck(t, 0.002f, 0.05f) + 0.5f * bp.process(noise.next()) * pluck(t, 0.001f, 0.015f);
  }
  return toPcm(s, 0.3f);  // soft: one plays for every piece, over the stage's other sounds
}

Pcm locked() {
  Signal s = silence(0.3f);
  Noise noise(91);
  Biquad bp = Biquad::bandpass(3200, 4);
  for (const float start : {0.0f, 0.11f}) {  // two knocks of the shackle
    const std::size_t first = static_cast<std::size_t>(samplesFor(start));
    for (std::size_t i = first; i < s.size(); ++i) {
      const float t = timeOf(i - first);
      s[i] += 0.6f * sine(180 * t) * pluck(t, 0.001f, 0.03f) + 0.35f * (sine(2300 * t) + 0.6f * sine(3580 * t)) * pluck(t, 0.0005f, 0.02f) +
              0.4f * bp.process(noise.next()) * pluck(t, 0.0003f, 0.006f);
    }
  }
  return toPcm(s, 0.45f);
}

Pcm menuMusic() {
  constexpr int kMusicBands = 16;
  const float beat = 0.5f, bar = 4 * beat;  // 120 beats a minute
  constexpr int kBars = 12;                 // 24 s
  const float len = kBars * bar;
  Signal s = silence(len);
  // C Am F G | C Am Dm G | F G Em Am: the last bar leads back to the first.
  const int chords[kBars][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}, {60, 64, 67}, {57, 60, 64},
                                {50, 53, 57}, {55, 59, 62}, {53, 57, 60}, {55, 59, 62}, {52, 55, 59}, {57, 60, 64}};
  // The tune: one note per beat, 0 rests; it rises through the first phrase and settles.
  const int melody[kBars][4] = {{76, 0, 79, 76}, {72, 0, 76, 0}, {77, 76, 74, 72}, {74, 0, 0, 71},
                                {76, 0, 79, 81}, {79, 0, 76, 0}, {74, 77, 76, 74}, {71, 0, 74, 0},
                                {72, 74, 76, 77}, {79, 0, 77, 74}, {76, 0, 74, 71}, {72, 0, 0, 0}};
  // The longest synthesis of the game, so it is made in bands of samples on several threads;
  // within a band the notes add in the order of one pass, which keeps every sum the same.
  const std::size_t bandLength = (s.size() + kMusicBands - 1) / kMusicBands;
  forRows(0, kMusicBands, [&](int k) {
    const Band band{k * bandLength, (k + 1) * bandLength};
    for (int b = 0; b < kBars; ++b) {
      const int* chord = chords[b];
      const float start = b * bar;
      for (int c = 0; c < 3; ++c) {  // pad: soft swell per bar, tails wrap into the next bar
        const float hz = midi(chord[c]);
        eachNoteSample(samplesFor(start), samplesFor(bar + 0.6f), s.size(), true, band, [&](int i, std::size_t at) {
          const float t = timeOf(static_cast<std::size_t>(i));
          const float env = std::min(1.0f, t / 0.4f) * (t < bar ? 1.0f : std::max(0.0f, 1 - (t - bar) / 0.6f));
          s[at] += 0.05f * env * (sine(hz * t) + 0.3f * triangle(hz * 0.5f * t));
        });
      }
      addPluck(s, start, midi(chord[0] - 24), 0.9f, 0.2f, band);  // bass on beats one and three
      addPluck(s, start + 2 * beat, midi(chord[0] - 24), 0.9f, 0.16f, band);
      const int pattern[8] = {0, 1, 2, 1, 0, 2, 1, 2};
      for (int e = 0; e < 8; ++e) addPluck(s, start + e * beat / 2, midi(chord[pattern[e]] + 12), 0.5f, 0.06f, band);
      for (int q = 0; q < 4; ++q)
        if (melody[b][q]) addBell(s, start + q * beat, midi(melody[b][q]), 0.9f, 0.09f, band);
    }
  }, 1);
  return toPcm(s, 0.5f);
}

}  // namespace art
