#pragma once
// The carpet designs, numbered from 1: the normal ones, then the royal ones, then the special
// shapes (carpet_designs.h counts each family).
#include "art/image.h"

namespace art {

// A design outside 1..carpetDesigns() is clamped. Rectangular carpets keep their fringe inside the picture: the
// woven body spans rows [carpetFringe(h), h - carpetFringe(h)). Round, star and oval carpets leave
// transparent pixels around their shape; the runner is a narrower strip centred in the picture.
Image carpet(int design, int w = 860, int h = 1240);
int carpetDesigns();
int carpetFringe(int h);

}  // namespace art
