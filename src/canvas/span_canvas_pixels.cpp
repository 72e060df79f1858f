/*
 * Writes a dirt layer held as RGBA words plus a separate alpha plane, which is the authority on
 * alpha. Stamps change the plane in vector runs and mark the touched rows in two records, stale_
 * and changed_. Reading through bytes() folds the stale rows into the words, while takeChanges
 * drains the other record without merging anything. Each write also corrects transparent_, so the
 * coverage sum needs no scan. resize has to come before the rest, since it sizes the planes, the
 * row records and the clearing image together.
 */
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

// The compiler's portable vector types (SSE on desktops, NEON on phones): sixteen bytes, or four
// words, at a time; scalar tails handle the rest of each run.
using Bytes = std::uint8_t __attribute__((vector_size(16)));
using Halves = std::uint16_t __attribute__((vector_size(16)));
using Lanes = std::uint32_t __attribute__((vector_size(16)));
using LaneMask = std::int32_t __attribute__((vector_size(16)));
constexpr int kLanes = 4;
constexpr int kBytes = 16;

// Copying through memcpy lets a run start at any address and lets bytes be read as wider lanes
// without breaking alignment or aliasing rules.
template <class V, class T>
V load(const T* at) {
  V v;
  std::memcpy(&v, at, sizeof v);
  return v;
}
template <class V, class T>
void store(T* at, V v) {
  std::memcpy(at, &v, sizeof v);
}

// Red goes into the lowest byte so that memory order is r, g, b, a: the colour (1, 2, 3, 4) packs
// to 0x04030201.
std::uint32_t pack(eng::Color32 c) {
  return std::uint32_t{c.r} | std::uint32_t{c.g} << 8 | std::uint32_t{c.b} << 16 |
         std::uint32_t{c.a} << 24;
}

// Sum of the eight bytes of a word.
std::int64_t byteSum(std::uint64_t v) {
  // Neighbouring bytes are first added into four 16-bit sums; the multiplication then gathers all
  // four in the top 16 bits. The largest total, 8 x 255 = 2040, fits there.
  v = (v & 0x00FF00FF00FF00FFull) + ((v >> 8) & 0x00FF00FF00FF00FFull);
  return static_cast<std::int64_t>((v * 0x0001000100010001ull) >> 48);
}

// The mask of the first k lanes (k in 0..16) starts at kMaskBytes[16 - k]: for the last,
// partial chunk of a run.
constexpr std::uint8_t kMaskBytes[2 * kBytes] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                                 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
// For k = 3 the load starts at index 13 and yields three 0xFF bytes followed by thirteen zeros.
Bytes firstLanes(int k) { return load<Bytes>(kMaskBytes + kBytes - k); }

// Byte counters of zero lanes, summed before they can wrap.
class ZeroCounter {
 public:
  void add(Bytes zeroLanes) {
    // A matching lane is 0xFF, which is -1 in a byte, so subtracting it adds one to that lane's
    // count.
    counts_ -= zeroLanes;
    // A lane can grow by one per step, so after 255 steps it may hold 255 and one more would wrap
    // it to 0.
    if (++steps_ == 255) flush();
  }
  std::int64_t total() {
    flush();
    return total_;
  }

 private:
  void flush() {
    std::uint64_t halves[2];
    std::memcpy(halves, &counts_, sizeof halves);
    total_ += byteSum(halves[0]) + byteSum(halves[1]);
    counts_ = Bytes{};
    steps_ = 0;
  }
  Bytes counts_{};
  int steps_ = 0;
  std::int64_t total_ = 0;
};

std::int64_t countZeroBytes(const std::uint8_t* p, std::size_t n) {
  ZeroCounter zeros;
  std::size_t i = 0;
  for (; i + kBytes <= n; i += kBytes) zeros.add(Bytes(load<Bytes>(p + i) == 0));
  std::int64_t total = zeros.total();
  for (; i < n; ++i) total += p[i] == 0;
  return total;
}

