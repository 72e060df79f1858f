#pragma once
// The fast pixel layer. Strokes change alpha bytes only, so the layer keeps the alpha bytes in a
// plane of their own (a quarter of the memory traffic of whole pixels) and merges them into the
// RGBA words only when the buffer is read, for the rows written since. Stamps go by precomputed
// row spans, clipped once per row; the coverage sum is kept exactly by counting transparent alpha
// bytes at every write; changed rows are recorded so that an upload copies only what changed.
#include <cstdint>
#include <span>
#include <vector>

#include "canvas/canvas_pixels.h"
#include "canvas/circle_spans.h"
#include "canvas/row_extents.h"

namespace loom {

class SpanCanvasPixels final : public CanvasPixels {
 public:
  void resize(int width, int height) override;

  int width() const override { return width_; }
  int height() const override { return height_; }
  std::span<const std::uint8_t> bytes() const override;
  std::span<const std::uint8_t> clearingImage() const override { return clearing_; }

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

  // The same sum by reading every alpha byte of the buffer; the check on the kept count.
  std::int32_t scanCoverageSum() const;

 private:
  void useClearingImage(std::shared_ptr<const void> owner, std::span<const std::uint8_t> image) override;
  // One pixel per word: on a little-endian machine the alpha byte is the top byte.
  using Words = std::vector<std::uint32_t>;
  static std::span<const std::uint8_t> asBytes(const Words& words) {
    return {reinterpret_cast<const std::uint8_t*>(words.data()), words.size() * 4};
  }
  std::size_t pixelCount() const { return words_.size(); }
  const std::vector<RowSpan>& spansFor(const CircleBrush& brush);
  // Calls run(first pixel index, count) on every clipped row of the circular stamp at (x, y).
  template <class RunOp>
  void forEachStampRun(int x, int y, const CircleBrush& brush, RunOp&& run);
  void markAlphaWritten(int y, int x0, int x1);
  void markAllRewritten();
  void mergeStaleAlpha() const;

  int width_ = 0, height_ = 0;
  mutable Words words_;              // RGBA pixels; alpha bytes lag alpha_ where stale_ says
  // The alpha byte of every pixel, and of the clearing image, each plane followed by padding
  // so that runs can be handled in whole vector chunks.
  std::vector<std::uint8_t> alpha_;
  std::shared_ptr<const void> clearingOwner_;  // keeps clearing_ (W x H x 4 bytes) alive
  std::span<const std::uint8_t> clearing_;
  std::vector<std::uint8_t> clearingAlpha_;
  std::int64_t transparent_ = 0;          // zero bytes in alpha_
  std::int64_t clearingTransparent_ = 0;  // zero bytes in clearingAlpha_

  CircleBrush spansBrush_{0, 0, 0, 0};
  std::vector<RowSpan> spans_;

  RowExtents changed_;        // written since the last takeChanges
  mutable RowExtents stale_;  // alpha written since the words last took it
};

}  // namespace loom
