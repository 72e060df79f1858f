#pragma once
// Draw commands and textures that the renderer tests draw.
#include <cstdlib>
#include <memory>

#include "platform/backend/backend.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/render/texture.h"

namespace eng {

// A rectangle as one quad, its texture (if any) stretched over it.
inline DrawCommand quad(Rect r, Color32 color, Texture* texture = nullptr) {
  DrawCommand c;
  c.texture = texture;
  c.vertices = {{{r.x, r.y}, color, {0, 0}},
                {{r.x + r.w, r.y}, color, {1, 0}},
                {{r.x + r.w, r.y + r.h}, color, {1, 1}},
                {{r.x, r.y + r.h}, color, {0, 1}}};
  c.indices = {0, 1, 2, 0, 2, 3};
  return c;
}

inline TexturePtr filledTexture(int w, int h, Color32 color) {
  auto t = std::make_shared<Texture>(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) t->setPixel(x, y, color);
  }
  t->filter = FilterMode::Point;
  return t;
}

// A window on SDL's off-screen video driver: its GL renderer (Mesa's, software) keeps the
// framebuffer from one present to the next, so that the drawer redraws only what changed. The
// sanitizer build leaves these out: Mesa's driver is unloaded before the leak check, and what
// it keeps can then not be told from the game's own leaks.
inline SdlBackendOptions glWindow(int width, int height) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("ALSOFT_DRIVERS", "null", 1);
  return {.windowWidth = width, .windowHeight = height};
}

#if defined(LOOM_SANITIZED)
constexpr bool kGlWindows = false;
#else
constexpr bool kGlWindows = true;
#endif

}  // namespace eng
