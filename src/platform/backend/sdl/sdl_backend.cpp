#include "platform/backend/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <map>
#include <stdexcept>

#include "platform/backend/sdl/frame_drawer.h"
#include "platform/backend/sdl/letterbox.h"
#include "platform/backend/sdl/openal_audio.h"
#include "platform/backend/sdl/png.h"
#include "platform/backend/sdl/pointer_tracker.h"
#include "platform/backend/sdl/window_buffer.h"
#include "platform/backend/sdl/window_host.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// Hands the page back to the browser until its next animation frame: the browser shows the
// canvas and does its own work in between, and the frames keep to the display's rate. A hidden
// tab has no animation frames: there the wait ends at once, or as the tab is hidden, and the
// next frame sleeps until the tab is shown again (window_host.h).
EM_ASYNC_JS(void, waitForAnimationFrame, (), {
  await new Promise((done) => {
    if (document.visibilityState === 'hidden') return done();
    document.addEventListener('visibilitychange', done, { once: true });
    requestAnimationFrame(() => {
      document.removeEventListener('visibilitychange', done);
      done();
    });
  });
});
#endif

namespace eng {

namespace {

constexpr Uint32 kWindowSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;

[[noreturn]] void fail(const char* what) { throw std::runtime_error(std::string(what) + ": " + SDL_GetError()); }

}  // namespace

struct SdlBackend::State {
  bool offscreen = false;
  bool sdlStarted = false;
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;   // off-screen: the frame itself
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* readBack = nullptr;  // window: the logical screen drawn again when it is read
  bool vsync = false;
  bool fullscreen = false;
  // What the window's back buffer holds before each frame, and how a frame reaches the window.
  std::unique_ptr<WindowBuffer> windowBuffer;
  bool backHeld = false;  // the back key is down
  std::unique_ptr<FrameDrawer> drawer;
  std::unique_ptr<OpenAlAudio> audio;
  PointerTracker pointers;
  std::deque<SDL_Event> pending;
  std::map<SDL_JoystickID, SDL_GameController*> controllers;
  std::vector<int> vibrations;
  Uint64 lastFrameCounter = 0;
  Uint64 lastSlotCounter = 0;
  bool presented = false;
  // Window: the output size last drawn, and whether the window asked to be drawn again.
  int shownWidth = 0, shownHeight = 0;
  Letterbox shownBox;
  bool redrawWindow = true;
  int framesSinceSurround = 0;  // frames shown since the last one that drew the bars and backdrop

  ~State() {
    drawer.reset();
    audio.reset();
    for (auto& [id, controller] : controllers) SDL_GameControllerClose(controller);
    if (readBack) SDL_DestroyTexture(readBack);
#ifdef __EMSCRIPTEN__
    // A browser page goes on showing its canvas after the program ends: the window, its renderer
    // and their drawing context stay with the page, which shows the last frame.
    if (window) return;
#endif
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    if (window) SDL_DestroyWindow(window);
    if (sdlStarted) SDL_QuitSubSystem(kWindowSubsystems);
  }