// Runs of alpha bytes go by whole chunks; the last chunk reads past the run (the planes carry
// kBytes of padding) and writes back what lies beyond it unchanged. setAlphaRun's counter gathers
// the zero bytes over all the runs of a stamp; it travels by value so that it stays in registers
// while the run's byte stores go on.
ZeroCounter setAlphaRun(std::uint8_t* a, int n, std::uint8_t value, ZeroCounter wasZero) {
  const Bytes fill = Bytes{} + value;
  int i = 0;
  for (; i + kBytes <= n; i += kBytes) {
    wasZero.add(Bytes(load<Bytes>(a + i) == 0));
    store(a + i, fill);
  }
  if (i < n) {
    const Bytes mask = firstLanes(n - i);
    const Bytes old = load<Bytes>(a + i);
    // The mask keeps zero bytes beyond the run out of the count; they may belong to the next row
    // or to the padding.
    wasZero.add(Bytes(old == 0) & mask);
    store(a + i, (old & ~mask) | (fill & mask));
  }
  return wasZero;
}

// Returns the change in the number of zero bytes.
std::int64_t copyAlphaRun(std::uint8_t* a, const std::uint8_t* src, int n) {
  // Two counters are needed because incoming values differ from byte to byte. With 5 zeros before
  // and 8 after, the result is +3.
  ZeroCounter wasZero, turnsZero;
  int i = 0;
  for (; i + kBytes <= n; i += kBytes) {
    const Bytes old = load<Bytes>(a + i), incoming = load<Bytes>(src + i);
    wasZero.add(Bytes(old == 0));
    turnsZero.add(Bytes(incoming == 0));
    store(a + i, incoming);
  }
  if (i < n) {
    const Bytes mask = firstLanes(n - i);
    const Bytes old = load<Bytes>(a + i), incoming = load<Bytes>(src + i);
    wasZero.add(Bytes(old == 0) & mask);
    turnsZero.add(Bytes(incoming == 0) & mask);
    store(a + i, (old & ~mask) | (incoming & mask));
  }
  return turnsZero.total() - wasZero.total();
}

std::int64_t countZeroAlphaWords(const std::uint32_t* words, std::size_t n) {
  LaneMask a{}, b{};
  std::size_t i = 0;
  for (; i + 2 * kLanes <= n; i += 2 * kLanes) {
    // True lanes are -1, so subtracting the comparison counts upwards. Two accumulators take eight
    // words per step and are added together after the loop.
    a -= (load<Lanes>(words + i) >> 24) == 0;
    b -= (load<Lanes>(words + i + kLanes) >> 24) == 0;
  }
  std::int64_t zeros = 0;
  for (int k = 0; k < kLanes; ++k) zeros += std::int64_t{a[k]} + b[k];
  for (; i < n; ++i) zeros += (words[i] >> 24) == 0;
  return zeros;
}

