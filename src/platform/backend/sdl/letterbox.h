#pragma once
// Fitting the portrait logical screen into a window of any shape: the largest rectangle of the
// logical aspect ratio inside the window's safe area, centred there, with bars (which the
// backdrop fills) on the remaining sides.
#include "platform/math.h"

namespace eng {

struct Letterbox {
  float x = 0, y = 0;  // top-left corner of the screen inside the window
  float scale = 1;     // window pixels per logical pixel
  float width() const;
  float height() const;
  // Window point -> logical screen point (may lie outside the screen, in the bars).
  Vec2 toLogical(Vec2 windowPoint) const;
};

// Edges of the window the screen keeps clear of, in window pixels.
struct Insets {
  float top = 0, right = 0, bottom = 0, left = 0;
  Insets scaled(float factor) const { return {top * factor, right * factor, bottom * factor, left * factor}; }
};

Letterbox fitLetterbox(int windowWidth, int windowHeight, const Insets& insets = {});

}  // namespace eng