  void openWindow(const SdlBackendOptions& options) {
    if (SDL_InitSubSystem(kWindowSubsystems) != 0) fail("SDL");
    sdlStarted = true;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    fullscreen = options.fullscreen;
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              options.windowWidth, options.windowHeight, flags);
    if (!window) fail("window");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                                  SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) fail("renderer");
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
#ifdef __EMSCRIPTEN__
    // A page's present never waits: its frames keep time by the browser's animation frames.
    vsync = false;
#else
    vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
#endif
    showOpeningFrame(options.openingColor);
    windowBuffer = std::make_unique<WindowBuffer>(renderer);
    audio = std::make_unique<OpenAlAudio>(true);
  }

  // A plain frame at once, so that the window never waits blank for the first scene.
  void showOpeningFrame(Color c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
    SDL_SetRenderDrawColor(renderer, byte(c.r), byte(c.g), byte(c.b), 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
  }

  void openOffscreen() {
    // The software renderer draws into a plain surface: no video subsystem, no display.
    surface = SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) fail("off-screen surface");
    renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) fail("software renderer");
    audio = std::make_unique<OpenAlAudio>(false);
  }

  void addController(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex)) {
      controllers[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller))] = controller;
    }
  }

  void removeController(SDL_JoystickID id) {
    auto it = controllers.find(id);
    if (it == controllers.end()) return;
    SDL_GameControllerClose(it->second);
    controllers.erase(it);
  }

  void applyFullscreen(bool on) {
    fullscreen = on;
    if (window) SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }

  static bool isBackKey(const SDL_Event& event) {
    return event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK;
  }

  // Non-pointer events; pointer events go to the tracker.
  void handle(const SDL_Event& event, RawInput& out) {
    switch (event.type) {
      case SDL_QUIT: out.quitRequested = true; break;
      case SDL_KEYDOWN:
        if (event.key.repeat) break;
        if (isBackKey(event)) out.backPressed = backHeld = true;
        if (event.key.keysym.sym == SDLK_F11) applyFullscreen(!fullscreen);
        break;
      case SDL_KEYUP:
        if (isBackKey(event)) backHeld = false;
        break;
      case SDL_CONTROLLERDEVICEADDED: addController(event.cdevice.which); break;
      case SDL_CONTROLLERDEVICEREMOVED: removeController(event.cdevice.which); break;
      // Shown again, resized, uncovered, the pointer in or out, the focus taken or given, full
      // screen on or off: what the window shows may be gone, whatever its back buffer holds. A
      // window manager's offer of the focus (some make one with every click) changes nothing.
      case SDL_WINDOWEVENT:
        if (event.window.event != SDL_WINDOWEVENT_TAKE_FOCUS) redrawWindow = true;
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) pointers.remap(mapping());
        break;
      default: pointers.handle(event); break;
    }
  }

  // Nobody sees a minimised window or a hidden tab: no frames are drawn and no sound plays until
  // it is back, and the pause does not count as frame time.
  void sleepWhileHidden() {
    if (!host::hidden(window)) return;
    audio->setPaused(true);
    host::waitUntilShown(window, pending);
    audio->setPaused(false);
    lastFrameCounter = 0;
  }

  void waitForFrameSlot() {
#ifdef __EMSCRIPTEN__
    waitForAnimationFrame();
#else
    // Without vsync, and in frames that show nothing new, keep to about 60 frames a second
    // instead of spinning.
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 slot = frequency / 60;
    const Uint64 elapsed = SDL_GetPerformanceCounter() - lastSlotCounter;
    if (presented && elapsed < slot) SDL_Delay(static_cast<Uint32>((slot - elapsed) * 1000 / frequency));
    lastSlotCounter = SDL_GetPerformanceCounter();
#endif
  }

  // How the window's points meet the logical screen this frame: drawing and pointers alike.
  ScreenMapping mapping() const {
    WindowShape shape;
    SDL_GetWindowSize(window, &shape.unitsWidth, &shape.unitsHeight);
    SDL_GetRendererOutputSize(renderer, &shape.pixelsWidth, &shape.pixelsHeight);
    shape.insets = host::safeArea();
    return ScreenMapping(shape);
  }

  // The window's picture: the bars with the backdrop, then the logical screen in its letterbox.
  // Where the window and its surround are as they were, only what changed on the screen since
  // the frame the back buffer holds is drawn, and shown.
  void drawWindow(int width, int height, const Letterbox& box, bool surroundKept) {
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderSetScale(renderer, 1, 1);
    // The back buffer holds the surround too when it is younger than the last frame that drew it.
    int age = surroundKept ? windowBuffer->age() : 0;
    if (age > framesSinceSurround) age = 0;
    if (age == 0) {
      drawer->forgetScreen();
      framesSinceSurround = 0;
      // The bars around the play area.
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
      SDL_RenderClear(renderer);
      drawer->drawBackdrop(box, width, height);
    }
    // The play area.
    drawer->setScreenKeepsPixels(windowBuffer->path() != WindowBuffer::Path::Unknown);
    drawer->replay({static_cast<int>(box.x), static_cast<int>(box.y), box.scale}, age);
    if (!vsync || !windowBuffer->swaps()) waitForFrameSlot();
    if (age > 0) {
      windowBuffer->show(drawer->drawnOnScreen(), width, height);
    } else {
      windowBuffer->show({{0, 0, width, height}}, width, height);
    }
    ++framesSinceSurround;
    shownWidth = width;
    shownHeight = height;
    shownBox = box;
    redrawWindow = false;
  }
};

SdlBackend::SdlBackend(const SdlBackendOptions& options) : state_(std::make_unique<State>()) {
  state_->offscreen = options.offscreen;
  if (options.offscreen) {
    state_->openOffscreen();
  } else {
    state_->openWindow(options);
  }
  state_->drawer = std::make_unique<FrameDrawer>(state_->renderer, options.textureBudgetBytes);
}

SdlBackend::~SdlBackend() = default;

bool SdlBackend::offscreen() const { return state_->offscreen; }

void SdlBackend::pollInput(RawInput& out) {
  out = RawInput{};
  if (state_->offscreen) return;
  state_->sleepWhileHidden();
  host::frameBegins();
  state_->audio->update();
  state_->pointers.beginFrame(state_->mapping());
  SDL_Event event;
  while (SDL_PollEvent(&event)) state_->pending.push_back(event);
  while (!state_->pending.empty() && state_->pointers.accepts(state_->pending.front())) {
    state_->handle(state_->pending.front(), out);
    state_->pending.pop_front();
  }
  state_->pointers.fill(out);
  // A history-back gesture is a press of the back key, released in the next frame.
  const bool gesture = host::takeBackGestures() > 0;
  out.backPressed = out.backPressed || gesture;
  out.backHeld = state_->backHeld || gesture;
  if (host::stopAsked()) out.quitRequested = true;
}