// Sixteen alpha bytes moved into the alpha position of four groups of words (two unpacks).
void alphaBitsOf16(const std::uint8_t* at, Lanes out[4]) {
  const Bytes bytes = load<Bytes>(at);
  const Bytes zeroBytes{};
  const Halves zeroHalves{};
  // Each unpack puts zeros below the value, shifting it up by its own width: alpha 0x80 becomes
  // 0x8000 here and 0x80000000 after the second unpack.
  const auto low = Halves(__builtin_shufflevector(zeroBytes, bytes, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
  const auto high = Halves(__builtin_shufflevector(zeroBytes, bytes, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31));
  out[0] = Lanes(__builtin_shufflevector(zeroHalves, low, 0, 8, 1, 9, 2, 10, 3, 11));
  out[1] = Lanes(__builtin_shufflevector(zeroHalves, low, 4, 12, 5, 13, 6, 14, 7, 15));
  out[2] = Lanes(__builtin_shufflevector(zeroHalves, high, 0, 8, 1, 9, 2, 10, 3, 11));
  out[3] = Lanes(__builtin_shufflevector(zeroHalves, high, 4, 12, 5, 13, 6, 14, 7, 15));
}

// The words take their alpha bytes from the plane.
void mergeAlphaRun(std::uint32_t* words, const std::uint8_t* alphas, int n) {
  int i = 0;
  for (; i + kBytes <= n; i += kBytes) {
    Lanes alphaBits[4];
    alphaBitsOf16(alphas + i, alphaBits);
    for (int k = 0; k < 4; ++k) {
      std::uint32_t* at = words + i + k * kLanes;
      store(at, (load<Lanes>(at) & kColourBits) | alphaBits[k]);
    }
  }
  // The rest goes word by word, not as a masked chunk, because words_ has no padding to read or
  // write past its end.
  for (; i < n; ++i) words[i] = (words[i] & kColourBits) | std::uint32_t{alphas[i]} << 24;
}

using Floats = float __attribute__((vector_size(16)));
using FourBytes = std::uint8_t __attribute__((vector_size(4)));

bool anyLane(LaneMask m) { return (m[0] | m[1] | m[2] | m[3]) != 0; }
Lanes widenFour(const std::uint8_t* at) { return __builtin_convertvector(load<FourBytes>(at), Lanes); }
void narrowFour(std::uint8_t* at, Lanes v) { store(at, __builtin_convertvector(v, FourBytes)); }

// The custom stamp's blend of four alpha bytes, lane for lane as blendAlpha.
Lanes blendFour(Floats t, Lanes current, Lanes target) {
  // The lanes are taken as signed so that target - current can be negative: t 0.5, current 200 and
  // target 0 give 100. Unsigned lanes would wrap to a huge positive difference.
  const Floats from = __builtin_convertvector(LaneMask(current), Floats);
  const Floats value = t * __builtin_convertvector(LaneMask(target) - LaneMask(current), Floats) + from;
  const Floats none{}, full = Floats{} + 255.0f;
  Floats held = value > 0.0f ? value : none;  // negatives and NaN become 0
  held = held >= 255.0f ? full : held;
  return Lanes(__builtin_convertvector(held, LaneMask));
}

}  // namespace

void SpanCanvasPixels::resize(int width, int height) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  const std::size_t count = static_cast<std::size_t>(width_) * height_;
  words_.assign(count, 0);
  // The extra kBytes let the last chunk of a run near the end of the plane be loaded and stored
  // whole. Counts go by pixelCount, which leaves the padding out.
  alpha_.assign(count + kBytes, 0);
  clearingAlpha_.assign(count + kBytes, 0);
  // Needs the new width_, height_, words_ and clearingAlpha_ sizes, because useClearingImage fills
  // the alpha plane for pixelCount() pixels.
  clearToZero();
  transparent_ = static_cast<std::int64_t>(count);
  changed_.reset(height_);
  stale_.reset(height_);
  // Must follow the reset, which drops the flag and supplies the row count that markAll tests.
  changed_.markAll();
}

// Extracts the image's alpha into a plane of its own so that restoring stamps can copy it in runs.
// That plane is a snapshot, so the image must stay unchanged while it is held.
void SpanCanvasPixels::useClearingImage(std::shared_ptr<const void> owner, std::span<const std::uint8_t> image) {
  clearingOwner_ = std::move(owner);
  clearing_ = image;
  const std::size_t count = pixelCount();
  for (std::size_t i = 0; i < count; ++i) clearingAlpha_[i] = clearing_[i * 4 + 3];
  clearingTransparent_ = countZeroBytes(clearingAlpha_.data(), count);
}

// Although const, this may write words_ and stale_, so simultaneous calls need outside
// synchronisation. Alpha stamped afterwards shows in the returned span only once bytes() is called
// again.
std::span<const std::uint8_t> SpanCanvasPixels::bytes() const {
  mergeStaleAlpha();
  return asBytes(words_);
}

