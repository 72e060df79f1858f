#pragma once
// A W x H RGBA8 texture kept on the CPU; the backend mirrors it on the GPU.
// Row 0 is the first row of bytes and maps to texture coordinate v = 0.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/math.h"

namespace eng {

enum class FilterMode { Point, Bilinear };

// Owned by a shared pointer (TexturePtr), so that a backend can tell when one is gone.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  Texture(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  std::string name;
  FilterMode filter = FilterMode::Bilinear;
  bool readable = true;

  // Raw bytes, row by row, 4 per pixel.
  std::span<const std::uint8_t> raw() const;
  // Writable bytes: shared contents are copied into the texture's own first.
  std::span<std::uint8_t> rawMutable() { return owned(); }
  // Contents shared with `owner` until something writes them (copy on write), so that a picture
  // kept elsewhere is not held twice: `bytes` must be width x height x 4 bytes that stay unchanged
  // while `owner` lives. Marks everything for upload.
  void shareRaw(std::shared_ptr<const void> owner, std::span<const std::uint8_t> bytes);
  bool sharesRaw() const { return static_cast<bool>(sharedOwner_); }
  // Bytes shared with the owner that keeps them alive.
  struct SharedBytes {
    std::shared_ptr<const void> owner;
    std::span<const std::uint8_t> bytes;
  };
  // The pixels with an owner that keeps them unchanged, for a reader that holds on to them:
  // shared contents themselves, the texture's own bytes as a copy (they may be written).
  SharedBytes sharedBytes() const;
  // Contents made later: `make` is called the first time anything reads the pixels (an upload,
  // raw(), pixel()), on the reading thread, once, and its bytes are shared as by shareRaw(). For
  // pictures that need not be ready when their texture is made: a hidden panel's, drawn in the
  // background or when first shown.
  void fillOnFirstUse(std::function<SharedBytes()> make);
  bool waitingForFill() const { return static_cast<bool>(fill_); }
  // Replace the whole contents (size must match) and mark everything for upload.
  void loadRaw(std::span<const std::uint8_t> bytes);
  // Copy `rect` of a same-sized buffer into the texture and mark only that rectangle.
  void loadRawRect(std::span<const std::uint8_t> bytes, IntRect rect);
  // Mark the whole texture changed (after writes through rawMutable()).
  void apply();
  // Mark only `rect` changed (after writes through rawMutable() that stayed inside it).
  void applyRect(IntRect rect);
  Color32 pixel(int x, int y) const;
  void setPixel(int x, int y, Color32 c);

  // Rectangle changed since the last upload; empties it. Used by backends.
  IntRect takeDirtyRect();
  IntRect dirtyRect() const { return dirty_; }
  // Total bytes handed to the backend through loadRaw / loadRawRect / apply.
  std::uint64_t uploadedBytes() const { return uploadedBytes_; }
  // Unique per texture for the life of the process; backends key their GPU copies by it.
  std::uint64_t id() const { return id_; }

 private:
  // Runs a pending fillOnFirstUse().
  void madeLater() const;
  // The texture's own bytes: made (zero) on first use or copied from shared contents.
  std::vector<std::uint8_t>& owned() const;
  std::size_t byteCount() const { return static_cast<std::size_t>(width_) * height_ * 4; }

  IntRect clip(IntRect rect) const;  // the part of `rect` inside the texture
  int width_, height_;
  mutable std::vector<std::uint8_t> pixels_;  // empty while shared or not yet used
  mutable std::shared_ptr<const void> sharedOwner_;
  mutable std::span<const std::uint8_t> shared_;
  mutable std::function<SharedBytes()> fill_;
  IntRect dirty_;
  std::uint64_t uploadedBytes_ = 0;
  std::uint64_t id_;
};

using TexturePtr = std::shared_ptr<Texture>;

// A region of a texture drawn as a sprite.
struct Sprite {
  TexturePtr texture;
  IntRect rect;               // pixels of the texture
  float pixelsPerUnit = 100;  // world units = pixels / pixelsPerUnit
  Vec2 pivot{0.5f, 0.5f};     // 0..1 across the rect, y up
  Vec2 worldSize() const { return {rect.w / pixelsPerUnit, rect.h / pixelsPerUnit}; }
};

using SpritePtr = std::shared_ptr<Sprite>;

// Whole-texture sprite.
SpritePtr makeSprite(TexturePtr texture, float pixelsPerUnit = 100, Vec2 pivot = {0.5f, 0.5f});

}  // namespace eng
