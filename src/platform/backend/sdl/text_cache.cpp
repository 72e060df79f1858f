/*
 * Renders text with SDL_ttf and keeps the results as textures, keyed by text, size, colour and
 * alignment. Drawing asks for an entry with the current frame number, which stamps it as used; a
 * later sweep destroys entries left unused too long. Fonts are opened on demand, one per pixel
 * size, and stay open until the cache goes.
 */
#include "platform/backend/sdl/text_cache.h"

#include <cstdio>
#include <utility>

#include "platform/backend/sdl/png.h"
#include "platform/backend/sdl/sdl_texture.h"

namespace eng {

TextCache::TextCache(SDL_Renderer* renderer, std::string fontPath)
    : renderer_(renderer), fontPath_(std::move(fontPath)) {
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) {
    std::fprintf(stderr, "Warning: text disabled: %s\n", TTF_GetError());
    // Makes font() return null from the start, so no call reaches a library that failed to start.
    fontFailed_ = true;
  }
}

TextCache::~TextCache() {
  for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.texture);
  // Fonts must be closed before TTF_Quit shuts the library down.
  for (auto& [size, f] : fonts_) TTF_CloseFont(f);
  if (ttfReady_) TTF_Quit();
}

TTF_Font* TextCache::font(int pixelSize) {
  if (fontFailed_) return nullptr;
  auto it = fonts_.find(pixelSize);
  if (it != fonts_.end()) return it->second;
  TTF_Font* opened = TTF_OpenFont(fontPath_.c_str(), pixelSize);
  if (!opened) {
    std::fprintf(stderr, "Warning: text disabled: font %s: %s\n", fontPath_.c_str(), TTF_GetError());
    // One failure turns text off for every size not just this one, and the warning is printed
    // once.
    fontFailed_ = true;
    return nullptr;
  }
  return fonts_.emplace(pixelSize, opened).first->second;
}

const TextCache::Rendered* TextCache::acquire(const std::string& text, int pixelSize, Color32 color,
                                              TextAlign align, std::uint64_t frame) {
  if (text.empty() || pixelSize <= 0) return nullptr;
  // One byte per channel, red on top: 255, 128, 0 with alpha 255 gives 0xFF8000FF.
  const std::uint32_t packed = (std::uint32_t{color.r} << 24) | (std::uint32_t{color.g} << 16) |
                               (std::uint32_t{color.b} << 8) | color.a;
  Key key{text, pixelSize, packed, align};
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    TTF_Font* f = font(pixelSize);
    if (!f) return nullptr;
    // Alignment is a setting of the font, which all texts of this size share, so it is set again
    // before each rendering.
    TTF_SetFontWrappedAlign(f, align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                               : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                           : TTF_WRAPPED_ALIGN_CENTER);
    // Wrap length 0 breaks lines only at '\n'.
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{color.r, color.g, color.b, color.a}, 0);
    if (!surface) return nullptr;
    Rendered rendered;
    rendered.texture = createTextureFromSurface(renderer_, surface, SDL_ScaleModeLinear);
    rendered.width = surface->w;
    rendered.height = surface->h;
    SDL_FreeSurface(surface);
    // A failed rendering leaves no entry, so the next call tries again.
    if (!rendered.texture) return nullptr;
    uploadedBytes_ += static_cast<std::uint64_t>(rendered.width) * rendered.height * 4;
    SDL_SetTextureBlendMode(rendered.texture, SDL_BLENDMODE_BLEND);
    it = entries_.emplace(std::move(key), rendered).first;
  }
  it->second.lastUsed = frame;
  return &it->second;
}

bool TextCache::pixels(const std::string& text, int pixelSize, Color32 color, RgbaImage& out) {
  TTF_Font* f = text.empty() || pixelSize <= 0 ? nullptr : font(pixelSize);
  if (!f) return false;
  // Unlike acquire(), this sets a single line and stores no texture.
  SDL_Surface* set = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{color.r, color.g, color.b, color.a});
  const bool ok = set && surfacePixels(set, out);
  SDL_FreeSurface(set);
  return ok;
}

void TextCache::releaseIdle(std::uint64_t frame) {
  std::erase_if(entries_, [&](auto& item) {
    // The subtraction is unsigned: a frame number lower than the stamp would wrap to a huge age
    // and drop the entry.
    if (frame - item.second.lastUsed <= kIdleFrames) return false;
    SDL_DestroyTexture(item.second.texture);
    return true;
  });
}

}  // namespace eng
