// The mix stream's queue on a real OpenAL Soft context whose output the test pulls itself (a
// loopback device): the device plays on whether or not the producer refills the queue, so a
// producer kept away stands for a busy machine, with no clock involved. The queue rides out a
// stall as long as it promises without a gap, and a longer one leaves a gap after which the
// sound comes back.
#include <gtest/gtest.h>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <memory>
#include <vector>

#include "platform/backend/sdl/mix_stream.h"

namespace eng {
namespace {

constexpr int kRate = SoundMixer::kSampleRate;
constexpr int kDeviceBlock = 256;  // frames the device mixes at a time

// A level tone: any sample at 0 is a gap.
ClipPtr levelTone() {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "level";
  clip->samples.assign(kRate / 10, 8000);
  return clip;
}

class LoopbackDevice {
 public:
  LoopbackDevice() {
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    render_ = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!open || !render_) return;
    device_ = open(nullptr);
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY, kRate, 0};
    if (device_) context_ = alcCreateContext(device_, attributes);
    if (context_) alcMakeContextCurrent(context_);
  }
  ~LoopbackDevice() {
    alcMakeContextCurrent(nullptr);
    if (context_) alcDestroyContext(context_);
    if (device_) alcCloseDevice(device_);
  }
  bool ready() const { return context_ != nullptr; }
  // The device plays `seconds` on; the left channel is kept.
  void play(double seconds) {
    std::vector<float> block(2 * kDeviceBlock);
    for (int n = static_cast<int>(seconds * kRate / kDeviceBlock); n > 0; --n) {
      render_(device_, block.data(), kDeviceBlock);
      for (int i = 0; i < kDeviceBlock; ++i) heard.push_back(block[static_cast<std::size_t>(2 * i)]);
      if (producer) producer();
    }
  }
  // The longest run of silent frames in what was heard from `from` seconds on, in seconds.
  double longestGapFrom(double from) const {
    std::size_t run = 0, longest = 0;
    for (auto i = static_cast<std::size_t>(from * kRate); i < heard.size(); ++i) {
      run = heard[i] == 0 ? run + 1 : 0;
      longest = std::max(longest, run);
    }
    return static_cast<double>(longest) / kRate;
  }
  double now() const { return static_cast<double>(heard.size()) / kRate; }

  std::function<void()> producer;  // runs after each block the device mixes
  std::vector<float> heard;

 private:
  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  LPALCRENDERSAMPLESSOFT render_ = nullptr;
};

TEST(MixStream, TheQueueRidesOutAStarvedProducerAsLongAsItPromisesAndRecoversFromALongerOne) {
  static_assert(MixStream::kStallSeconds > 0.1, "a busy machine keeps a thread away for tens of milliseconds");
  static_assert(MixStream::kLatencySeconds < 0.2, "a sound is heard within a fifth of a second");
  constexpr double kBlock = static_cast<double>(kDeviceBlock) / kRate;
  struct Case {
    const char* what;
    double stall;   // seconds the producer stays away
    bool gapHeard;
  };
  for (const Case& c : {Case{"no stall", 0, false}, Case{"the promised stall", MixStream::kStallSeconds - kBlock, false},
                        Case{"twice the queue", 2 * MixStream::kLatencySeconds, true}}) {
    SCOPED_TRACE(c.what);
    LoopbackDevice device;
    ASSERT_TRUE(device.ready()) << "no loopback device in this OpenAL";
    SoundMixer mixer;
    mixer.play(mixer.createVoice(SoundBus::Effects), levelTone(), 1, 1, true);
    MixStream stream(mixer);
    ASSERT_TRUE(stream.start());
    device.producer = [&] { stream.refill(); };
    device.play(0.5);
    const double stalledAt = device.now();
    device.producer = nullptr;
    device.play(c.stall);
    device.producer = [&] { stream.refill(); };
    device.play(0.5);

    EXPECT_GT(device.heard[static_cast<std::size_t>(0.2 * kRate)], 0.1f) << "the tone is heard";
    const double gap = device.longestGapFrom(0.05);
    if (c.gapHeard) {
      EXPECT_GT(gap, c.stall - MixStream::kLatencySeconds - 2 * kBlock);
      EXPECT_NE(device.heard.back(), 0) << "the sound came back once the producer did";
    } else {
      EXPECT_EQ(gap, 0) << "a gap after a stall of " << c.stall << " s at " << stalledAt << " s";
    }
    stream.stop();
  }
}

}  // namespace
}  // namespace eng
