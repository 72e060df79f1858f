/*
 * Supplies the building blocks of synthesised sounds: noise, filters, waves and envelopes that
 * work one sample at a time, and notes that are added into a Signal already long enough to hold
 * them. Notes add to what is there, so they can overlap freely. toPcm comes last, since it sets
 * the loudness from the finished mix.
 */
#include "art/sound.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {
constexpr float kPi = 3.14159265f;
}

Signal silence(float seconds) { return Signal(static_cast<std::size_t>(samplesFor(seconds)), 0.0f); }

float Noise::next() {
  // A xorshift step: a state of 0 would stay 0, so the state must start non-zero. The result lies
  // in [-1, 1).
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return (state_ >> 8) * (2.0f / 16777216.0f) - 1;
}

namespace {

struct Coeffs {
  float b0, b1, b2, a0, a1, a2;
};

// Kind 0 is low-pass, 1 high-pass and anything else band-pass. The values are not yet normalised;
// the callers divide by a0, which lets `process` leave it out. `q` must not be 0.
Coeffs design(float hz, float q, int kind) {
  const float w = 2 * kPi * hz / kRate, cw = std::cos(w), alpha = std::sin(w) / (2 * q);
  switch (kind) {
    case 0:
      return {(1 - cw) / 2, 1 - cw, (1 - cw) / 2, 1 + alpha, -2 * cw, 1 - alpha};
    case 1:
      return {(1 + cw) / 2, -(1 + cw), (1 + cw) / 2, 1 + alpha, -2 * cw, 1 - alpha};
    default:
      return {alpha, 0, -alpha, 1 + alpha, -2 * cw, 1 - alpha};
  }
}

}  // namespace

Biquad Biquad::lowpass(float hz, float q) {
  const Coeffs c = design(hz, q, 0);
  Biquad b;
  b.b0_ = c.b0 / c.a0, b.b1_ = c.b1 / c.a0, b.b2_ = c.b2 / c.a0, b.a1_ = c.a1 / c.a0, b.a2_ = c.a2 / c.a0;
  return b;
}

Biquad Biquad::highpass(float hz, float q) {
  const Coeffs c = design(hz, q, 1);
  Biquad b;
  b.b0_ = c.b0 / c.a0, b.b1_ = c.b1 / c.a0, b.b2_ = c.b2 / c.a0, b.a1_ = c.a1 / c.a0, b.a2_ = c.a2 / c.a0;
  return b;
}

Biquad Biquad::bandpass(float hz, float q) {
  const Coeffs c = design(hz, q, 2);
  Biquad b;
  b.b0_ = c.b0 / c.a0, b.b1_ = c.b1 / c.a0, b.b2_ = c.b2 / c.a0, b.a1_ = c.a1 / c.a0, b.a2_ = c.a2 / c.a0;
  return b;
}

float Biquad::process(float x) {
  const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  // The older values must move first, or both history slots would hold the same sample. This
  // history means one filter should serve one continuous stream.
  x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
  return y;
}

float sine(float phase) { return std::sin(2 * kPi * phase); }

float triangle(float phase) {
  // Takes the fraction of the phase, also for negative input. The wave is -1 at 0, 0 at 0.25 and 1
  // at 0.5.
  const float f = phase - std::floor(phase);
  return f < 0.5f ? 4 * f - 1 : 3 - 4 * f;
}

float pluck(float t, float attack, float decay) {
  if (t < 0) return 0;
  // An attack of 0 never gets here, so there is no division by zero. After the peak the level
  // drops to about 0.37 in each `decay` seconds.
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

void addBell(Signal& s, float start, float hz, float seconds, float amp, Band band) {
  const int from = samplesFor(start), n = samplesFor(seconds);
  static constexpr float kPartials[4][2] = {{1, 1}, {2.0f, 0.35f}, {3.01f, 0.12f}, {4.2f, 0.05f}};
  eachNoteSample(from, n, s.size(), false, band, [&](int i, std::size_t at) {
    const float t = static_cast<float>(i) / kRate;
    float v = 0;
    // Higher partials die away sooner: in a 2 s bell the first decays over 0.6 s and the second
    // over 0.3 s.
    for (const auto& p : kPartials) v += p[1] * sine(hz * p[0] * t) * pluck(t, 0.004f, seconds * 0.3f / p[0]);
    const float tail = std::min(1.0f, (n - i) / (0.01f * kRate));  // no click at the cut
    s[at] += amp * v * tail;
  });
}

void addPluck(Signal& s, float start, float hz, float seconds, float amp, Band band) {
  const int from = samplesFor(start), n = samplesFor(seconds);
  eachNoteSample(from, n, s.size(), true, band, [&](int i, std::size_t at) {  // notes wrap round in loops
    const float t = static_cast<float>(i) / kRate;
    const float tail = std::min(1.0f, (n - i) / (0.02f * kRate));
    s[at] += amp * (sine(hz * t) + 0.25f * sine(2 * hz * t)) * pluck(t, 0.008f, seconds * 0.35f) * tail;
  });
}

// Needs at least loopLength + fade samples, with fade no longer than the loop. The audio after the
// loop point is faded out over the start, so the jump from end to start continues the same sound.
// The sine and cosine weights keep the power even when the two parts are unrelated.
Signal loopCrossfade(const Signal& s, int loopLength, int fade) {
  Signal out(s.begin(), s.begin() + loopLength);
  for (int i = 0; i < fade; ++i) {
    const float t = (i + 0.5f) / fade;
    out[i] = out[i] * std::sin(t * kPi / 2) + s[loopLength + i] * std::cos(t * kPi / 2);
  }
  return out;
}

Pcm toPcm(const Signal& s, float peak) {
  float top = 0;
  for (float v : s) top = std::max(top, std::fabs(v));
  // Silence gets a factor of 0 instead of a division by zero. A peak of at most 1 keeps the
  // samples within 16 bits.
  const float k = top > 0 ? peak * 32767 / top : 0;
  Pcm pcm;
  pcm.samples.reserve(s.size());
  for (float v : s) pcm.samples.push_back(static_cast<std::int16_t>(std::lround(v * k)));
  return pcm;
}

}  // namespace art
