#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "art/rows.h"
#include "art/sound.h"
#include "art/sounds.h"

namespace {

struct Case {
  std::string name;
  std::function<art::Pcm()> make;
  bool loop;
  float minSeconds, maxSeconds;
};

std::vector<Case> allSounds() {
  return {
      {"vacuumLoop", art::vacuumLoop, true, 1, 4},
      {"brushLoop", art::brushLoop, true, 0.5f, 3},
      {"sprayLoop", art::sprayLoop, true, 0.5f, 3},
      {"wiperLoop", art::wiperLoop, true, 0.5f, 3},
      {"blowerLoop", art::blowerLoop, true, 1, 4},
      {"soapMachineLoop", art::soapMachineLoop, true, 1, 4},
      {"menuMusic", art::menuMusic, true, 20, 40},
      {"buttonClick", art::buttonClick, false, 0.03f, 0.3f},
      {"playClick", art::playClick, false, 0.05f, 0.5f},
      {"levelComplete", art::levelComplete, false, 0.8f, 3},
      {"cheer0", [] { return art::cheer(0); }, false, 0.3f, 1.5f},
      {"cheer1", [] { return art::cheer(1); }, false, 0.3f, 1.5f},
      {"cheer2", [] { return art::cheer(2); }, false, 0.3f, 1.5f},
      {"stageDone", art::stageDone, false, 0.2f, 1.5f},
      {"pickup", art::pickup, false, 0.1f, 0.4f},
  };
}

TEST(Sounds, AudibleWellBelowClippingAndOfTheirLength) {
  for (const Case& c : allSounds()) {
    SCOPED_TRACE(c.name);
    const art::Pcm pcm = c.make();
    EXPECT_EQ(pcm.rate, 44100);
    const float seconds = static_cast<float>(pcm.samples.size()) / pcm.rate;
    EXPECT_GE(seconds, c.minSeconds);
    EXPECT_LE(seconds, c.maxSeconds);
    int peak = 0;
    for (std::int16_t v : pcm.samples) peak = std::max(peak, std::abs(static_cast<int>(v)));
    EXPECT_LT(peak, 32767 * 0.8);
    EXPECT_GT(peak, 32767 * 0.2);
  }
}

TEST(Sounds, LoopsWrapWithoutAJump) {
  for (const Case& c : allSounds()) {
    if (!c.loop) continue;
    SCOPED_TRACE(c.name);
    const auto& s = c.make().samples;
    double meanStep = 0;
    for (std::size_t i = 1; i < s.size(); ++i) meanStep += std::abs(s[i] - s[i - 1]);
    meanStep /= s.size() - 1;
    EXPECT_LE(std::abs(s.front() - s.back()), 4 * meanStep + 64);
  }
}

TEST(Sounds, OneShotsStartAndEndNearSilence) {
  for (const Case& c : allSounds()) {
    if (c.loop) continue;
    SCOPED_TRACE(c.name);
    const auto& s = c.make().samples;
    EXPECT_LT(std::abs(s.front()), 2000);
    EXPECT_LT(std::abs(s.back()), 300);
  }
}

// The share of a sound's energy above 6 kHz, in dB below the whole (two cascaded high-pass
// filters at 6 kHz).
double highBandBelowWholeDb(const art::Pcm& pcm) {
  art::Biquad a = art::Biquad::highpass(6000), b = art::Biquad::highpass(6000);
  double whole = 0, high = 0;
  for (std::int16_t v : pcm.samples) {
    const float x = v / 32768.0f, h = b.process(a.process(x));
    whole += x * x;
    high += h * h;
  }
  return 10 * std::log10(whole / std::max(high, 1e-12));
}

// The tools' working sounds are soft: hum, bristles, rubber and air, not a hiss. The spray is
// the one hiss, and even it stops short of the top of the band.
TEST(Sounds, ToolLoopsKeepTheirTopBandQuiet) {
  const struct {
    const char* name;
    art::Pcm (*make)();
    double minDbBelow;
  } cases[] = {
      {"vacuumLoop", art::vacuumLoop, 20}, {"brushLoop", art::brushLoop, 20},   {"wiperLoop", art::wiperLoop, 20},
      {"blowerLoop", art::blowerLoop, 20}, {"soapMachineLoop", art::soapMachineLoop, 20}, {"sprayLoop", art::sprayLoop, 3},
  };
  for (const auto& c : cases) EXPECT_GE(highBandBelowWholeDb(c.make()), c.minDbBelow) << c.name;
}

TEST(Sounds, SameCallGivesSameSamples) {
  EXPECT_EQ(art::vacuumLoop().samples, art::vacuumLoop().samples);
  EXPECT_NE(art::cheer(0).samples, art::cheer(1).samples);
}

// Notes added band by band (as the music is made on several threads) give every sample the same
// sum as one pass over the whole signal: notes that stop at the end, that wrap round once or
// several times, and bands that cut through them at odd places.
TEST(Sounds, NotesAddedBandByBandEqualOnePass) {
  struct Note {
    const char* name;
    float start, seconds;
    bool pluck;
  };
  const art::Band bands[] = {{0, 333}, {333, 334}, {334, 777}, {777, 100000}};
  for (const Note& note : {Note{"bell past the end", 0.015f, 0.02f, false}, Note{"pluck wrapping once", 0.016f, 0.01f, true},
                           Note{"pluck wrapping twice", 0.01f, 0.06f, true}, Note{"pluck inside", 0.002f, 0.005f, true}}) {
    SCOPED_TRACE(note.name);
    art::Signal whole(1000, 0.25f), banded = whole;
    auto add = [&](art::Signal& s, art::Band band) {
      if (note.pluck) art::addPluck(s, note.start, 440, note.seconds, 0.3f, band);
      else art::addBell(s, note.start, 440, note.seconds, 0.3f, band);
    };
    add(whole, {});
    for (const art::Band& band : bands) add(banded, band);
    EXPECT_EQ(whole, banded);
    EXPECT_NE(whole, art::Signal(1000, 0.25f));
  }
}

// The menu music, made in bands on several threads, is the music made on one thread sample for
// sample.
TEST(Sounds, TheMenuMusicMadeOnSeveralThreadsEqualsTheOneMadeOnOne) {
  const art::Pcm parallel = art::menuMusic();
  art::Pcm serial;
  {
    const art::RowsOnThisThread oneThread;
    serial = art::menuMusic();
  }
  EXPECT_TRUE(parallel.samples == serial.samples);
}

}  // namespace