void SpanCanvasPixels::mergeStaleAlpha() const {
  // A row keeps a single range, so marks [10, 20) and [50, 60) merge [10, 60). The gap does no
  // harm, since alpha_ is current there too.
  stale_.forEachRow(width_, [this](int y, int x0, int x1) {
    const std::size_t at = static_cast<std::size_t>(y) * width_ + x0;
    mergeAlphaRun(&words_[at], &alpha_[at], x1 - x0);
  });
  stale_.clear();
}

// The two records are emptied at different times, one by takeChanges and the other by a merge, so
// neither can stand in for the other.
void SpanCanvasPixels::markAlphaWritten(int y, int x0, int x1) {
  changed_.mark(y, x0, x1);
  stale_.mark(y, x0, x1);
}

// Meant for operations that have just written both the words and alpha_ in full; that is why
// pending merges can be dropped.
void SpanCanvasPixels::markAllRewritten() {
  changed_.markAll();
  stale_.clear();
}

void SpanCanvasPixels::fill(eng::Color32 colour) {
  std::fill(words_.begin(), words_.end(), pack(colour));
  std::fill(alpha_.begin(), alpha_.end(), colour.a);
  transparent_ = colour.a == 0 ? static_cast<std::int64_t>(pixelCount()) : 0;
  markAllRewritten();
}

void SpanCanvasPixels::restoreAll() {
  if (!words_.empty()) std::memcpy(words_.data(), clearing_.data(), clearing_.size());  // an empty layer has no storage
  alpha_ = clearingAlpha_;
  transparent_ = clearingTransparent_;
  markAllRewritten();
}

void SpanCanvasPixels::zeroAlpha() {
  // Colour stays in place, and alpha still waiting for a merge no longer matters because all of it
  // becomes 0.
  for (std::uint32_t& word : words_) word &= kColourBits;
  std::fill(alpha_.begin(), alpha_.end(), 0);
  transparent_ = static_cast<std::int64_t>(pixelCount());
  markAllRewritten();
}

// Keeps the spans of the last brush only; the reference holds good until a call with a different
// brush. The initial all-zero brush matches the empty list, as circleRowSpans returns nothing for
// zero cells.
const std::vector<RowSpan>& SpanCanvasPixels::spansFor(const CircleBrush& brush) {
  if (!(brush == spansBrush_)) {
    spans_ = circleRowSpans(brush);
    spansBrush_ = brush;
  }
  return spans_;
}

template <class RunOp>
void SpanCanvasPixels::forEachStampRun(int x, int y, const CircleBrush& brush, RunOp&& run) {
  for (const RowSpan& span : spansFor(brush)) {
    const int row = y + span.dy;
    if (row < 0 || row >= height_) continue;
    // Both ends are inclusive here: at x = 2 a span of -5..5 becomes columns 0..7, a run of 8, and
    // is marked as [0, 8).
    const int from = std::max(x + span.lo, 0), to = std::min(x + span.hi, width_ - 1);
    if (from > to) continue;
    run(static_cast<std::size_t>(row) * width_ + from, to - from + 1);
    markAlphaWritten(row, from, to + 1);
  }
}

void SpanCanvasPixels::stampCircle(int x, int y, const CircleBrush& brush, std::uint8_t paintAlpha) {
  if (paintAlpha == 255) {
    forEachStampRun(x, y, brush, [this](std::size_t at, int n) {
      transparent_ += copyAlphaRun(&alpha_[at], &clearingAlpha_[at], n);
    });
    return;
  }
  ZeroCounter wasZero;
  std::int64_t written = 0;
  forEachStampRun(x, y, brush, [&](std::size_t at, int n) {
    wasZero = setAlphaRun(&alpha_[at], n, paintAlpha, wasZero);
    written += n;
  });
  const std::int64_t zeros = wasZero.total();
  // Writing 0 over 100 bytes of which 30 were already 0 adds 70 transparent pixels; writing
  // another value takes those 30 away.
  transparent_ += paintAlpha == 0 ? written - zeros : -zeros;
}

