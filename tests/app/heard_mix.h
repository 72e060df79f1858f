#pragma once
// What a player hears, read back from the program's --audio-out file: stereo 16-bit samples and
// the measures the sound tests ask of them.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct HeardMix {
  int rate = 0, channels = 0, bits = 0;
  std::vector<std::int16_t> samples;  // interleaved
  std::string error;                  // set when the file is not a WAV file as the program writes it

  static HeardMix read(const std::filesystem::path& path);
  std::size_t frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
  // The largest magnitude of any sample in [from, to) seconds (32768 for a full-scale negative one).
  int peak(double from, double to) const;
  // The longest run of frames in [from, to) seconds in which every sample is 0, in seconds.
  double longestSilence(double from, double to) const;
};
