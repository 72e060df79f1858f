// The mixer's fades: starts and stops glide instead of cutting the waveform, and a looping
// sound that is stopped and played again at once carries on without a dropout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/audio/sound_mixer.h"

namespace {

using eng::SoundMixer;

constexpr int kRate = SoundMixer::kSampleRate;
constexpr int kMs = kRate / 1000;  // frames per millisecond (44)

eng::ClipPtr sine(float seconds) {
  auto clip = std::make_shared<eng::AudioClip>();
  clip->name = "sine";
  const int frames = static_cast<int>(seconds * kRate);
  for (int i = 0; i < frames; ++i)  // 441 Hz: whole cycles in every 100 ms, so it loops cleanly
    clip->samples.push_back(static_cast<std::int16_t>(16000 * std::sin(2 * 3.14159265358979 * 441 * i / kRate)));
  return clip;
}

// The left channel of the mix, as floats.
class Recording {
 public:
  explicit Recording(SoundMixer& mixer) : mixer_(mixer) {}
  void run(double ms) {
    const int frames = static_cast<int>(ms * kMs);
    std::vector<std::int16_t> out(static_cast<std::size_t>(frames) * 2);
    mixer_.render(out.data(), frames);
    for (int i = 0; i < frames; ++i) left.push_back(out[static_cast<std::size_t>(2 * i)] / 32768.0f);
  }
  double now() const { return static_cast<double>(left.size()) / kMs; }  // ms
  // The highest level in [from, to) ms.
  float peak(double from, double to) const {
    float p = 0;
    for (auto i = static_cast<std::size_t>(from * kMs); i < static_cast<std::size_t>(to * kMs) && i < left.size(); ++i)
      p = std::max(p, std::abs(left[i]));
    return p;
  }
  // The last moment (ms) with any sound at all.
  double lastSound() const {
    for (std::size_t i = left.size(); i > 0; --i)
      if (left[i - 1] != 0) return static_cast<double>(i) / kMs;
    return 0;
  }
  std::vector<float> left;

