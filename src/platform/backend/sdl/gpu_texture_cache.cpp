#include "platform/backend/sdl/gpu_texture_cache.h"

#include <algorithm>
#include <cstdio>

#include "platform/render/texture.h"

namespace eng {

namespace {

void upload(SDL_Texture* gpu, const Texture& texture, IntRect rect) {
  const int x0 = std::clamp(rect.x, 0, texture.width()), y0 = std::clamp(rect.y, 0, texture.height());
  const int x1 = std::clamp(rect.x + rect.w, 0, texture.width());
  const int y1 = std::clamp(rect.y + rect.h, 0, texture.height());
  if (x1 <= x0 || y1 <= y0) return;
  const SDL_Rect area{x0, y0, x1 - x0, y1 - y0};
  const std::size_t offset = (static_cast<std::size_t>(y0) * texture.width() + x0) * 4;
  SDL_UpdateTexture(gpu, &area, texture.raw().data() + offset, texture.width() * 4);
}

}  // namespace

GpuTextureCache::~GpuTextureCache() {
  for (auto& [id, entry] : entries_) SDL_DestroyTexture(entry.gpu);
}

SDL_Texture* GpuTextureCache::acquire(Texture& texture, std::uint64_t frame) {
  auto it = entries_.find(texture.id());
  if (it == entries_.end()) {
    SDL_Texture* gpu = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         texture.width(), texture.height());
    if (!gpu) {
      std::fprintf(stderr, "Warning: texture '%s' (%d x %d) not drawn: %s\n", texture.name.c_str(),
                   texture.width(), texture.height(), SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(gpu, SDL_BLENDMODE_BLEND);
    // A new copy (first draw, or drawn again after being released) needs every pixel.
    texture.takeDirtyRect();
    upload(gpu, texture, {0, 0, texture.width(), texture.height()});
    it = entries_.emplace(texture.id(), Entry{gpu, frame}).first;
  } else {
    upload(it->second.gpu, texture, texture.takeDirtyRect());
  }
  it->second.lastUsed = frame;
  SDL_SetTextureScaleMode(it->second.gpu,
                          texture.filter == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  return it->second.gpu;
}

void GpuTextureCache::releaseIdle(std::uint64_t frame) {
  std::erase_if(entries_, [&](auto& item) {
    if (frame - item.second.lastUsed <= kIdleFrames) return false;
    SDL_DestroyTexture(item.second.gpu);
    return true;
  });
}

}  // namespace eng
