#pragma once
// Soap lather laid over a whole carpet: the picture a soap layer is painted in with.
#include <cstdint>

#include "art/image.h"

namespace art {

// White, slightly blue lather with clustered bubbles; every pixel is drawn (alpha 0.8 to 0.95).
Image foamLayer(int w = 860, int h = 1160, std::uint32_t seed = 1);

}  // namespace art
