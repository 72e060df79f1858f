#pragma once
// Where the backdrop goes in a window: copies of its place on the screen, scaled and shifted as
// the letterbox places the screen, side by side until they cover the window, every other copy
// mirrored so that each meets its neighbours with the same pixels along the edge. Only what lies
// outside the screen is drawn: the screen covers the rest.
#include <vector>

#include "platform/backend/backend.h"
#include "platform/backend/sdl/letterbox.h"

namespace eng {

// A piece of the window and the part of the picture it shows, as shares of the picture's place
// across (s) and down (t): 0 at the place's left or top edge, 1 at its right or bottom edge.
struct BackdropPiece {
  Rect window;  // window pixels
  float s0 = 0, t0 = 0, s1 = 1, t1 = 1;
};

std::vector<BackdropPiece> backdropPieces(const Rect& place, const Letterbox& box, int windowWidth, int windowHeight);

}  // namespace eng
