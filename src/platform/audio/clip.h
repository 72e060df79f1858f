#pragma once
// PCM sound the game synthesizes or loads: mono or stereo, 16-bit signed samples.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  int channels = 1;
  std::vector<std::int16_t> samples;  // interleaved when stereo
  float seconds() const {
    return samples.empty() ? 0.0f : static_cast<float>(samples.size()) / channels / sampleRate;
  }
};

using ClipPtr = std::shared_ptr<AudioClip>;

}  // namespace eng
