#pragma once
// Fitting the portrait logical screen into a window of any shape: the largest centred rectangle
// of the logical aspect ratio, with bars on the two remaining sides.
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

Letterbox fitLetterbox(int windowWidth, int windowHeight);

}  // namespace eng
