#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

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
      {"menuMusic", art::menuMusic, true, 15, 17},
      {"buttonClick", art::buttonClick, false, 0.03f, 0.3f},
      {"playClick", art::playClick, false, 0.05f, 0.5f},
      {"levelComplete", art::levelComplete, false, 0.8f, 3},
      {"cheer0", [] { return art::cheer(0); }, false, 0.3f, 1.5f},
      {"cheer1", [] { return art::cheer(1); }, false, 0.3f, 1.5f},
      {"cheer2", [] { return art::cheer(2); }, false, 0.3f, 1.5f},
      {"stageDone", art::stageDone, false, 0.2f, 1.5f},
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

TEST(Sounds, SameCallGivesSameSamples) {
  EXPECT_EQ(art::vacuumLoop().samples, art::vacuumLoop().samples);
  EXPECT_NE(art::cheer(0).samples, art::cheer(1).samples);
}

}  // namespace
