#include "platform/backend/sdl/frame_drawer.h"

#include <cmath>

#include "platform/render/texture.h"

namespace eng {

FrameDrawer::FrameDrawer(SDL_Renderer* renderer, std::size_t textureBudgetBytes)
    : renderer_(renderer), textures_(renderer, textureBudgetBytes), texts_(renderer, LOOM_FONT_PATH) {}

void FrameDrawer::draw(const DrawList& list) {
  ++frame_;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, list.clearColor.r, list.clearColor.g, list.clearColor.b, list.clearColor.a);
  SDL_RenderClear(renderer_);
  // Untextured triangles take the renderer's draw blend mode.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (const DrawCommand& command : list.commands) {
    if (command.kind == DrawCommand::Kind::Text) {
      drawText(command);
    } else {
      drawTriangles(command);
    }
  }
  textures_.endFrame(frame_, list.sceneLoads != sceneLoads_);
  sceneLoads_ = list.sceneLoads;
  texts_.releaseIdle(frame_);
}

void FrameDrawer::drawTriangles(const DrawCommand& command) {
  if (command.vertices.empty()) return;
  SDL_Texture* gpu = nullptr;
  if (command.texture) {
    // The draw list only borrows textures for reading; taking the dirty rectangle is the one
    // bookkeeping write the upload protocol needs, on a texture the engine owns as non-const.
    gpu = textures_.acquire(*command.texture, frame_);
    if (!gpu) return;
  }
  vertices_.resize(command.vertices.size());
  for (std::size_t i = 0; i < command.vertices.size(); ++i) {
    const Vertex& v = command.vertices[i];
    vertices_[i] = SDL_Vertex{{v.pos.x, v.pos.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.uv.x, v.uv.y}};
  }
  SDL_RenderGeometry(renderer_, gpu, vertices_.data(), static_cast<int>(vertices_.size()),
                     command.indices.empty() ? nullptr : command.indices.data(),
                     static_cast<int>(command.indices.size()));
}

void FrameDrawer::drawText(const DrawCommand& command) {
  const int size = static_cast<int>(std::lround(command.fontSize));
  const TextCache::Rendered* text = texts_.acquire(command.text, size, command.textColor, command.align, frame_);
  if (!text) return;
  // Text wider than its box is shrunk to fit rather than spilling over.
  const float fit = (command.box.w > 0 && text->width > command.box.w) ? command.box.w / text->width : 1.0f;
  const float w = text->width * fit, h = text->height * fit;
  float x = command.box.x + (command.box.w - w) * 0.5f;
  if (command.align == TextAlign::Left) x = command.box.x;
  if (command.align == TextAlign::Right) x = command.box.x + command.box.w - w;
  const SDL_FRect dst{x, command.box.y + (command.box.h - h) * 0.5f, w, h};
  SDL_RenderCopyF(renderer_, text->texture, nullptr, &dst);
}

}  // namespace eng
