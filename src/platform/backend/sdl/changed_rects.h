#pragma once
// The parts of the screen whose pixels differ between two frames, as a few rectangles: the old
// and the new bounds of every draw that changed, overlapping or touching ones merged, and the two
// whose union grows least merged while there are more than the drawer redraws one by one.
#include <cstddef>
#include <vector>

#include "platform/math.h"

namespace eng {

// Rectangles holding every rectangle of `rects` (empty ones dropped), at most `most` of them.
std::vector<Rect> mergedRects(std::vector<Rect> rects, std::size_t most);

// The rectangle of whole target pixels that holds `r` (logical pixels) on a screen placed at
// `scale` target pixels a logical pixel, within the screen's `width` x `height` target pixels:
// every pixel whose centre a draw inside `r` can cover.
IntRect targetPixels(const Rect& r, float scale, int width, int height);

}  // namespace eng
