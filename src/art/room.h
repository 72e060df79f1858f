#pragma once
// The room around the carpet: the floor it lies on and the shadow it casts.
#include "art/image.h"

namespace art {

// Warm wooden planks running up the screen, with staggered joints and grain.
Image floor(int w = 1100, int h = 1960);
// A soft shadow of a slightly turned rectangle, meant to sit under a carpet of about the same size.
Image carpetShadow(int w = 920, int h = 1300);

}  // namespace art
