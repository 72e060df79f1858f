/*
 * Loads a WAV recording whole into memory and measures peaks and silent gaps over spans given in
 * seconds. Reading accepts one fixed 44-byte header layout, then decodes the rest as 16-bit
 * samples. The measures turn seconds into positions with the rate and channel count found there. A
 * failed read returns with the error set and no samples, so callers check the error before
 * measuring.
 */
#include "heard_mix.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "program_runner.h"

namespace {

// Goes from the highest byte down, so the bytes 44 AC (hex) give 0xAC44, 44100. The caller ensures
// that `size` bytes exist at `at`.
std::uint32_t littleEndian(const std::vector<unsigned char>& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
  return value;
}

}  // namespace

HeardMix HeardMix::read(const std::filesystem::path& path) {
  HeardMix mix;
  std::ifstream in(path, std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  constexpr std::size_t kHeader = 44;
  auto tagAt = [&](std::size_t at, const char* tag) { return std::equal(tag, tag + 4, bytes.begin() + static_cast<long>(at)); };
  // The length test comes first so that the tag comparisons cannot run past the end of a short
  // file.
  if (bytes.size() < kHeader || !tagAt(0, "RIFF") || !tagAt(8, "WAVE") || !tagAt(12, "fmt ") || !tagAt(36, "data")) {
    mix.error = "no WAV header in " + path.string();
    return mix;
  }
  mix.channels = static_cast<int>(littleEndian(bytes, 22, 2));
  mix.rate = static_cast<int>(littleEndian(bytes, 24, 4));
  mix.bits = static_cast<int>(littleEndian(bytes, 34, 2));
  const std::uint32_t dataBytes = littleEndian(bytes, 40, 4);
  // The RIFF size leaves out its own first 8 bytes: with 1000 data bytes the file has 1044, and
  // the fields must hold 1036 and 1000.
  if (littleEndian(bytes, 4, 4) != bytes.size() - 8 || dataBytes != bytes.size() - kHeader) {
    mix.error = "the header's sizes do not match the file's";
    return mix;
  }
  for (std::size_t at = kHeader; at + 1 < bytes.size(); at += 2)
    mix.samples.push_back(static_cast<std::int16_t>(littleEndian(bytes, at, 2)));
  return mix;
}

int HeardMix::peak(double from, double to) const {
  const auto c = static_cast<std::size_t>(channels);
  // Truncating to a frame before multiplying by the channels keeps the span starting on a whole
  // frame.
  const std::size_t first = std::min(samples.size(), static_cast<std::size_t>(from * rate) * c);
  const std::size_t last = std::min(samples.size(), static_cast<std::size_t>(to * rate) * c);
  int p = 0;
  for (std::size_t i = first; i < last; ++i) p = std::max(p, std::abs(static_cast<int>(samples[i])));
  return p;
}

double HeardMix::longestSilence(double from, double to) const {
  const auto c = static_cast<std::size_t>(channels);
  const std::size_t first = static_cast<std::size_t>(from * rate), last = std::min(frames(), static_cast<std::size_t>(to * rate));
  std::size_t run = 0, longest = 0;
  for (std::size_t f = first; f < last; ++f) {
    const bool silent = std::all_of(samples.begin() + static_cast<long>(f * c), samples.begin() + static_cast<long>((f + 1) * c),
                                    [](std::int16_t s) { return s == 0; });
    // A single nonzero sample in either channel restarts the count; at 44100 Hz, 220 silent frames
    // in a row come to just under 5 ms.
    run = silent ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return static_cast<double>(longest) / rate;
}

