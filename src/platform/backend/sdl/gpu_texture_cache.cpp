#include "platform/backend/sdl/gpu_texture_cache.h"

#include <algorithm>
#include <cstdio>
#include <vector>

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
    const std::size_t bytes = static_cast<std::size_t>(texture.width()) * texture.height() * 4;
    it = entries_.emplace(texture.id(), Entry{gpu, frame, bytes}).first;
    bytes_ += bytes;
    if (bytes_ > budgetBytes_) keepWithinBudget(frame);
  } else {
    upload(it->second.gpu, texture, texture.takeDirtyRect());
  }
  it->second.lastUsed = frame;
  SDL_SetTextureScaleMode(it->second.gpu,
                          texture.filter == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  return it->second.gpu;
}

template <class Drop>
void GpuTextureCache::releaseWhere(Drop drop) {
  std::erase_if(entries_, [&](auto& item) {
    if (!drop(item.second)) return false;
    SDL_DestroyTexture(item.second.gpu);
    bytes_ -= item.second.bytes;
    return true;
  });
}

void GpuTextureCache::endFrame(std::uint64_t frame, bool sceneChanged) {
  if (sceneChanged) releaseWhere([&](const Entry& e) { return e.lastUsed != frame; });
  releaseWhere([&](const Entry& e) { return frame - e.lastUsed > kIdleFrames; });
}

// Copies drawn in this frame stay: the frame needs them.
void GpuTextureCache::keepWithinBudget(std::uint64_t frame) {
  std::vector<std::pair<std::uint64_t, std::uint64_t>> byAge;  // last use, id
  for (const auto& [id, entry] : entries_)
    if (entry.lastUsed != frame) byAge.emplace_back(entry.lastUsed, id);
  std::sort(byAge.begin(), byAge.end());
  for (const auto& [lastUsed, id] : byAge) {
    if (bytes_ <= budgetBytes_) break;
    auto it = entries_.find(id);
    SDL_DestroyTexture(it->second.gpu);
    bytes_ -= it->second.bytes;
    entries_.erase(it);
  }
}

}  // namespace eng