bool SdlBackend::present(const DrawList& list) {
  State& s = *state_;
  bool changed = s.drawer->take(list);
  if (s.offscreen) {
    // The surface keeps its pixels, but the software renderer's clipped copies of scaled
    // textures pick other texels than unclipped ones: every frame is drawn whole.
    if (changed) s.drawer->replay({}, 0);
  } else {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(s.renderer, &w, &h);
    const Letterbox box = s.mapping().drawn();
    const bool moved = box.x != s.shownBox.x || box.y != s.shownBox.y || box.scale != s.shownBox.scale;
    const bool resized = s.redrawWindow || moved || w != s.shownWidth || h != s.shownHeight;
    changed = changed || resized;
    if (changed) {
      s.drawWindow(w, h, box, !resized && !s.drawer->backdropChanged());
    } else {
      s.waitForFrameSlot();
    }
  }
  s.drawer->endFrame();
  s.presented = true;
  return changed;
}

bool SdlBackend::readScreen(std::vector<std::uint8_t>& rgba) {
  State& s = *state_;
  if (!s.presented) return false;
  rgba.resize(static_cast<std::size_t>(kScreenWidth) * kScreenHeight * 4);
  const SDL_Rect all{0, 0, kScreenWidth, kScreenHeight};
  if (s.offscreen) return SDL_RenderReadPixels(s.renderer, &all, SDL_PIXELFORMAT_RGBA32, rgba.data(), kScreenWidth * 4) == 0;
  // The window shows the screen at its own size: the logical screen is drawn again, only for
  // this, into a texture of its own size.
  if (!s.readBack) {
    s.readBack = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kScreenWidth, kScreenHeight);
    if (!s.readBack) return false;
  }
  SDL_SetRenderTarget(s.renderer, s.readBack);
  s.drawer->replay({}, FrameDrawer::kPictureOnly);
  const bool ok = SDL_RenderReadPixels(s.renderer, &all, SDL_PIXELFORMAT_RGBA32, rgba.data(), kScreenWidth * 4) == 0;
  SDL_SetRenderTarget(s.renderer, nullptr);
  return ok;
}

bool SdlBackend::readWindow(std::vector<std::uint8_t>& rgba, int& width, int& height) {
  State& s = *state_;
  if (s.offscreen || !s.presented) return false;
  SDL_GetRendererOutputSize(s.renderer, &width, &height);
  SDL_RenderSetViewport(s.renderer, nullptr);
  SDL_RenderSetScale(s.renderer, 1, 1);
  rgba.resize(static_cast<std::size_t>(width) * height * 4);
  return SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) == 0;
}

AudioDevice& SdlBackend::audio() { return state_->audio->mixer(); }

SoundMixer& SdlBackend::mixer() { return state_->audio->mixer(); }

void SdlBackend::vibrate(int milliseconds) {
  state_->vibrations.push_back(milliseconds);
  host::vibrate(milliseconds);
  for (auto& [id, controller] : state_->controllers) {
    SDL_GameControllerRumble(controller, 0xC000, 0xC000, static_cast<Uint32>(std::max(0, milliseconds)));
  }
}

bool SdlBackend::openAddress(const std::string& address) {
  // Off-screen runs open nothing.
  return !state_->offscreen && SDL_OpenURL(address.c_str()) == 0;
}

void SdlBackend::leave() { host::playerLeft(); }

void SdlBackend::setFullscreen(bool on) { state_->applyFullscreen(on); }

double SdlBackend::measuredFrameTime() {
  const Uint64 now = SDL_GetPerformanceCounter();
  const Uint64 last = state_->lastFrameCounter;
  state_->lastFrameCounter = now;
  if (last == 0) return 1.0 / 60.0;
  const double seconds = static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency());
  return std::clamp(seconds, 0.0, kMaxFrameTime);
}

bool SdlBackend::setText(const std::string& text, int pixelSize, Color32 color, RgbaImage& out) {
  return state_->drawer->texts().pixels(text, pixelSize, color, out);
}

bool SdlBackend::encodePng(const RgbaImage& picture, std::vector<std::uint8_t>& out, std::string& reason) {
  return eng::encodePng(picture.width, picture.height, picture.pixels, out, reason);
}

const std::vector<int>& SdlBackend::vibrations() const { return state_->vibrations; }

std::size_t SdlBackend::cachedTextureCount() const { return state_->drawer->cachedTextures(); }
std::size_t SdlBackend::cachedTextureBytes() const { return state_->drawer->cachedTextureBytes(); }
const FrameStats& SdlBackend::frameStats() const { return state_->drawer->stats(); }

}  // namespace eng
