/*
 * Creates textures whose scale mode is already set at birth, by changing SDL's global scale hint
 * around the creation call and putting the old value back afterwards.
 */
#include "platform/backend/sdl/sdl_texture.h"

#include <string>

namespace eng {

namespace {

// Sets the scale mode new textures take for the length of one creation.
class ScaleForNewTextures {
 public:
  explicit ScaleForNewTextures(SDL_ScaleMode scale) {
    // Copied, because setting the hint frees the string SDL returned.
    if (const char* before = SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY)) before_ = before;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, scale == SDL_ScaleModeNearest ? "nearest" : "linear");
  }
  ~ScaleForNewTextures() { SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, before_.empty() ? nullptr : before_.c_str()); }
  ScaleForNewTextures(const ScaleForNewTextures&) = delete;
  ScaleForNewTextures& operator=(const ScaleForNewTextures&) = delete;

 private:
  std::string before_;
};

}  // namespace

SDL_Texture* createTexture(SDL_Renderer* renderer, int access, int width, int height, SDL_ScaleMode scale) {
  // Needs a name: an unnamed temporary would restore the hint before the texture is made.
  const ScaleForNewTextures during(scale);
  return SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, width, height);
}

SDL_Texture* createTextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface, SDL_ScaleMode scale) {
  const ScaleForNewTextures during(scale);
  return SDL_CreateTextureFromSurface(renderer, surface);
}

}  // namespace eng
