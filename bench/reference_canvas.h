/*
 * Keeps one RGBA buffer, row after row with alpha as the fourth byte of each pixel, and a view of
 * a second image in the same layout from which strokes restore. The buffer is sized first and the
 * clearing image set next, because restoring reads that image at the buffer's own index without
 * comparing lengths. Both circular operations share one cell walk that hands them clipped alpha
 * indices, while the custom stamp places and clips itself. Coverage is recounted from the buffer
 * on each call, so writes have no running total to maintain.
 */
#pragma once
// The canvas's pixel operations exactly as the game's algorithms state them, one cell and one
// byte at a time: the cell loop with its modulo, division and per-pixel bounds test, the full
// scan of every alpha byte, the full upload. The baseline of the benchmarks and the oracle of
// the tests; header-only so that both can include it.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "canvas/canvas_pixels.h"

namespace loom {

class ReferenceCanvasPixels final : public CanvasPixels {
 public:
  void resize(int width, int height) override {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    // A negative size has become zero by now, which gives an empty buffer that the loops below
    // pass over. The width is widened before multiplying, so the byte count is not computed in
    // int.
    pixels_.assign(static_cast<std::size_t>(width_) * height_ * 4, 0);
    clearToZero();
  }

  int width() const override { return width_; }
  int height() const override { return height_; }
  std::span<const std::uint8_t> bytes() const override { return pixels_; }
  std::span<const std::uint8_t> clearingImage() const override { return clearPixels_; }

  void fill(eng::Color32 colour) override {
    for (std::size_t i = 0; i < pixels_.size(); i += 4) writeColour(i, colour);
  }
  void restoreAll() override {
    for (std::size_t i = 0; i < pixels_.size(); ++i) pixels_[i] = clearPixels_[i];
  }
  void zeroAlpha() override {
    std::vector<std::uint8_t> cleared = pixels_;
    // Colour bytes survive, so a later circular stamp with paint alpha 255 brings the picture back
    // by restoring alpha alone.
    for (std::size_t i = 3; i < cleared.size(); i += 4) cleared[i] = 0;
    pixels_ = cleared;
  }

  void stampCircle(int x, int y, const CircleBrush& brush, std::uint8_t paintAlpha) override {
    forEachStampCell(x, y, brush, [&](std::size_t alphaIndex) {
      // Paint alpha 255 means "restore": where the clearing image has alpha 40 the pixel returns
      // to 40, not 255. Other values are written as they are.
      pixels_[alphaIndex] = paintAlpha == 255 ? clearPixels_[alphaIndex] : paintAlpha;
    });
  }
  void eraseWithImage(int x, int y, const CircleBrush& brush) override {
    forEachStampCell(x, y, brush, [&](std::size_t alphaIndex) {
      for (std::size_t i = alphaIndex - 3; i <= alphaIndex; ++i) pixels_[i] = clearPixels_[i];
    });
  }
  void stampCustom(int x, int y, const CustomStamp& stamp, std::uint8_t paintAlpha) override {
    const int bw = stamp.width, bh = stamp.height;
    if (bw <= 0 || bh <= 0 || stamp.bytes.size() < static_cast<std::size_t>(bw) * bh * 4) return;
    int ox = x - stamp.halfWidth;
    int oy = y - stamp.halfWidth;
    // A stamp over an edge is moved, not cut. With width 1024, a 64-pixel brush, halfWidth 32 and
    // limitX 960, x = 1000 gives 968; 968 + 64 passes 1024, so the stamp starts at 960.
    if (ox < 0) ox = 0;
    else if (ox + bw >= width_) ox = stamp.limitX;
    if (oy < 1) oy = 1;
    else if (oy + bh >= height_) oy = stamp.limitY;
    for (int j = 0; j < bh; ++j) {
      for (int i = 0; i < bw; ++i) {
        const int brushAlpha = stamp.bytes[(static_cast<std::size_t>(i) + static_cast<std::size_t>(j) * bw) * 4 + 3];
        if (brushAlpha == 0) continue;
        const int px = ox + i, py = oy + j;
        if (px < 0 || px >= width_ || py < 0 || py >= height_) continue;
        const std::size_t first = (static_cast<std::size_t>(px) + static_cast<std::size_t>(py) * width_) * 4;
        // The mask is indexed by the pixel's first byte, so it has the buffer's four-byte stride;
        // without a mask no pixel is locked.
        if (stamp.lockMask && stamp.lockMask[first] != 1) continue;
        const float t = blendFactor(stamp.strength, brushAlpha);
        const int current = pixels_[first + 3];
        const int target = paintAlpha == 255 ? clearPixels_[first + 3] : paintAlpha;
        pixels_[first + 3] = blendAlpha(t, current, target);
      }
    }
  }
  void drawPoint(int x, int y, eng::Color32 colour) override {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    writeColour((static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * width_) * 4, colour);
  }
  void drawPointAt(int byteIndex, eng::Color32 colour) override {
    if (byteIndex < 0 || static_cast<std::size_t>(byteIndex) + 4 > pixels_.size()) return;
    writeColour(static_cast<std::size_t>(byteIndex), colour);
  }

  std::int32_t coverageSum() const override {
    std::int32_t sum = 0;
    // Alpha 1 counts the same as 255: three clear pixels and one faint one give 3 - 1 = 2. An
    // empty layer gives 0.
    for (std::size_t i = 3; i < pixels_.size(); i += 4) sum += pixels_[i] == 0 ? 1 : -1;
    return sum;
  }

  void takeChanges(std::vector<eng::IntRect>& rects) override {
    // Nothing tracks what was written, so the whole layer is appended even when no pixel changed
    // since the last call.
    if (!pixels_.empty()) rects.push_back({0, 0, width_, height_});
  }

 private:
  void useClearingImage(std::shared_ptr<const void> owner, std::span<const std::uint8_t> image) override {
    // The owner is held beside the view because the view alone would not keep the image's memory
    // alive.
    clearOwner_ = std::move(owner);
    clearPixels_ = image;
  }
  template <class Write>
  void forEachStampCell(int x, int y, const CircleBrush& brush, Write&& write) {
    if (brush.squareWidth == 0) return;
    for (int k = 0; k < brush.cellCount; ++k) {
      // The index runs through the brush's square row by row: with squareWidth 5 and radius 2, k =
      // 7 gives dx = 0 and dy = -1. A zero squareWidth has to be turned away first, as it is the
      // divisor.
      const int dx = k % brush.squareWidth - brush.radius;
      const int dy = k / brush.squareWidth - brush.radius;
      if (dx * dx + dy * dy > brush.radiusSquared) continue;
      const int px = x + dx, py = y + dy;
      // Columns need their own test: px equal to the width would otherwise address the first pixel
      // of the next row.
      if (px < 0 || px >= width_ || py < 0 || py >= height_) continue;
      write((static_cast<std::size_t>(px) + static_cast<std::size_t>(py) * width_) * 4 + 3);
    }
  }
  void writeColour(std::size_t at, eng::Color32 colour) {
    pixels_[at] = colour.r;
    pixels_[at + 1] = colour.g;
    pixels_[at + 2] = colour.b;
    pixels_[at + 3] = colour.a;
  }

  int width_ = 0, height_ = 0;
  std::vector<std::uint8_t> pixels_;
  std::shared_ptr<const void> clearOwner_;
  std::span<const std::uint8_t> clearPixels_;
};

}  // namespace loom
