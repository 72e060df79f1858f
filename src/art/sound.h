#pragma once
// Mono PCM and the synthesis helpers the game's sounds are made from. Sounds are built as float
// signals in -1..1 and converted once at the end, normalised well below clipping.
#include <algorithm>
#include <cstddef>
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
// The samples [from, to) of a signal that a note may write: the whole signal, or one band of it
// when bands are made on several threads (each note adds its samples band by band in the same
// order, so every sample gets the same sum as in one pass).
struct Band {
  std::size_t from = 0, to = static_cast<std::size_t>(-1);
};
// Calls add(i, at) in increasing i for the samples i of a note `n` samples long that starts at
// sample `from`, where at = from + i lies in `band` of a signal of `size` samples; with `wrap`
// a note running past the end continues at the start, else it stops there.
template <class Add>
void eachNoteSample(long from, long n, std::size_t size, bool wrap, Band band, const Add& add) {
  const long length = static_cast<long>(size);
  if (length == 0 || n <= 0) return;
  const long lastCopy = wrap ? (from + n - 1) / length : 0;
  for (long copy = from / length; copy <= lastCopy; ++copy) {
    const long origin = copy * length;  // global index of sample 0 of this pass over the signal
    const long lo = std::max({from, origin + static_cast<long>(std::min(band.from, size))});
    const long hi = std::min({from + n, origin + length, origin + static_cast<long>(std::min(band.to, size))});
    for (long g = lo; g < hi; ++g) add(static_cast<int>(g - from), static_cast<std::size_t>(g - origin));
  }
}
// Adds a bell-like tone (fundamental plus soft partials) starting at `start` seconds.
void addBell(Signal& s, float start, float hz, float seconds, float amp, Band band = {});
// Adds a soft plucked note (sine with a second harmonic, quick attack, exponential decay); a
// note running past the end continues at the start, as loops need.
void addPluck(Signal& s, float start, float hz, float seconds, float amp, Band band = {});
// A loop made from `s` (which must run `fade` samples past `loopLength`): the run-over is
// crossfaded into the start with equal power, so the wrap from the last sample to the first is
// as smooth as any other step.
Signal loopCrossfade(const Signal& s, int loopLength, int fade);
// Scales the signal so its peak is `peak` (0..1 of full scale) and converts it.
Pcm toPcm(const Signal& s, float peak = 0.6f);

}  // namespace art
