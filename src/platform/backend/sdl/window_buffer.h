#pragma once
// What the window's back buffer holds as a frame is about to be drawn into it, and how the frame
// then reaches the window. Known, never guessed, in one of four ways:
// - kept: SDL's software renderer draws into the window's own surface, which keeps its pixels
//   and is copied out whole; an EGL surface whose swaps preserve its pixels
//   (SDL's off-screen video driver's pixel buffers);
// - aged: the driver tells how many frames old the back buffer is (the buffer-age extensions of
//   GLX and EGL), and the buffers are swapped;
// - copied out: the back buffer is never swapped, so it always holds the frame drawn last, and
//   only the rectangles a frame drew are copied to the window (GLX_MESA_copy_sub_buffer), until
//   the window's size first changes;
// - unknown: every frame is drawn whole and swapped. A browser page clears its canvas once it
//   has shown it: there, too.
#include <SDL.h>

#include <vector>

#include "platform/math.h"

namespace eng {

class WindowBuffer {
 public:
  enum class Path { Unknown, Kept, Aged, CopiedOut };
  explicit WindowBuffer(SDL_Renderer* renderer);
  // How old the back buffer is before a frame is drawn into it: 1 when it holds the frame shown
  // last, 2 the one before that, and so on; 0 when its pixels are unknown.
  int age() const;
  // Shows the frame drawn into the back buffer of a window `width` x `height` pixels, which
  // differs from the frame shown before it only inside `drawn` (window pixels, top-left origin).
  void show(const std::vector<IntRect>& drawn, int width, int height);
  // Whether showing a frame waits for the display (a swap with vsync may; a copy never does).
  bool swaps() const { return path_ != Path::CopiedOut; }
  Path path() const { return path_; }

 private:
  SDL_Renderer* renderer_;
  Path path_ = Path::Unknown;
  bool shownOnce_ = false;
  int shownWidth_ = 0, shownHeight_ = 0;  // the window's size at the frame shown last
  // The driver's entry points: the current display and drawing surface, and the calls on them.
  void* (*currentDisplay_)() = nullptr;
  unsigned long (*glxDrawable_)() = nullptr;
  void (*glxQuery_)(void*, unsigned long, int, unsigned int*) = nullptr;
  void (*glxCopySub_)(void*, unsigned long, int, int, int, int) = nullptr;
  void* (*eglSurface_)(int) = nullptr;
  unsigned (*eglQuery_)(void*, void*, int, int*) = nullptr;
};

}  // namespace eng