 private:
  SoundMixer& mixer_;
};

// One voice playing a looping sine, recorded.
class SoundMixerTest : public ::testing::Test {
 protected:
  SoundMixer mixer;
  const eng::VoiceId voice = mixer.createVoice(eng::SoundBus::Effects);
  const eng::ClipPtr hum = sine(1);
  Recording rec{mixer};
  void playHum() { mixer.play(voice, hum, 1, 1, true); }
};

TEST_F(SoundMixerTest, AStopFadesOutOverThirtyMillisecondsAndAStartFadesIn) {
  playHum();
  rec.run(1);
  rec.run(9);
  EXPECT_LT(rec.peak(0, 1), 0.1f) << "the first millisecond is still fading in";
  rec.run(90);
  const float full = rec.peak(10, 20);
  EXPECT_NEAR(rec.peak(80, 100), full, 0.01f);
  ASSERT_NEAR(full, 0.49f, 0.01f);
  EXPECT_NEAR(rec.peak(8, 10), full, 0.02f) << "in by 8 ms";

  const double stoppedAt = rec.now();
  mixer.stop(voice);
  rec.run(100);
  const double fadeMs = rec.lastSound() - stoppedAt;
  EXPECT_GE(fadeMs, 20);
  EXPECT_LE(fadeMs, 40);
  EXPECT_LT(rec.peak(rec.lastSound() - 5, rec.lastSound()), full * 0.2f) << "the last 5 ms are a fraction of the level";
  EXPECT_GT(rec.peak(stoppedAt, stoppedAt + 5), full * 0.7f) << "a fade, not a drop";
}

TEST_F(SoundMixerTest, PlayStopPlayOfALoopCarriesOnWithoutADropout) {
  playHum();
  rec.run(100);
  mixer.stop(voice);
  rec.run(10);
  playHum();
  rec.run(100);
  const float full = rec.peak(50, 100);
  for (double t = 20; t < 200; t += 5) EXPECT_GT(rec.peak(t, t + 5), full * 0.6f) << "at " << t << " ms";
}

// A sound that goes with its source (a scene unload) or is pushed out of the full one-shot
// pool fades as well; a one-shot otherwise plays to its end.
TEST_F(SoundMixerTest, DestroyedVoicesAndDisplacedOneShotsFadeOneShotsEndOnTheirOwn) {
  playHum();
  rec.run(50);
  mixer.destroyVoice(voice);
  rec.run(100);
  EXPECT_GE(rec.lastSound(), 70);
  EXPECT_LE(rec.lastSound(), 90);

  SoundMixer pool;
  Recording shots(pool);
  pool.playOneShot(sine(0.2f), 0.05f, 1, eng::SoundBus::Effects);
  shots.run(10);
  for (int i = 0; i < SoundMixer::kMaxOneShots; ++i) pool.playOneShot(sine(0.2f), 0.0002f, 1, eng::SoundBus::Effects);
  shots.run(300);
  const float first = shots.peak(0, 10);
  EXPECT_GT(shots.peak(10, 15), first * 0.5f) << "the oldest fades out to make room";
  EXPECT_LT(shots.peak(60, 200), first * 0.3f);
  EXPECT_NEAR(shots.lastSound(), 210, 1) << "the others end with their clip";
}

// Sounds that pile up past full scale are limited under the ceiling rather than clipped, and the
// mix comes back to its own level soon after; a mix under the ceiling passes sample for sample.
TEST_F(SoundMixerTest, ThePileUpOfManySoundsIsLimitedUnderTheCeilingAndTheMixRecovers) {
  playHum();
  rec.run(100);
  const float alone = rec.peak(50, 100);
  ASSERT_NEAR(alone, 0.49f, 0.01f) << "one sound is heard as it is";
  const double pileUp = rec.now();
  for (int i = 0; i < 6; ++i) mixer.playOneShot(sine(0.3f), 1, 1, eng::SoundBus::Effects);
  rec.run(1000);
  const float limited = rec.peak(pileUp, pileUp + 300);
  EXPECT_LE(limited, SoundMixer::kCeiling + 1e-4f) << "seven sounds at 0.49 each would reach 3.4";
  EXPECT_GT(limited, SoundMixer::kCeiling - 0.01f) << "limited to the ceiling, not far under it";
  EXPECT_LT(rec.peak(pileUp + 500, pileUp + 1000), alone + 1e-4f);
  EXPECT_GT(rec.peak(pileUp + 700, pileUp + 1000), alone - 1e-3f) << "the hum is back at its level";

  SoundMixer untouched;
  const eng::VoiceId quiet = untouched.createVoice(eng::SoundBus::Effects);
  untouched.play(quiet, hum, 0.5f, 1, true);
  std::vector<std::int16_t> out(2 * 4410);
  untouched.render(out.data(), 4410);
  int differing = 0;
  for (std::size_t i = 441; i < 4410; ++i) differing += out[2 * i] != std::lround(0.5f * hum->samples[i] / 32768.0f * 32767.0f);
  EXPECT_EQ(differing, 0) << "a mix under the ceiling is not touched";
}

// The limiter's peak is the louder channel's: a stereo clip loud on one side only (every game
// sound is mono) is held under the ceiling on that side, and the quiet side stays silent.
TEST(SoundMixerLimiter, AStereoClipLoudOnOneSideIsHeldUnderTheCeilingOnThatSide) {
  for (const int loud : {0, 1}) {
    SCOPED_TRACE(loud == 0 ? "loud on the left" : "loud on the right");
    auto clip = std::make_shared<eng::AudioClip>();
    clip->name = "one side";
    clip->channels = 2;
    for (int i = 0; i < kRate / 2; ++i) {
      const auto s = static_cast<std::int16_t>(32000 * std::sin(2 * 3.14159265358979 * 441 * i / kRate));
      clip->samples.push_back(loud == 0 ? s : 0);
      clip->samples.push_back(loud == 1 ? s : 0);
    }
    SoundMixer mixer;
    mixer.play(mixer.createVoice(eng::SoundBus::Effects), clip, 1, 1, true);
    std::vector<std::int16_t> out(static_cast<std::size_t>(kRate));
    mixer.render(out.data(), kRate / 2);
    float peaks[2] = {0, 0};
    for (std::size_t f = 100 * kMs; f < static_cast<std::size_t>(kRate / 2); ++f)
      for (int c : {0, 1}) peaks[c] = std::max(peaks[c], std::abs(out[2 * f + static_cast<std::size_t>(c)] / 32768.0f));
    EXPECT_LE(peaks[loud], SoundMixer::kCeiling + 1e-4f) << "0.98 of full scale unlimited";
    EXPECT_GT(peaks[loud], SoundMixer::kCeiling - 0.01f);
    EXPECT_EQ(peaks[1 - loud], 0);
  }
}

// A bus at gain 0 silences every sound on it, those that sound and those started later, down to
// digital silence, while the other bus plays on; the change glides rather than steps, and the
// bus's sounds come back when it is turned up again.
TEST_F(SoundMixerTest, ABusTurnedDownSilencesItsSoundsAndLeavesTheOtherBus) {
  const eng::VoiceId music = mixer.createVoice(eng::SoundBus::Music);
  const eng::ClipPtr tune = sine(1);
  playHum();
  rec.run(50);
  const float effectsAlone = rec.peak(20, 50);
  mixer.play(music, tune, 0.5f, 1, true);
  rec.run(50);
  const float both = rec.peak(70, 100);
  ASSERT_GT(both, effectsAlone * 1.3f) << "the music adds to the mix";

  mixer.setBusGain(eng::SoundBus::Effects, 0);
  mixer.playOneShot(hum, 1, 1, eng::SoundBus::Effects);
  const double turnedDown = rec.now();
  rec.run(200);
  EXPECT_GT(rec.peak(turnedDown, turnedDown + 2), both * 0.7f) << "a glide, not a step";
  EXPECT_NEAR(rec.peak(turnedDown + 100, turnedDown + 200), both - effectsAlone, 0.01f) << "the music alone";

  SoundMixer quiet;
  Recording silence(quiet);
  quiet.setBusGain(eng::SoundBus::Effects, 0);
  quiet.play(quiet.createVoice(eng::SoundBus::Effects), hum, 1, 1, true);
  quiet.playOneShot(hum, 0.5f, 1, eng::SoundBus::Effects);
  silence.run(100);
  EXPECT_EQ(silence.lastSound(), 0) << "sounds started on a silent bus are never heard";

  quiet.setBusGain(eng::SoundBus::Effects, 1);
  silence.run(100);
  EXPECT_NEAR(silence.peak(150, 200), 1.5f * effectsAlone, 0.02f) << "the loop and the one-shot come back with the bus";
}

}  // namespace
