#pragma once
// Draws a DrawList onto the renderer's current target, the same way on a window's GPU renderer
// and on the software renderer of the off-screen mode.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/backend/sdl/gpu_texture_cache.h"
#include "platform/backend/sdl/text_cache.h"

namespace eng {

class FrameDrawer {
 public:
  FrameDrawer(SDL_Renderer* renderer, std::size_t textureBudgetBytes);
  void draw(const DrawList& list);
  std::size_t cachedTextures() const { return textures_.size(); }
  std::size_t cachedTextureBytes() const { return textures_.bytes(); }
  std::size_t cachedTexts() const { return texts_.size(); }

 private:
  void drawTriangles(const DrawCommand& command);
  void drawText(const DrawCommand& command);

  SDL_Renderer* renderer_;
  GpuTextureCache textures_;
  TextCache texts_;
  std::uint64_t frame_ = 0;
  std::uint64_t sceneLoads_ = 0;
  std::vector<SDL_Vertex> vertices_;
};

}  // namespace eng
