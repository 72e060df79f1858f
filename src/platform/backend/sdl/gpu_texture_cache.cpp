/*
 * Holds one SDL texture per engine texture id. acquire() finds or makes the copy, has upload()
 * send the pixels it lacks, and stamps it with the frame number. endFrame() and keepWithinBudget()
 * spare copies bearing the current stamp, so one frame number must serve all calls of a frame.
 * bytes_ is the sum of the entries' sizes: each removal destroys the SDL texture and subtracts its
 * bytes.
 */
#include "platform/backend/sdl/gpu_texture_cache.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/backend/sdl/sdl_texture.h"
#include "platform/render/texture.h"

namespace eng {

namespace {

// True when every alpha byte of the rectangle's pixels equals `alpha`.
bool alphaIs(const Texture& texture, const SDL_Rect& area, std::uint8_t alpha) {
  const std::uint8_t* pixels = texture.raw().data();
  for (int y = area.y; y < area.y + area.h; ++y) {
    // Points at the alpha byte, the fourth of each pixel: in a texture 8 wide, x 2 and y 1 give (8
    // + 2) * 4 + 3 = 43.
    const std::uint8_t* row = pixels + (static_cast<std::size_t>(y) * texture.width() + area.x) * 4 + 3;
    for (int x = 0; x < area.w; ++x)
      if (row[static_cast<std::size_t>(x) * 4] != alpha) return false;
  }
  return true;
}

}  // namespace

GpuTextureCache::~GpuTextureCache() {
  for (auto& [id, entry] : entries_) SDL_DestroyTexture(entry.gpu);
}

void GpuTextureCache::upload(Entry& entry, const Texture& texture, IntRect rect, std::uint64_t frame) {
  // Both edges are clamped, so x -3 with width 10 becomes 0 to 7. If nothing is left, the return
  // below comes before updatedFrame is stamped, and the copy does not count as updated.
  const int x0 = std::clamp(rect.x, 0, texture.width()), y0 = std::clamp(rect.y, 0, texture.height());
  const int x1 = std::clamp(rect.x + rect.w, 0, texture.width());
  const int y1 = std::clamp(rect.y + rect.h, 0, texture.height());
  if (x1 <= x0 || y1 <= y0) return;
  const SDL_Rect area{x0, y0, x1 - x0, y1 - y0};
  const std::size_t offset = (static_cast<std::size_t>(y0) * texture.width() + x0) * 4;
  SDL_UpdateTexture(entry.gpu, &area, texture.raw().data() + offset, texture.width() * 4);
  uploadedBytes_ += static_cast<std::uint64_t>(area.w) * area.h * 4;
  // The first upload of a frame drops the older rectangle; later ones in the same frame add to it.
  if (entry.updatedFrame != frame) entry.updatedRect = {};
  entry.updatedFrame = frame;
  entry.updatedRect = entry.updatedRect.united({area.x, area.y, area.w, area.h});
  // Only what was sent is read again: a copy stays opaque (or transparent) while every
  // rectangle sent to it is.
  entry.opaque = entry.opaque && alphaIs(texture, area, 255);
  entry.transparent = entry.transparent && alphaIs(texture, area, 0);
}

GpuTextureCache::Copy GpuTextureCache::acquire(Texture& texture, std::uint64_t frame) {
  const SDL_ScaleMode scale = texture.filter == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
  auto it = entries_.find(texture.id());
  if (it != entries_.end() && it->second.scale != scale) {
    // Sampled another way now: a copy made for that.
    SDL_DestroyTexture(it->second.gpu);
    bytes_ -= it->second.bytes;
    entries_.erase(it);
    it = entries_.end();
  }
  if (it == entries_.end()) {
    SDL_Texture* gpu = createTexture(renderer_, SDL_TEXTUREACCESS_STATIC, texture.width(), texture.height(), scale);
    if (!gpu) {
      std::fprintf(stderr, "Warning: texture '%s' (%d x %d) not drawn: %s\n", texture.name.c_str(),
                   texture.width(), texture.height(), SDL_GetError());
      // No entry is kept, so the next acquire() of this texture tries again.
      return {};
    }
    SDL_SetTextureBlendMode(gpu, SDL_BLENDMODE_BLEND);
    const std::size_t bytes = static_cast<std::size_t>(texture.width()) * texture.height() * 4;
    std::weak_ptr<const Texture> owner = texture.weak_from_this();
    // A texture that no shared pointer owns gives an expired pointer from the start; without this
    // flag endFrame() would take it for one that is gone.
    const bool owned = !owner.expired();
    // Both alpha flags start true, and the full upload below clears whichever does not hold.
    it = entries_.emplace(texture.id(), Entry{gpu, scale, std::move(owner), owned, frame, bytes, true, true}).first;
    // A new copy (first draw, or drawn again after being released) needs every pixel.
    texture.takeDirtyRect();
    upload(it->second, texture, {0, 0, texture.width(), texture.height()}, frame);
    bytes_ += bytes;
    // The new copy already carries this frame's stamp, so it is spared, and erasing other entries
    // leaves `it` valid.
    if (bytes_ > budgetBytes_) keepWithinBudget(frame);
  } else {
    upload(it->second, texture, texture.takeDirtyRect(), frame);
  }
  Entry& entry = it->second;
  entry.lastUsed = frame;
  const bool updated = entry.updatedFrame == frame;
  return {entry.gpu, entry.opaque, entry.transparent, updated, updated ? entry.updatedRect : IntRect{}};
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
  releaseWhere([&](const Entry& e) {
    if (e.lastUsed == frame) return false;  // the shown frame refers to it
    // A copy last used in frame 100 is still kept at frame 400 and goes at 401.
    return (e.owned && e.texture.expired()) || sceneChanged || frame - e.lastUsed > kIdleFrames;
  });
}

// Copies drawn in this frame stay: the frame needs them.
void GpuTextureCache::keepWithinBudget(std::uint64_t frame) {
  // Ids are gathered first because the loop below erases from the map.
  std::vector<std::pair<std::uint64_t, std::uint64_t>> byAge;  // last use, id
  for (const auto& [id, entry] : entries_)
    if (entry.lastUsed != frame) byAge.emplace_back(entry.lastUsed, id);
  std::sort(byAge.begin(), byAge.end());
  for (const auto& [lastUsed, id] : byAge) {
    // When this frame's copies alone exceed the budget, the list runs out and the total stays
    // above it.
    if (bytes_ <= budgetBytes_) break;
    auto it = entries_.find(id);
    SDL_DestroyTexture(it->second.gpu);
    bytes_ -= it->second.bytes;
    entries_.erase(it);
  }
}

}  // namespace eng
