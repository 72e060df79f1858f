#pragma once
// The whole mix written to a WAV file (stereo, 16-bit, at the mixer's rate) instead of a device:
// the mix is rendered up to each moment it is asked for, so a run at a fixed frame time gives the
// same bytes every time. Writing stops at the first failure, which `close` reports.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/sound_mixer.h"

namespace eng {

class MixRecording {
 public:
  // Creates or truncates `path`; false when it cannot be written.
  bool open(const std::string& path);
  bool enabled() const { return out_.is_open(); }
  // Renders and appends the mix from where it stands up to `seconds` of stream time.
  void advanceTo(SoundMixer& mixer, double seconds);
  // Frames written so far.
  std::int64_t frames() const { return frames_; }
  // Writes the sizes into the header and closes; false, with the reason, when anything failed.
  bool close(std::string& reason);

 private:
  void writeHeader(std::uint32_t dataBytes);
  void noteFailure();

  std::ofstream out_;
  std::int64_t frames_ = 0;
  std::vector<std::int16_t> block_;
  std::string failure_;
};

}  // namespace eng
