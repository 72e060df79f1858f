#pragma once
// What holds the window. On the desktop that is the window system alone; in the browser it is the
// web page (web/page.js), which passes on its safe-area insets, the history-back gesture, whether
// the game can be seen (its tab shown, not covered by the page) and another tab's wish to take the
// game over, and is told of vibrations and of the player leaving the game.
#include <SDL.h>

#include <deque>

#include "platform/backend/sdl/letterbox.h"

namespace eng::host {

// The edges of the window kept clear of the game's screen (a phone's notch, rounded corners, its
// home bar), in window units. None on the desktop.
Insets safeArea();
// Called as each frame begins; the page counts the game's frames.
void frameBegins();
// History-back gestures since the last call; each is a press of the back key.
int takeBackGestures();
// Another tab of the same game asked to take over: this one saves and stops.
bool stopAsked();
// True while nobody can see the window: minimised, its browser tab hidden, or the page covering
// the game (the picture asking to turn a phone held sideways upright).
bool hidden(SDL_Window* window);
// Returns once the window can be seen again, or once something ends the game (the window closed,
// a stop asked); the events that arrive meanwhile are appended to `pending`.
void waitUntilShown(SDL_Window* window, std::deque<SDL_Event>& pending);
// The page vibrates the phone; the desktop has nothing to vibrate but game controllers.
void vibrate(int milliseconds);
// The game is ending because the player chose to leave it.
void playerLeft();

}  // namespace eng::host
