#pragma once
// The pixel buffer of a dirt layer and every operation that writes it, behind one interface so
// that the canvas component can run on the fast layer (SpanCanvasPixels) or on the plain
// step-by-step one kept with the benchmarks as the baseline.
//
// Layout: W x H pixels, row 0 first, 4 bytes each (red, green, blue, alpha); the alpha byte of
// pixel (x, y) sits at (x + y * W) * 4 + 3. The clearing image has the same layout; a layer
// always has one once it has a size (a canvas without a picture uses a fill of its clear colour).
// The layer only reads the clearing image, so it may share a picture kept elsewhere (the picture
// cache's) instead of holding a copy of its own.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/math.h"

namespace loom {

// The brush-square values of the circular stamp. They are kept apart because the canvas
// recomputes the products only at initialisation and in SetBrushSize, while the radius is a
// setting that may change in between; the stamp uses the four values as they stand.
struct CircleBrush {
  int radius = 24;          // brushSize
  int squareWidth = 48;     // brushSizeX1
  int radiusSquared = 576;  // brushSizeXbrushSize
  int cellCount = 96;       // brushSizeX4
  constexpr bool operator==(const CircleBrush&) const = default;
};

// Brush-square values derived from one radius, as initialisation and SetBrushSize compute them.
constexpr CircleBrush circleBrushOf(int radius) {
  const auto squared = static_cast<std::int32_t>(static_cast<std::int64_t>(radius) * radius);
  return {radius, 2 * radius, squared,
          static_cast<std::int32_t>(static_cast<std::uint32_t>(squared) * 4u)};
}

// One image stamp of the custom brush. The limits are the canvas's texWidthMinusCustomBrushWidth
// and texHeightMinusCustomBrushHeight, taken when the brush was read.
struct CustomStamp {
  std::span<const std::uint8_t> bytes;  // brush image, same layout as the buffer
  int width = 0, height = 0;
  int halfWidth = 0;                    // customBrushWidthHalf
  int limitX = 0, limitY = 0;
  float strength = 0.01f;               // brushAlphaStrength
  const std::uint8_t* lockMask = nullptr;  // W x H x 4 lock mask when the lock area is in use
};

// The custom stamp's blend of one alpha byte: t x (target - cur) + cur in single precision,
// truncated towards zero and held inside 0..255 (t above 1 would overshoot the target).
inline std::uint8_t blendAlpha(float t, int current, int target) {
  const float value = t * static_cast<float>(target - current) + static_cast<float>(current);
  if (!(value > 0.0f)) return 0;
  if (value >= 255.0f) return 255;
  return static_cast<std::uint8_t>(value);
}

// The custom stamp's blend factor for one brush alpha.
inline float blendFactor(float strength, int brushAlpha) {
  return strength * static_cast<float>(brushAlpha) * 0.01f;
}

class CanvasPixels {
 public:
  virtual ~CanvasPixels() = default;

  // New W x H buffer, every byte zero; the clearing image becomes all zero too.
  virtual void resize(int width, int height) = 0;
  // Copies `image` (W x H x 4 bytes; bytes it lacks are zero) as the clearing image; the buffer
  // is left as it is.
  void setClearingImage(std::span<const std::uint8_t> image) {
    auto copy = std::make_shared<std::vector<std::uint8_t>>(imageBytes());
    std::copy_n(image.begin(), std::min(image.size(), copy->size()), copy->begin());
    useClearingImage(copy, *copy);
  }
  // The same without a copy: `owner` keeps `image` unchanged for as long as the layer holds it.
  // An image of another size than W x H x 4 bytes is copied as above.
  void shareClearingImage(std::shared_ptr<const void> owner, std::span<const std::uint8_t> image) {
    if (image.size() != imageBytes()) return setClearingImage(image);
    useClearingImage(std::move(owner), image);
  }

  virtual int width() const = 0;
  virtual int height() const = 0;
  virtual std::span<const std::uint8_t> bytes() const = 0;
  virtual std::span<const std::uint8_t> clearingImage() const = 0;

  // Whole-layer operations.
  virtual void fill(eng::Color32 colour) = 0;
  virtual void restoreAll() = 0;   // the buffer becomes the clearing image
  virtual void zeroAlpha() = 0;    // every alpha byte becomes 0

  // Circular stamp: alpha := paintAlpha, or the clearing image's alpha when paintAlpha is 255.
  virtual void stampCircle(int x, int y, const CircleBrush& brush, std::uint8_t paintAlpha) = 0;
  // The circular stamp's cells take all four bytes from the clearing image.
  virtual void eraseWithImage(int x, int y, const CircleBrush& brush) = 0;
  // Image stamp centred near (x, y), moved inside the texture; target alpha as for the circle.
  virtual void stampCustom(int x, int y, const CustomStamp& stamp, std::uint8_t paintAlpha) = 0;
  // Single pixel, or four bytes from a byte index; outside the buffer nothing happens.
  virtual void drawPoint(int x, int y, eng::Color32 colour) = 0;
  virtual void drawPointAt(int byteIndex, eng::Color32 colour) = 0;

  // Number of alpha bytes that are 0 minus the number that are not.
  virtual std::int32_t coverageSum() const = 0;

  // Appends the rectangles written since the last call (together they hold every changed
  // pixel) and starts afresh.
  virtual void takeChanges(std::vector<eng::IntRect>& rects) = 0;

 protected:
  std::size_t imageBytes() const { return static_cast<std::size_t>(width()) * height() * 4; }
  // Takes `image`, exactly W x H x 4 bytes, kept unchanged by `owner`, as the clearing image.
  virtual void useClearingImage(std::shared_ptr<const void> owner, std::span<const std::uint8_t> image) = 0;
  // An all-zero clearing image of the layer's size (after resize).
  void clearToZero() {
    auto zero = std::make_shared<std::vector<std::uint8_t>>(imageBytes());
    useClearingImage(zero, *zero);
  }
};

}  // namespace loom
