#pragma once
// GPU copies of engine textures, keyed by Texture::id(). A copy is brought up to date when it is
// drawn (only the rectangle the texture reports as changed) and released once it has not been
// drawn for a while, which is how textures destroyed by the engine free their GPU memory.
#include <SDL.h>

#include <cstdint>
#include <unordered_map>

namespace eng {

class Texture;

class GpuTextureCache {
 public:
  // Frames a copy may go undrawn before it is released.
  static constexpr std::uint64_t kIdleFrames = 300;

  explicit GpuTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~GpuTextureCache();
  GpuTextureCache(const GpuTextureCache&) = delete;
  GpuTextureCache& operator=(const GpuTextureCache&) = delete;

  // The up-to-date GPU copy of `texture`, or null if the renderer refused it.
  SDL_Texture* acquire(Texture& texture, std::uint64_t frame);
  void releaseIdle(std::uint64_t frame);
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    SDL_Texture* gpu = nullptr;
    std::uint64_t lastUsed = 0;
  };
  SDL_Renderer* renderer_;
  std::unordered_map<std::uint64_t, Entry> entries_;
};

}  // namespace eng
