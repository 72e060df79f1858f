#include "platform/backend/sdl/window_buffer.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

namespace eng {

namespace {

// The constants of the extensions and of the calls that reach them, so that no GL headers are needed.
[[maybe_unused]] constexpr int kGlxBackBufferAge = 0x20F4;
[[maybe_unused]] constexpr int kGlxScreen = 0x800C;
[[maybe_unused]] constexpr int kEglBufferAge = 0x313D;
[[maybe_unused]] constexpr int kEglDraw = 0x3059;
[[maybe_unused]] constexpr int kEglExtensions = 0x3055;
[[maybe_unused]] constexpr int kEglSwapBehavior = 0x3093;
[[maybe_unused]] constexpr int kEglBufferPreserved = 0x3094;

}  // namespace

#ifndef __EMSCRIPTEN__
namespace {

using GlxGetCurrentDisplay = void* (*)();
using GlxGetCurrentDrawable = unsigned long (*)();
using GlxGetCurrentContext = void* (*)();
using GlxQueryContext = int (*)(void*, void*, int, int*);
using GlxQueryExtensionsString = const char* (*)(void*, int);
using GlxQueryDrawable = void (*)(void*, unsigned long, int, unsigned int*);
using GlxCopySubBuffer = void (*)(void*, unsigned long, int, int, int, int);
using GlxGetProcAddress = void* (*)(const unsigned char*);
using EglGetCurrentContext = void* (*)();
using EglGetCurrentDisplay = void* (*)();
using EglGetCurrentSurface = void* (*)(int);
using EglQueryString = const char* (*)(void*, int);
using EglQuerySurface = unsigned (*)(void*, void*, int, int*);

// An entry point of a library SDL has already loaded for its GL context, from the library itself:
// asked through the context's own lookup, a GL library may hand out a stub for any name.
template <typename F>
F entry(void* library, const char* name) {
  return library ? reinterpret_cast<F>(dlsym(library, name)) : nullptr;
}

void* loaded(std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (void* library = dlopen(name, RTLD_NOW | RTLD_NOLOAD)) return library;
  return nullptr;
}

bool listed(const char* extensions, const char* name) {
  if (!extensions) return false;
  const std::size_t n = std::strlen(name);
  for (const char* p = std::strstr(extensions, name); p; p = std::strstr(p + n, name))
    if ((p == extensions || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
  return false;
}

}  // namespace
#endif

WindowBuffer::WindowBuffer(SDL_Renderer* renderer) : renderer_(renderer) {
#ifndef __EMSCRIPTEN__
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return;
  if (std::strcmp(info.name, "software") == 0) {
    path_ = Path::Kept;
    return;
  }
  if (!SDL_GL_GetCurrentContext()) return;  // a renderer of another kind
  void* egl = loaded({"libEGL.so.1", "libEGL.so"});
  const auto eglContext = entry<EglGetCurrentContext>(egl, "eglGetCurrentContext");
  if (eglContext && eglContext()) {
    const auto display = entry<EglGetCurrentDisplay>(egl, "eglGetCurrentDisplay");
    const auto surface = entry<EglGetCurrentSurface>(egl, "eglGetCurrentSurface");
    const auto extensions = entry<EglQueryString>(egl, "eglQueryString");
    const auto query = entry<EglQuerySurface>(egl, "eglQuerySurface");
    if (!display || !surface || !extensions || !query) return;
    // A surface whose swaps keep the colour buffer's pixels; SDL's off-screen video driver draws
    // into a pixel buffer, which a swap leaves alone.
    int behavior = 0;
    const char* video = SDL_GetCurrentVideoDriver();
    if ((query(display(), surface(kEglDraw), kEglSwapBehavior, &behavior) && behavior == kEglBufferPreserved) ||
        (video && std::strcmp(video, "offscreen") == 0)) {
      path_ = Path::Kept;
      return;
    }
    if (!listed(extensions(display(), kEglExtensions), "EGL_EXT_buffer_age")) return;
    currentDisplay_ = display;
    eglSurface_ = surface;
    eglQuery_ = query;
    path_ = Path::Aged;
    return;
  }
  void* glx = loaded({"libGL.so.1", "libGLX.so.0", "libGL.so"});
  const auto glxContext = entry<GlxGetCurrentContext>(glx, "glXGetCurrentContext");
  const auto display = entry<GlxGetCurrentDisplay>(glx, "glXGetCurrentDisplay");
  const auto drawable = entry<GlxGetCurrentDrawable>(glx, "glXGetCurrentDrawable");
  const auto queryContext = entry<GlxQueryContext>(glx, "glXQueryContext");
  const auto extensions = entry<GlxQueryExtensionsString>(glx, "glXQueryExtensionsString");
  const auto query = entry<GlxQueryDrawable>(glx, "glXQueryDrawable");
  const auto lookUp = entry<GlxGetProcAddress>(glx, "glXGetProcAddressARB");
  if (!glxContext || !display || !drawable || !queryContext || !extensions || !query || !glxContext() || !display())
    return;
  // Asking for an attribute, or calling an extension, the driver does not offer is an X error:
  // only what the display lists is used.
  int screen = 0;
  queryContext(display(), glxContext(), kGlxScreen, &screen);
  const char* offered = extensions(display(), screen);
  currentDisplay_ = display;
  glxDrawable_ = drawable;
  if (listed(offered, "GLX_EXT_buffer_age")) {
    // A swap chain that says how old its buffers are: swaps keep to the display.
    glxQuery_ = query;
    path_ = Path::Aged;
  } else if (listed(offered, "GLX_MESA_copy_sub_buffer") && lookUp) {
    glxCopySub_ = reinterpret_cast<GlxCopySubBuffer>(lookUp(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")));
    if (glxCopySub_) path_ = Path::CopiedOut;
  }
#endif
}

int WindowBuffer::age() const {
  switch (path_) {
    case Path::Unknown: return 0;
    case Path::Kept:
    case Path::CopiedOut: return shownOnce_ ? 1 : 0;
    case Path::Aged:
      if (glxQuery_) {
        void* display = currentDisplay_();
        const unsigned long drawable = glxDrawable_();
        if (!display || !drawable) return 0;
        unsigned int age = 0;
        glxQuery_(display, drawable, kGlxBackBufferAge, &age);
        return static_cast<int>(age);
      } else {
        void* display = currentDisplay_();
        void* surface = eglSurface_(kEglDraw);
        int age = 0;
        if (!display || !surface || !eglQuery_(display, surface, kEglBufferAge, &age)) return 0;
        return age;
      }
  }
  return 0;
}

void WindowBuffer::show(const std::vector<IntRect>& drawn, int width, int height) {
  shownOnce_ = true;
  // The driver sizes its back buffer anew only after a swap, and to the size the X server has
  // then, which may lag behind the size SDL reports (full screen): a copy out of a buffer smaller
  // than the rectangle is an X error that ends the program. Once the window's size has changed,
  // frames are therefore drawn whole and swapped for the rest of the run.
  if (path_ == Path::CopiedOut && shownWidth_ != 0 && (width != shownWidth_ || height != shownHeight_))
    path_ = Path::Unknown;
  shownWidth_ = width;
  shownHeight_ = height;
  if (path_ != Path::CopiedOut) {
    SDL_RenderPresent(renderer_);
    return;
  }
  // Everything queued reaches the back buffer first; each copy then flushes the context. GL
  // counts rows from the bottom.
  SDL_RenderFlush(renderer_);
  void* display = currentDisplay_();
  const unsigned long drawable = glxDrawable_();
  if (!display || !drawable) return;
  for (const IntRect& r : drawn) {
    const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
    const int x1 = std::min(r.x + r.w, width), y1 = std::min(r.y + r.h, height);
    if (x1 > x0 && y1 > y0) glxCopySub_(display, drawable, x0, height - y1, x1 - x0, y1 - y0);
  }
}

}  // namespace eng
