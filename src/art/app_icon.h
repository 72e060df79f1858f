#pragma once
// The game's icon for a home screen: level 1's carpet on a warm square, with a star of shine.
#include "art/image.h"

namespace art {

// `size` x `size` pixels, opaque inside its rounded corners.
Image appIcon(int size);

}  // namespace art
