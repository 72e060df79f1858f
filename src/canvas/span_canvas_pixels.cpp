#include "canvas/span_canvas_pixels.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>

namespace loom {

static_assert(std::endian::native == std::endian::little,
              "pixels are handled as words whose top byte is the alpha byte");

namespace {

constexpr std::uint32_t kAlphaBits = 0xFF000000u;
constexpr std::uint32_t kColourBits = 0x00FFFFFFu;

// Four pixels at a time through the compiler's portable vector types (SSE on desktops, NEON on
// phones), two of them per loop step; the scalar tails handle the rest of each run.
using Lanes = std::uint32_t __attribute__((vector_size(16)));
using LaneMask = std::int32_t __attribute__((vector_size(16)));
constexpr int kLanes = 4;

Lanes load(const std::uint32_t* at) {
  Lanes v;
  std::memcpy(&v, at, sizeof v);
  return v;
}
void store(std::uint32_t* at, Lanes v) { std::memcpy(at, &v, sizeof v); }
std::int64_t laneSum(LaneMask v) {
  std::int64_t sum = 0;
  for (int i = 0; i < kLanes; ++i) sum += v[i];
  return sum;
}
// -1 in every lane whose alpha byte is 0, so that subtracting it counts those lanes.
LaneMask zeroAlphaLanes(Lanes v) { return (v >> 24) == 0; }

std::uint32_t pack(eng::Color32 c) {
  return std::uint32_t{c.r} | std::uint32_t{c.g} << 8 | std::uint32_t{c.b} << 16 |
         std::uint32_t{c.a} << 24;
}

std::int64_t countZeroAlpha(const std::uint32_t* words, std::size_t n) {
  LaneMask a{}, b{};
  std::size_t i = 0;
  for (; i + 2 * kLanes <= n; i += 2 * kLanes) {
    a -= zeroAlphaLanes(load(words + i));
    b -= zeroAlphaLanes(load(words + i + kLanes));
  }
  std::int64_t zeros = laneSum(a) + laneSum(b);
  for (; i < n; ++i) zeros += (words[i] >> 24) == 0;
  return zeros;
}

// Each run helper returns the change in the number of transparent pixels.
std::int64_t setAlphaRun(std::uint32_t* p, int n, std::uint32_t alphaBits) {
  LaneMask wasZero{};
  int i = 0;
  for (; i + 2 * kLanes <= n; i += 2 * kLanes) {
    const Lanes v = load(p + i), w = load(p + i + kLanes);
    wasZero -= zeroAlphaLanes(v) + zeroAlphaLanes(w);
    store(p + i, (v & kColourBits) | alphaBits);
    store(p + i + kLanes, (w & kColourBits) | alphaBits);
  }
  std::int64_t zeros = laneSum(wasZero);
  for (; i < n; ++i) {
    zeros += (p[i] >> 24) == 0;
    p[i] = (p[i] & kColourBits) | alphaBits;
  }
  return alphaBits == 0 ? n - zeros : -zeros;
}

// Alpha bytes of the clearing image's alpha plane moved into the alpha position of words:
// sixteen bytes give four groups of lanes, four bytes one group (unpacks on SSE and NEON).
using Bytes = std::uint8_t __attribute__((vector_size(16)));
using Halves = std::uint16_t __attribute__((vector_size(16)));

void alphaBitsOf16(const std::uint8_t* at, Lanes out[4]) {
  Bytes bytes;
  std::memcpy(&bytes, at, sizeof bytes);
  const Bytes zeroBytes{};
  const Halves zeroHalves{};
  const auto low = Halves(__builtin_shufflevector(zeroBytes, bytes, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
  const auto high = Halves(__builtin_shufflevector(zeroBytes, bytes, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31));
  out[0] = Lanes(__builtin_shufflevector(zeroHalves, low, 0, 8, 1, 9, 2, 10, 3, 11));
  out[1] = Lanes(__builtin_shufflevector(zeroHalves, low, 4, 12, 5, 13, 6, 14, 7, 15));
  out[2] = Lanes(__builtin_shufflevector(zeroHalves, high, 0, 8, 1, 9, 2, 10, 3, 11));
  out[3] = Lanes(__builtin_shufflevector(zeroHalves, high, 4, 12, 5, 13, 6, 14, 7, 15));
}

Lanes alphaBitsOf4(const std::uint8_t* at) {
  Bytes bytes{};
  std::memcpy(&bytes, at, 4);
  const Bytes zeroBytes{};
  const Halves zeroHalves{};
  const auto low = Halves(__builtin_shufflevector(zeroBytes, bytes, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
  return Lanes(__builtin_shufflevector(zeroHalves, low, 0, 8, 1, 9, 2, 10, 3, 11));
}

std::int64_t copyAlphaRun(std::uint32_t* p, const std::uint8_t* alphas, int n) {
  LaneMask lostMinusGained{};
  const auto copyFour = [&](std::uint32_t* at, Lanes alphaBits) {
    const Lanes v = load(at);
    lostMinusGained += zeroAlphaLanes(alphaBits) - zeroAlphaLanes(v);
    store(at, (v & kColourBits) | alphaBits);
  };
  int i = 0;
  for (; i + 4 * kLanes <= n; i += 4 * kLanes) {
    Lanes alphaBits[4];
    alphaBitsOf16(alphas + i, alphaBits);
    for (int k = 0; k < 4; ++k) copyFour(p + i + k * kLanes, alphaBits[k]);
  }
  for (; i + kLanes <= n; i += kLanes) copyFour(p + i, alphaBitsOf4(alphas + i));
  std::int64_t change = -laneSum(lostMinusGained);
  for (; i < n; ++i) {
    change += (alphas[i] == 0) - ((p[i] >> 24) == 0);
    p[i] = (p[i] & kColourBits) | std::uint32_t{alphas[i]} << 24;
  }
  return change;
}

std::int64_t copyPixelRun(std::uint32_t* p, const std::uint32_t* src, int n) {
  const std::int64_t change = countZeroAlpha(src, n) - countZeroAlpha(p, n);
  std::memcpy(p, src, static_cast<std::size_t>(n) * sizeof *p);
  return change;
}

}  // namespace

void SpanCanvasPixels::resize(int width, int height) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  const std::size_t count = static_cast<std::size_t>(width_) * height_;
  pixels_.assign(count, 0);
  clearing_.assign(count, 0);
  clearingAlpha_.assign(count, 0);
  transparent_ = clearingTransparent_ = static_cast<std::int64_t>(count);
  rowStart_.assign(height_, INT_MAX);
  rowEnd_.assign(height_, INT_MIN);
  dirtyTop_ = height_;
  dirtyBottom_ = -1;
  allChanged_ = false;
  markAll();
}

void SpanCanvasPixels::setClearingImage(std::span<const std::uint8_t> image) {
  const std::size_t bytesToCopy = std::min(image.size(), clearing_.size() * 4);
  std::memcpy(clearing_.data(), image.data(), bytesToCopy);
  for (std::size_t i = 0; i < clearing_.size(); ++i) clearingAlpha_[i] = static_cast<std::uint8_t>(clearing_[i] >> 24);
  clearingTransparent_ = countZeroAlpha(clearing_.data(), clearing_.size());
}

void SpanCanvasPixels::fill(eng::Color32 colour) {
  std::fill(pixels_.begin(), pixels_.end(), pack(colour));
  transparent_ = colour.a == 0 ? static_cast<std::int64_t>(pixelCount()) : 0;
  markAll();
}

void SpanCanvasPixels::restoreAll() {
  pixels_ = clearing_;
  transparent_ = clearingTransparent_;
  markAll();
}

void SpanCanvasPixels::zeroAlpha() {
  for (std::uint32_t& word : pixels_) word &= kColourBits;
  transparent_ = static_cast<std::int64_t>(pixelCount());
  markAll();
}

const std::vector<RowSpan>& SpanCanvasPixels::spansFor(const CircleBrush& brush) {
  if (!(brush == spansBrush_)) {
    spans_ = circleRowSpans(brush);
    spansBrush_ = brush;
  }
  return spans_;
}

template <SpanCanvasPixels::Reads kReads, class RunOp>
void SpanCanvasPixels::forEachStampRun(int x, int y, const CircleBrush& brush, RunOp&& run) {
  const std::vector<RowSpan>& spans = spansFor(brush);
  // Each row of a large stamp starts on another page, out of reach of the hardware prefetcher:
  // ask for the rows a few steps ahead while this one is written.
  constexpr std::size_t kRowsAhead = 3;
  const auto prefetch = [&](const RowSpan& span) {
    const int row = y + span.dy;
    if (row < 0 || row >= height_) return;
    const int from = std::max(x + span.lo, 0), to = std::min(x + span.hi, width_ - 1);
    const std::size_t start = static_cast<std::size_t>(row) * width_;
    for (int column = from; column <= to; column += 16) {
      __builtin_prefetch(&pixels_[start + column], 1);
      if constexpr (kReads == Reads::ClearingImage) __builtin_prefetch(&clearing_[start + column], 0);
      if constexpr (kReads == Reads::ClearingAlpha) {
        if (column % 64 < 16) __builtin_prefetch(&clearingAlpha_[start + column], 0);
      }
    }
  };
  for (std::size_t i = 0; i < spans.size(); ++i) {
    if (i + kRowsAhead < spans.size()) prefetch(spans[i + kRowsAhead]);
    const RowSpan& span = spans[i];
    const int row = y + span.dy;
    if (row < 0 || row >= height_) continue;
    const int from = std::max(x + span.lo, 0), to = std::min(x + span.hi, width_ - 1);
    if (from > to) continue;
    transparent_ += run(static_cast<std::size_t>(row) * width_ + from, to - from + 1);
    markRow(row, from, to + 1);
  }
}

void SpanCanvasPixels::stampCircle(int x, int y, const CircleBrush& brush, std::uint8_t paintAlpha) {
  if (paintAlpha == 255) {
    forEachStampRun<Reads::ClearingAlpha>(x, y, brush, [this](std::size_t at, int n) {
      return copyAlphaRun(&pixels_[at], &clearingAlpha_[at], n);
    });
    return;
  }
  const std::uint32_t alphaBits = std::uint32_t{paintAlpha} << 24;
  forEachStampRun<Reads::Nothing>(x, y, brush, [this, alphaBits](std::size_t at, int n) {
    return setAlphaRun(&pixels_[at], n, alphaBits);
  });
}

void SpanCanvasPixels::eraseWithImage(int x, int y, const CircleBrush& brush) {
  forEachStampRun<Reads::ClearingImage>(x, y, brush, [this](std::size_t at, int n) {
    return copyPixelRun(&pixels_[at], &clearing_[at], n);
  });
}

void SpanCanvasPixels::stampCustom(int x, int y, const CustomStamp& stamp, std::uint8_t paintAlpha) {
  const int bw = stamp.width, bh = stamp.height;
  if (bw <= 0 || bh <= 0 || stamp.bytes.size() < static_cast<std::size_t>(bw) * bh * 4) return;
  int ox = x - stamp.halfWidth, oy = y - stamp.halfWidth;
  if (ox < 0) ox = 0;
  else if (ox + bw >= width_) ox = stamp.limitX;
  if (oy < 1) oy = 1;
  else if (oy + bh >= height_) oy = stamp.limitY;
  // Only a brush larger than the texture still reaches outside it; those brush pixels are skipped.
  const int i0 = std::max(0, -ox), i1 = std::min(bw, width_ - ox);
  const int j0 = std::max(0, -oy), j1 = std::min(bh, height_ - oy);

  float factor[256];
  for (int a = 0; a < 256; ++a) factor[a] = blendFactor(stamp.strength, a);
  const bool restore = paintAlpha == 255;
  for (int j = j0; j < j1; ++j) {
    const std::uint8_t* brushRow = stamp.bytes.data() + static_cast<std::size_t>(j) * bw * 4;
    const std::size_t rowStart = static_cast<std::size_t>(oy + j) * width_ + ox;
    int first = INT_MAX, last = INT_MIN;
    for (int i = i0; i < i1; ++i) {
      const int brushAlpha = brushRow[i * 4 + 3];
      if (brushAlpha == 0) continue;
      const std::size_t at = rowStart + i;
      if (stamp.lockMask && stamp.lockMask[at * 4] != 1) continue;
      const std::uint32_t word = pixels_[at];
      const int current = static_cast<int>(word >> 24);
      const int target = restore ? static_cast<int>(clearing_[at] >> 24) : paintAlpha;
      const std::uint8_t blended = blendAlpha(factor[brushAlpha], current, target);
      transparent_ += (blended == 0) - (current == 0);
      pixels_[at] = (word & kColourBits) | std::uint32_t{blended} << 24;
      first = std::min(first, i);
      last = i;
    }
    if (last >= first) markRow(oy + j, ox + first, ox + last + 1);
  }
}

void SpanCanvasPixels::drawPoint(int x, int y, eng::Color32 colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::uint32_t& word = pixels_[static_cast<std::size_t>(y) * width_ + x];
  transparent_ += (colour.a == 0) - ((word & kAlphaBits) == 0);
  word = pack(colour);
  markRow(y, x, x + 1);
}

void SpanCanvasPixels::drawPointAt(int byteIndex, eng::Color32 colour) {
  const std::int64_t length = static_cast<std::int64_t>(pixelCount()) * 4;
  if (byteIndex < 0 || byteIndex > length - 4) return;
  auto* bytes = reinterpret_cast<std::uint8_t*>(pixels_.data());
  const std::uint8_t channels[4] = {colour.r, colour.g, colour.b, colour.a};
  for (int k = 0; k < 4; ++k) {
    const int at = byteIndex + k;
    // An index that is not a pixel's first byte spreads the colour over two pixels.
    if (at % 4 == 3) transparent_ += (channels[k] == 0) - (bytes[at] == 0);
    bytes[at] = channels[k];
  }
  for (const int pixel : {byteIndex / 4, (byteIndex + 3) / 4}) {
    markRow(pixel / width_, pixel % width_, pixel % width_ + 1);
  }
}

std::int32_t SpanCanvasPixels::coverageSum() const {
  return static_cast<std::int32_t>(2 * transparent_ - static_cast<std::int64_t>(pixelCount()));
}

std::int32_t SpanCanvasPixels::scanCoverageSum() const {
  const std::int64_t zeros = countZeroAlpha(pixels_.data(), pixelCount());
  return static_cast<std::int32_t>(2 * zeros - static_cast<std::int64_t>(pixelCount()));
}

void SpanCanvasPixels::markRow(int y, int x0, int x1) {
  if (allChanged_) return;
  rowStart_[y] = std::min(rowStart_[y], x0);
  rowEnd_[y] = std::max(rowEnd_[y], x1);
  dirtyTop_ = std::min(dirtyTop_, y);
  dirtyBottom_ = std::max(dirtyBottom_, y);
}

void SpanCanvasPixels::markAll() {
  if (pixelCount() > 0) allChanged_ = true;
}

void SpanCanvasPixels::takeChanges(std::vector<eng::IntRect>& rects) {
  if (allChanged_) {
    rects.push_back({0, 0, width_, height_});
  } else {
    // Consecutive rows with the same columns become one rectangle.
    const std::size_t firstNew = rects.size();
    for (int y = dirtyTop_; y <= dirtyBottom_; ++y) {
      const int start = rowStart_[y], end = rowEnd_[y];
      if (start >= end) continue;
      eng::IntRect* last = rects.size() > firstNew ? &rects.back() : nullptr;
      if (last && last->y + last->h == y && last->x == start && last->x + last->w == end) {
        ++last->h;
      } else {
        rects.push_back({start, y, end - start, 1});
      }
    }
  }
  for (int y = std::min(dirtyTop_, height_); y <= dirtyBottom_; ++y) {
    rowStart_[y] = INT_MAX;
    rowEnd_[y] = INT_MIN;
  }
  dirtyTop_ = height_;
  dirtyBottom_ = -1;
  allChanged_ = false;
}

}  // namespace loom
