#pragma once
// The hand of the first-use hints: a white glove pointing up with its index finger, outlined
// dark so that it reads on every carpet; `size` is the picture's height in pixels.
#include "art/image.h"

namespace art {

Image hintHand(int size = 180);
// The fingertip, as shares of the picture's width and height from its lower left corner.
struct PictureShare {
  float x, y;
};
PictureShare hintHandTip();

}  // namespace art
