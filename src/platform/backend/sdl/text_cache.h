#pragma once
// Text rendered with SDL_ttf into textures, cached by string, size, colour and alignment;
// entries not drawn for a while are released.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "platform/backend/backend.h"

namespace eng {

class TextCache {
 public:
  static constexpr std::uint64_t kIdleFrames = 120;

  struct Rendered {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    std::uint64_t lastUsed = 0;
  };

  TextCache(SDL_Renderer* renderer, std::string fontPath);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // Null for empty text or when the font cannot be used (reported once).
  const Rendered* acquire(const std::string& text, int pixelSize, Color32 color, TextAlign align,
                          std::uint64_t frame);
  void releaseIdle(std::uint64_t frame);
  // One line set in the same font as plain pixels, for pictures composed off the screen; false
  // for empty text or when the font cannot be used.
  bool pixels(const std::string& text, int pixelSize, Color32 color, RgbaImage& out);
  std::size_t size() const { return entries_.size(); }
  // Bytes of rendered text pixels sent to the renderer so far.
  std::uint64_t uploadedBytes() const { return uploadedBytes_; }

 private:
  using Key = std::tuple<std::string, int, std::uint32_t, TextAlign>;
  TTF_Font* font(int pixelSize);

  SDL_Renderer* renderer_;
  std::string fontPath_;
  bool ttfReady_ = false;
  bool fontFailed_ = false;
  std::map<int, TTF_Font*> fonts_;
  std::map<Key, Rendered> entries_;
  std::uint64_t uploadedBytes_ = 0;
};

}  // namespace eng