void SpanCanvasPixels::eraseWithImage(int x, int y, const CircleBrush& brush) {
  forEachStampRun(x, y, brush, [this](std::size_t at, int n) {
    // The words receive their alpha here as well, but the plane must be updated too, or the merge
    // that follows the stale mark would bring the old alpha back.
    std::memcpy(&words_[at], &clearing_[at * 4], static_cast<std::size_t>(n) * sizeof(std::uint32_t));
    transparent_ += copyAlphaRun(&alpha_[at], &clearingAlpha_[at], n);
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
  // With a texture 64 wide, a brush 68 wide and limitX -4, ox is -4 and only brush columns 4..67
  // are visited.
  const int j0 = std::max(0, -oy), j1 = std::min(bh, height_ - oy);

  float factor[256];
  // One entry per possible brush alpha, for the scalar tail. Strength 0.5 with brush alpha 200
  // gives 1.0, which lands on the target in one stamp.
  for (int a = 0; a < 256; ++a) factor[a] = blendFactor(stamp.strength, a);
  const Floats strength = Floats{} + stamp.strength;
  const bool restore = paintAlpha == 255;
  LaneMask zeroGain{};
  for (int j = j0; j < j1; ++j) {
    const std::uint8_t* brushRow = stamp.bytes.data() + static_cast<std::size_t>(j) * bw * 4;
    // A negative ox wraps in the unsigned sum, but adding i, which is at least -ox, brings the
    // index back into the row.
    const std::size_t rowStart = static_cast<std::size_t>(oy + j) * width_ + ox;
    bool touched = false;
    int i = i0;
    for (; i + kLanes <= i1; i += kLanes) {
      const std::size_t at = rowStart + i;
      const Lanes brushAlpha = load<Lanes>(brushRow + i * 4) >> 24;
      LaneMask live = brushAlpha != 0;
      // The low byte of a mask word is its first byte in memory, so this is the same test as
      // lockMask[at * 4] in the tail.
      if (stamp.lockMask) live &= (load<Lanes>(stamp.lockMask + at * 4) & 0xFFu) == 1;
      if (!anyLane(live)) continue;
      const Lanes current = widenFour(&alpha_[at]);
      const Lanes target = restore ? widenFour(&clearingAlpha_[at]) : Lanes{} + paintAlpha;
      // The factor as blendFactor computes it, lane for lane.
      const Floats t = strength * __builtin_convertvector(LaneMask(brushAlpha), Floats) * 0.01f;
      // Lanes with no brush alpha or outside the lock area keep their current value, so the whole
      // group can be stored and counted.
      const Lanes result = live ? blendFour(t, current, target) : current;
      // True is -1 in a lane, so a pixel turning transparent gives 0 - (-1) = +1. The tail
      // subtracts the other way round because its comparisons yield 1.
      zeroGain += (current == 0) - (result == 0);
      narrowFour(&alpha_[at], result);
      touched = true;
    }
    for (; i < i1; ++i) {
      const int brushAlpha = brushRow[i * 4 + 3];
      if (brushAlpha == 0) continue;
      const std::size_t at = rowStart + i;
      if (stamp.lockMask && stamp.lockMask[at * 4] != 1) continue;
      const int current = alpha_[at];
      const int target = restore ? clearingAlpha_[at] : paintAlpha;
      const std::uint8_t blended = blendAlpha(factor[brushAlpha], current, target);
      transparent_ += (blended == 0) - (current == 0);
      alpha_[at] = blended;
      touched = true;
    }
    // The mark covers the whole clipped brush row even if few pixels changed; a row with no live
    // pixel stays unmarked and causes no merge or upload.
    if (touched) markAlphaWritten(oy + j, ox + i0, ox + i1);
  }
  for (int k = 0; k < kLanes; ++k) transparent_ += zeroGain[k];
}

void SpanCanvasPixels::drawPoint(int x, int y, eng::Color32 colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const std::size_t at = static_cast<std::size_t>(y) * width_ + x;
  // Has to run before alpha_ is overwritten, since it needs the old value.
  transparent_ += (colour.a == 0) - (alpha_[at] == 0);
  alpha_[at] = colour.a;
  words_[at] = pack(colour);
  // No stale mark is needed, because the word and the plane have both just received the new alpha.
  changed_.mark(y, x, x + 1);
}

void SpanCanvasPixels::drawPointAt(int byteIndex, eng::Color32 colour) {
  const std::int64_t length = static_cast<std::int64_t>(pixelCount()) * 4;
  // The 64-bit length keeps the comparison from overflowing. An empty layer returns here for every
  // index, so width_ is not 0 in the divisions below.
  if (byteIndex < 0 || byteIndex > length - 4) return;
  auto* wordBytes = reinterpret_cast<std::uint8_t*>(words_.data());
  const std::uint8_t channels[4] = {colour.r, colour.g, colour.b, colour.a};
  for (int k = 0; k < 4; ++k) {
    // An index that is not a pixel's first byte spreads the colour over two pixels.
    const int at = byteIndex + k;
    const auto pixel = static_cast<std::size_t>(at / 4);
    // Index 6 puts red into pixel 1's blue byte and green into its alpha, then blue and alpha into
    // the red and green of pixel 2. The alpha part goes to the plane and reaches the word at the
    // next merge.
    if (at % 4 == 3) {
      transparent_ += (channels[k] == 0) - (alpha_[pixel] == 0);
      alpha_[pixel] = channels[k];
      stale_.mark(static_cast<int>(pixel) / width_, static_cast<int>(pixel) % width_, static_cast<int>(pixel) % width_ + 1);
    } else {
      wordBytes[at] = channels[k];
    }
    changed_.mark(static_cast<int>(pixel) / width_, static_cast<int>(pixel) % width_, static_cast<int>(pixel) % width_ + 1);
  }
}

std::int32_t SpanCanvasPixels::coverageSum() const {
  // Zeros minus the others is zeros - (pixels - zeros): 30 transparent pixels out of 100 give -40.
  return static_cast<std::int32_t>(2 * transparent_ - static_cast<std::int64_t>(pixelCount()));
}

std::int32_t SpanCanvasPixels::scanCoverageSum() const {
  // Going through bytes() merges pending alpha first; a scan of unmerged words could disagree with
  // the kept count.
  const auto buffer = bytes();
  const std::int64_t zeros = countZeroAlphaWords(reinterpret_cast<const std::uint32_t*>(buffer.data()), pixelCount());
  return static_cast<std::int32_t>(2 * zeros - static_cast<std::int64_t>(pixelCount()));
}

void SpanCanvasPixels::takeChanges(std::vector<eng::IntRect>& rects) {
  // Consecutive rows with the same columns become one rectangle.
  const std::size_t firstNew = rects.size();
  changed_.forEachRow(width_, [&](int y, int x0, int x1) {
    // Only rectangles added by this call may grow, so the caller's earlier entries stay as they
    // were. Rows 3, 4 and 5 with columns [10, 20) become {10, 3, 10, 3}.
    eng::IntRect* last = rects.size() > firstNew ? &rects.back() : nullptr;
    if (last && last->y + last->h == y && last->x == x0 && last->x + last->w == x1) {
      ++last->h;
    } else {
      rects.push_back({x0, y, x1 - x0, 1});
    }
  });
  // Only the change record is emptied; stale_ stays, so the pixels inside the rectangles must
  // still be fetched through bytes().
  changed_.clear();
}

}  // namespace loom
