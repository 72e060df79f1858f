#pragma once
// Pieces of a broken flower pot, dragged into the dustbin on the special carpets.
#include <cstdint>

#include "art/image.h"

namespace art {

// One terracotta shard with a glazed rim and its shadow; `seed` changes the outline.
Image brokenPiece(std::uint32_t seed = 1, int size = 150);

}  // namespace art
