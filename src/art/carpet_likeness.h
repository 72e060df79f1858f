#pragma once
// How alike two carpets look at a glance: both drawn small, reduced to a thousand cells, and
// compared cell by cell where either of them lies (a round carpet is compared over its round, not
// over the floor around it that every round carpet shares).
#include <vector>

#include "art/carpet_design.h"
#include "art/image.h"

namespace art {

// kW x kH cells, each the average of a 4 x 4 block of the carpet drawn at 4 times that size: its
// colour over the room's floor colour, and how much of the block the carpet covers.
struct Thumbnail {
  static constexpr int kW = 27, kH = 39;
  std::vector<float> rgb, cover;
};
Thumbnail thumbnailOf(const Image& carpetDrawnAt4x);
Thumbnail handMadeThumbnail(int design);
Thumbnail generatedThumbnail(const CarpetDesign& design);
// Mean difference per channel, 0..255, over the cells that either carpet covers at least half.
float lookDistance(const Thumbnail& a, const Thumbnail& b);

}  // namespace art
