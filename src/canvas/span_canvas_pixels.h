#pragma once
// The fast pixel layer: stamps by precomputed row spans, clipped once per row; the coverage sum
// kept exactly by counting transparent alpha bytes at every write; changed rows recorded so that
// an upload copies only what changed.
#include <cstdint>
#include <span>
#include <vector>

#include "canvas/canvas_pixels.h"
#include "canvas/circle_spans.h"

namespace loom {

class SpanCanvasPixels final : public CanvasPixels {
 public:
  void resize(int width, int height) override;
  void setClearingImage(std::span<const std::uint8_t> image) override;

  int width() const override { return width_; }
  int height() const override { return height_; }
  std::span<const std::uint8_t> bytes() const override { return asBytes(pixels_); }
  std::span<const std::uint8_t> clearingImage() const override { return asBytes(clearing_); }

  void fill(eng::Color32 colour) override;
  void restoreAll() override;
  void zeroAlpha() override;

  void stampCircle(int x, int y, const CircleBrush& brush, std::uint8_t paintAlpha) override;
  void eraseWithImage(int x, int y, const CircleBrush& brush) override;
  void stampCustom(int x, int y, const CustomStamp& stamp, std::uint8_t paintAlpha) override;
  void drawPoint(int x, int y, eng::Color32 colour) override;
  void drawPointAt(int byteIndex, eng::Color32 colour) override;

  std::int32_t coverageSum() const override;
  void takeChanges(std::vector<eng::IntRect>& rects) override;

  // The same sum by reading every alpha byte; the check on the kept count.
  std::int32_t scanCoverageSum() const;

 private:
  // One pixel per word: on a little-endian machine the alpha byte is the top byte.
  using Words = std::vector<std::uint32_t>;
  static std::span<const std::uint8_t> asBytes(const Words& words) {
    return {reinterpret_cast<const std::uint8_t*>(words.data()), words.size() * 4};
  }
  std::size_t pixelCount() const { return pixels_.size(); }
  const std::vector<RowSpan>& spansFor(const CircleBrush& brush);
  // Calls run(first pixel index, count) on every clipped row of the circular stamp at (x, y);
  // run returns the change in transparent pixels; kReads says what to prefetch besides the pixels.
  enum class Reads { Nothing, ClearingImage, ClearingAlpha };
  template <Reads kReads, class RunOp>
  void forEachStampRun(int x, int y, const CircleBrush& brush, RunOp&& run);
  void markRow(int y, int x0, int x1);
  void markAll();

  int width_ = 0, height_ = 0;
  Words pixels_, clearing_;
  std::vector<std::uint8_t> clearingAlpha_;  // alpha bytes of clearing_ alone: a quarter of the reads
  std::int64_t transparent_ = 0;          // alpha bytes that are 0 in pixels_
  std::int64_t clearingTransparent_ = 0;  // the same in clearing_

  CircleBrush spansBrush_{0, 0, 0, 0};
  std::vector<RowSpan> spans_;

  // Changed columns [rowStart_[y], rowEnd_[y]) per row, rows dirtyTop_..dirtyBottom_ inclusive.
  std::vector<int> rowStart_, rowEnd_;
  int dirtyTop_ = 0, dirtyBottom_ = -1;
  bool allChanged_ = false;
};

}  // namespace loom
