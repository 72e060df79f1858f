/*
 * Writes the mixer's output to a WAV file in blocks. The header goes out first with a data size of
 * zero, because the length is not yet known; advanceTo then appends samples, and close returns to
 * the start to write the real sizes. A failed write closes the stream, and the closed stream is
 * what stops further work.
 */
#include "platform/audio/mix_recording.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <limits>

#include "platform/file_write.h"

namespace eng {

namespace {
constexpr int kChannels = 2;
constexpr int kBytesPerSample = 2;
constexpr int kHeaderBytes = 44;
constexpr int kBlockFrames = 4096;  // rendered and written at a time

// Emits the lowest byte first whatever the host's byte order: 16 in 4 bytes becomes 10 00 00 00 in
// hex.
void putLittleEndian(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}
}  // namespace

bool MixRecording::open(const std::string& path) {
  failure_.clear();
  frames_ = 0;
  out_.open(path, std::ios::out | std::ios::trunc | std::ios::binary);
  if (!out_.is_open()) return false;
  writeHeader(0);
  // A failed header write has already closed the stream, so this returns false then too.
  return out_.is_open();
}

void MixRecording::writeHeader(std::uint32_t dataBytes) {
  std::string h = "RIFF";
  // RIFF's size leaves out its own first 8 bytes: 36 plus the data.
  putLittleEndian(h, kHeaderBytes - 8 + dataBytes, 4);
  h += "WAVEfmt ";
  putLittleEndian(h, 16, 4);  // the format chunk's size
  putLittleEndian(h, 1, 2);   // integer PCM
  putLittleEndian(h, kChannels, 2);
  putLittleEndian(h, SoundMixer::kSampleRate, 4);
  putLittleEndian(h, SoundMixer::kSampleRate * kChannels * kBytesPerSample, 4);
  putLittleEndian(h, kChannels * kBytesPerSample, 2);
  putLittleEndian(h, 8 * kBytesPerSample, 2);
  h += "data";
  putLittleEndian(h, dataBytes, 4);
  errno = 0;
  out_.write(h.data(), static_cast<std::streamsize>(h.size()));
  if (!out_) noteFailure();
}

void MixRecording::advanceTo(SoundMixer& mixer, double seconds) {
  if (!out_.is_open()) return;
  // The target is counted from the start of the stream, so rounding errors do not add up over many
  // calls. A moment already reached renders nothing.
  const auto target = static_cast<std::int64_t>(std::llround(seconds * SoundMixer::kSampleRate));
  while (frames_ < target && out_.is_open()) {
    const int n = static_cast<int>(std::min<std::int64_t>(kBlockFrames, target - frames_));
    block_.resize(static_cast<std::size_t>(n) * kChannels);
    mixer.render(block_.data(), n);
    std::string bytes;
    bytes.reserve(block_.size() * kBytesPerSample);
    for (std::int16_t s : block_) putLittleEndian(bytes, static_cast<std::uint16_t>(s), kBytesPerSample);
    errno = 0;
    out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out_) noteFailure();
    frames_ += n;
  }
}

void MixRecording::noteFailure() {
  // The first reason is kept.
  if (failure_.empty()) failure_ = streamWriteFailure();
  out_.close();
}

bool MixRecording::close(std::string& reason) {
  if (out_.is_open()) {
    const std::int64_t dataBytes = frames_ * kChannels * kBytesPerSample;
    // WAV sizes are 32-bit, and the RIFF size must also have room for the header.
    if (dataBytes > std::numeric_limits<std::uint32_t>::max() - kHeaderBytes) {
      failure_ = "longer than a WAV file can hold";
    } else {
      out_.seekp(0);
      writeHeader(static_cast<std::uint32_t>(dataBytes));
    }
    closeStream(out_, failure_);
  }
  reason = failure_;
  return failure_.empty();
}

}  // namespace eng
