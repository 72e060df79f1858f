/*
 * Holds a texture's pixels as its own byte vector, as a view of bytes that another owner keeps
 * alive, or as a function that has yet to make them. A set fill_ takes precedence, then a set
 * sharedOwner_, then pixels_. Reads through raw() and writes through owned() both settle a pending
 * function first, and owned() also turns shared bytes into a private copy. Changes widen dirty_
 * until takeDirtyRect() hands it over and empties it.
 */
#include "platform/render/texture.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <stdexcept>

namespace eng {

namespace {
// Atomic, so textures made on different threads still get different ids; the first gets 1.
std::atomic<std::uint64_t> nextTextureId{1};
}

// A size below 1 becomes 1, so the clamps to width_ - 1 and height_ - 1 in pixel() have a valid
// range. No pixel memory is taken until owned() needs it.
Texture::Texture(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)),
      dirty_{0, 0, width_, height_},
      id_(nextTextureId++) {}

void Texture::fillOnFirstUse(std::function<SharedBytes()> make) {
  sharedOwner_ = nullptr;
  shared_ = {};
  fill_ = std::move(make);
  // Marks the texture for upload without running `make`, so madeLater() has no need to mark it
  // again.
  apply();
}

void Texture::shareRaw(std::shared_ptr<const void> owner, std::span<const std::uint8_t> bytes) {
  if (bytes.size() != byteCount()) throw std::invalid_argument("Texture::shareRaw: size mismatch");
  fill_ = nullptr;
  // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
  std::vector<std::uint8_t>().swap(pixels_);
  sharedOwner_ = std::move(owner);
  shared_ = bytes;
  apply();
}

void Texture::madeLater() const {
  if (!fill_) return;
  // Taken out and cleared before the call, so that a function which reads this same texture does
  // not start itself again.
  auto make = std::move(fill_);
  fill_ = nullptr;
  SharedBytes made = make();
  if (made.bytes.size() != byteCount()) throw std::invalid_argument("Texture::fillOnFirstUse: size mismatch");
  std::vector<std::uint8_t>().swap(pixels_);
  sharedOwner_ = std::move(made.owner);
  shared_ = made.bytes;
}

std::span<const std::uint8_t> Texture::raw() const {
  madeLater();
  if (sharedOwner_) return shared_;
  return owned();
}

Texture::SharedBytes Texture::sharedBytes() const {
  madeLater();
  if (sharedOwner_) return {sharedOwner_, shared_};
  // The texture may write or resize its vector later, so the reader's span points into a separate
  // copy that its owner keeps alive.
  auto copy = std::make_shared<const std::vector<std::uint8_t>>(owned());
  return {copy, *copy};
}

std::vector<std::uint8_t>& Texture::owned() const {
  madeLater();
  if (sharedOwner_) {
    pixels_.assign(shared_.begin(), shared_.end());
    sharedOwner_ = nullptr;
    shared_ = {};
  } else if (pixels_.empty()) {
    pixels_.assign(byteCount(), 0);
  }
  return pixels_;
}

void Texture::loadRaw(std::span<const std::uint8_t> bytes) {
  if (bytes.size() != byteCount()) throw std::invalid_argument("Texture::loadRaw: size mismatch");
  fill_ = nullptr;  // replaced whole
  sharedOwner_ = nullptr;
  shared_ = {};
  pixels_.assign(bytes.begin(), bytes.end());
  apply();
}

IntRect Texture::clip(IntRect rect) const {
  const int x0 = std::clamp(rect.x, 0, width_), y0 = std::clamp(rect.y, 0, height_);
  // Clamps the far edges, not the size, so a part cut off on the left shortens the result: with
  // width 64, x = -4 and w = 10 give x0 = 0, x1 = 6 and a width of 6.
  const int x1 = std::clamp(rect.x + rect.w, 0, width_), y1 = std::clamp(rect.y + rect.h, 0, height_);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void Texture::loadRawRect(std::span<const std::uint8_t> bytes, IntRect rect) {
  if (bytes.size() != byteCount()) throw std::invalid_argument("Texture::loadRawRect: size mismatch");
  const IntRect changed = clip(rect);
  const std::size_t rowBytes = static_cast<std::size_t>(changed.w) * 4;
  for (int y = changed.y; y < changed.y + changed.h; ++y) {
    const std::size_t at = (static_cast<std::size_t>(y) * width_ + changed.x) * 4;
    // The same offset serves both buffers, since both have the full size. The first owned() call
    // settles a pending fill or copies shared contents, so the pixels outside the rectangle keep
    // their values.
    std::memcpy(owned().data() + at, bytes.data() + at, rowBytes);
  }
  applyRect(changed);
}

void Texture::applyRect(IntRect rect) {
  const IntRect changed = clip(rect);
  if (changed.w == 0 || changed.h == 0) return;
  dirty_ = dirty_.united(changed);
  uploadedBytes_ += static_cast<std::size_t>(changed.w) * 4 * static_cast<std::size_t>(changed.h);
}

void Texture::apply() {
  dirty_ = {0, 0, width_, height_};
  uploadedBytes_ += byteCount();
}

Color32 Texture::pixel(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  // Four bytes per pixel: at width 64, pixel (3, 2) starts at byte (2 * 64 + 3) * 4 = 524.
  const std::uint8_t* p = &raw()[(static_cast<std::size_t>(y) * width_ + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

// Positions outside are ignored, whereas pixel() clamps them to the edge.
void Texture::setPixel(int x, int y, Color32 c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::uint8_t* p = &owned()[(static_cast<std::size_t>(y) * width_ + x) * 4];
  p[0] = c.r; p[1] = c.g; p[2] = c.b; p[3] = c.a;
  dirty_ = dirty_.united({x, y, 1, 1});
}

IntRect Texture::takeDirtyRect() {
  IntRect r = dirty_;
  dirty_ = {};
  return r;
}

SpritePtr makeSprite(TexturePtr texture, float pixelsPerUnit, Vec2 pivot) {
  auto s = std::make_shared<Sprite>();
  // Reads the size before the next line moves the pointer away.
  s->rect = {0, 0, texture->width(), texture->height()};
  s->texture = std::move(texture);
  s->pixelsPerUnit = pixelsPerUnit;
  s->pivot = pivot;
  return s;
}

}  // namespace eng
