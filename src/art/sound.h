#pragma once
// Mono PCM and the synthesis helpers the game's sounds are made from. Sounds are built as float
// signals in -1..1 and converted once at the end, normalised well below clipping.
#include <cstdint>
#include <vector>

namespace art {

struct Pcm {
  int rate = 44100;
  std::vector<std::int16_t> samples;
};

using Signal = std::vector<float>;
constexpr int kRate = 44100;

Signal silence(float seconds);
inline int samplesFor(float seconds) { return static_cast<int>(seconds * kRate + 0.5f); }

// Deterministic white noise in -1..1.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
  float next();

 private:
  std::uint32_t state_;
};

// Second-order filter (lowpass, highpass or bandpass) with a fixed cut-off.
class Biquad {
 public:
  static Biquad lowpass(float hz, float q = 0.707f);
  static Biquad highpass(float hz, float q = 0.707f);
  static Biquad bandpass(float hz, float q = 1);
  float process(float x);

 private:
  float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Oscillators take the phase in cycles.
float sine(float phase);
float triangle(float phase);
// Attack-then-exponential-decay envelope at time t (seconds); 0 before the start.
float pluck(float t, float attack, float decay);
// Adds a bell-like tone (fundamental plus soft partials) starting at `start` seconds.
void addBell(Signal& s, float start, float hz, float seconds, float amp);
// Adds a soft plucked note (sine with a second harmonic, quick attack, exponential decay); a
// note running past the end continues at the start, as loops need.
void addPluck(Signal& s, float start, float hz, float seconds, float amp);
// A loop made from `s` (which must run `fade` samples past `loopLength`): the run-over is
// crossfaded into the start with equal power, so the wrap from the last sample to the first is
// as smooth as any other step.
Signal loopCrossfade(const Signal& s, int loopLength, int fade);
// Scales the signal so its peak is `peak` (0..1 of full scale) and converts it.
Pcm toPcm(const Signal& s, float peak = 0.6f);

}  // namespace art
