#pragma once
// GPU copies of engine textures, keyed by Texture::id(). A copy is brought up to date when it is
// drawn (only the rectangle the texture reports as changed). Copies are released at the end of
// the frame in which their texture is gone (it cannot be drawn again), when a new scene is drawn
// for the first time (those it does not draw went with the old scene), when they have not been
// drawn for a while, and, least recently drawn first, when the copies together exceed a byte
// budget. Each copy knows whether its pixels are all opaque or all transparent, so that the
// drawer can leave out what cannot be seen.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/math.h"

namespace eng {

class Texture;

class GpuTextureCache {
 public:
  // Frames a copy may go undrawn before it is released.
  static constexpr std::uint64_t kIdleFrames = 300;

  struct Copy {
    SDL_Texture* gpu = nullptr;
    bool opaque = false;       // every pixel has alpha 255
    bool transparent = false;  // every pixel has alpha 0
    bool updated = false;      // pixels were sent to it in this frame
    IntRect updatedRect;       // the texels sent in this frame
  };

  // `budgetBytes`: bytes of pixels the copies may hold together before the least recently drawn go.
  GpuTextureCache(SDL_Renderer* renderer, std::size_t budgetBytes) : renderer_(renderer), budgetBytes_(budgetBytes) {}
  ~GpuTextureCache();
  GpuTextureCache(const GpuTextureCache&) = delete;
  GpuTextureCache& operator=(const GpuTextureCache&) = delete;

  // The up-to-date GPU copy of `texture`; its `gpu` is null if the renderer refused it.
  Copy acquire(Texture& texture, std::uint64_t frame);
  // After frame `frame` is drawn: `sceneChanged` when it is the first frame of a new scene.
  void endFrame(std::uint64_t frame, bool sceneChanged);
  std::size_t size() const { return entries_.size(); }
  std::size_t bytes() const { return bytes_; }
  // Bytes of pixels sent to the renderer so far.
  std::uint64_t uploadedBytes() const { return uploadedBytes_; }

 private:
  struct Entry {
    SDL_Texture* gpu = nullptr;
    SDL_ScaleMode scale = SDL_ScaleModeLinear;
    // The texture, when a shared pointer owns it: the copy goes as soon as it is gone.
    std::weak_ptr<const Texture> texture;
    bool owned = false;
    std::uint64_t lastUsed = 0;
    std::size_t bytes = 0;
    bool opaque = false, transparent = false;
    std::uint64_t updatedFrame = 0;  // the last frame that sent it pixels
    IntRect updatedRect;             // the texels sent in that frame
  };
  template <class Drop>
  void releaseWhere(Drop drop);
  void keepWithinBudget(std::uint64_t frame);
  // Sends `rect` of the texture's pixels and updates what the entry knows of their alpha.
  void upload(Entry& entry, const Texture& texture, IntRect rect, std::uint64_t frame);
  SDL_Renderer* renderer_;
  std::size_t budgetBytes_;
  std::size_t bytes_ = 0;
  std::uint64_t uploadedBytes_ = 0;
  std::unordered_map<std::uint64_t, Entry> entries_;
};

}  // namespace eng
