/*
 * Mixes a steady filtered hiss, four evenly spaced squelches and 18 randomly placed pops into one
 * buffer, then scales it to 16-bit samples. The noise seeds are fixed, so the result is the same
 * each time.
 */
#include "art/soap_sound.h"

namespace art {

Pcm soapPumpLoop() {
  const float len = 1.6f;
  const int n = samplesFor(len);
  Signal s(static_cast<std::size_t>(n), 0.0f);
  Noise hiss(81), pick(82);
  Biquad band = Biquad::bandpass(3200, 0.8f);
  for (int i = 0; i < n; ++i) s[static_cast<std::size_t>(i)] = 0.12f * band.process(hiss.next());
  Biquad squelch = Biquad::lowpass(900);
  for (int k = 0; k < 4; ++k) {  // four strokes of the sponge
    const int start = samplesFor(len * static_cast<float>(k) / 4.0f);
    for (int i = 0; i < samplesFor(0.22f); ++i) {
      const float t = static_cast<float>(i) / kRate;
      // The index wraps, so a sound that starts near the end finishes at the beginning and the
      // loop has no cut.
      s[static_cast<std::size_t>((start + i) % n)] += 0.7f * squelch.process(hiss.next()) * pluck(t, 0.02f, 0.08f);
    }
  }
  for (int b = 0; b < 18; ++b) {  // bubbles popping
    const int start = static_cast<int>((pick.next() * 0.5f + 0.5f) * static_cast<float>(n));
    const float hz = 600 + (pick.next() * 0.5f + 0.5f) * 900;
    float phase = 0;
    for (int i = 0; i < samplesFor(0.05f); ++i) {
      const float t = static_cast<float>(i) / kRate;
      // Phase is summed step by step because the pitch rises, to 1.4 times its start after 0.05 s.
      phase += hz * (1 + 8 * t) / kRate;
      s[static_cast<std::size_t>((start + i) % n)] += 0.25f * sine(phase) * pluck(t, 0.002f, 0.015f);
    }
  }
  return toPcm(s, 0.4f);
}

}  // namespace art
