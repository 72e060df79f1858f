/*
 * Two sets of the same host functions, chosen at compile time. In the browser each one passes
 * through a small JavaScript function that reads or changes Module.host or calls the browser. On
 * the desktop hidden and waitUntilShown work from SDL's window flags and event queue, and the
 * others do nothing or return a fixed answer.
 */
#include "platform/backend/sdl/window_host.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace eng::host {

#ifdef __EMSCRIPTEN__

// The page keeps what it tells the game in Module.host (web/page.js); before the page has set it
// up, nothing is asked of the game.
EM_JS(float, pageInset, (int side), {
  const host = Module.host;
  return host ? host.safeArea[side] : 0;
});
EM_JS(void, pageFrameBegins, (), {
  if (Module.host) Module.host.frames += 1;
});
// Reading also zeroes the count, so a gesture is reported to one call and not again on the next
// frame.
EM_JS(int, pageTakeBackGestures, (), {
  const host = Module.host;
  if (!host) return 0;
  const n = host.backGestures;
  host.backGestures = 0;
  return n;
});
EM_JS(int, pageStopAsked, (), { return Module.host && Module.host.stopAsked ? 1 : 0; });
EM_JS(int, pageHidden, (), { return Module.host.unseen() ? 1 : 0; });
// Suspends the C++ caller until the promise settles, while the browser's own event loop keeps
// running.
EM_ASYNC_JS(void, pageWaitUntilShown, (), { await Module.host.shownOrStopped(); });
EM_JS(void, pageVibrate, (int milliseconds), {
  if (navigator.vibrate) navigator.vibrate(milliseconds);
});
EM_JS(void, pagePlayerLeft, (), {
  if (Module.host) Module.host.playerLeft = true;
});

Insets safeArea() { return {pageInset(0), pageInset(1), pageInset(2), pageInset(3)}; }
void frameBegins() { pageFrameBegins(); }
int takeBackGestures() { return pageTakeBackGestures(); }
bool stopAsked() { return pageStopAsked() != 0; }
bool hidden(SDL_Window*) { return pageHidden() != 0; }
void waitUntilShown(SDL_Window*, std::deque<SDL_Event>&) { pageWaitUntilShown(); }
void vibrate(int milliseconds) { pageVibrate(milliseconds); }
void playerLeft() { pagePlayerLeft(); }

#else

Insets safeArea() { return {}; }
void frameBegins() {}
int takeBackGestures() { return 0; }
bool stopAsked() { return false; }

bool hidden(SDL_Window* window) {
  return (SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

// SDL_WaitEvent takes each event off SDL's queue, so it is stored in `pending` or it would be
// lost. The window flags are tested again after each event, and a quit returns even though the
// window is still hidden.
void waitUntilShown(SDL_Window* window, std::deque<SDL_Event>& pending) {
  SDL_Event event;
  while (hidden(window) && SDL_WaitEvent(&event)) {
    pending.push_back(event);
    if (event.type == SDL_QUIT) return;
  }
}

void vibrate(int) {}
void playerLeft() {}

#endif

}  // namespace eng::host
