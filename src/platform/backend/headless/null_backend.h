#pragma once
// A backend that draws and plays nothing: for tests and automation without a device.
// Tests set `next` to the raw input of the coming frame.
#include "platform/backend/backend.h"

namespace eng {

class SilentAudio : public AudioDevice {
 public:
  VoiceId createVoice(SoundBus) override { return nextVoice_++; }
  void destroyVoice(VoiceId) override {}
  void play(VoiceId, const ClipPtr&, float, float, bool) override { ++plays; }
  void stop(VoiceId) override {}
  void setParams(VoiceId, float, float, bool) override {}
  void playOneShot(const ClipPtr&, float, float, SoundBus) override { ++oneShots; }
  void setBusGain(SoundBus bus, float gain) override { busGains[static_cast<int>(bus)] = gain; }
  int plays = 0, oneShots = 0;
  float busGains[2] = {1, 1};  // by SoundBus

 private:
  VoiceId nextVoice_ = 1;
};

class NullBackend : public Backend {
 public:
  RawInput next;
  int presented = 0;
  bool changesPicture = false;  // what each present reports
  int vibrations = 0;
  std::string lastAddress;
  bool opensAddresses = true;  // false: like a desktop with nothing to open a store address
  SilentAudio silent;

  void pollInput(RawInput& out) override {
    out = next;
    next.backPressed = false;  // the press lasts one frame; backHeld stays until the test clears it
  }
  bool present(const DrawList&) override {
    ++presented;
    return changesPicture;
  }
  bool readScreen(std::vector<std::uint8_t>&) override { return false; }
  AudioDevice& audio() override { return silent; }
  void vibrate(int) override { ++vibrations; }
  bool openAddress(const std::string& address) override {
    lastAddress = address;
    return opensAddresses;
  }
};

}  // namespace eng
