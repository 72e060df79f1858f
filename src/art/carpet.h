#pragma once
// The 24 carpets: normal (1-10), royal (11-19) and special shapes (20-24).
#include "art/image.h"

namespace art {

// Level outside 1..24 is clamped. Rectangular carpets keep their fringe inside the picture: the
// woven body spans rows [carpetFringe(h), h - carpetFringe(h)). Round, star and oval carpets leave
// transparent pixels around their shape; the runner is a narrower strip centred in the picture.
Image carpet(int level, int w = 860, int h = 1240);
int carpetFringe(int h);

}  // namespace art
