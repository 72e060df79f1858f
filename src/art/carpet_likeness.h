#pragma once
// How alike two carpets look at a glance: both drawn small, laid on one background, reduced to a
// few hundred cells, and compared cell by cell.
#include <vector>

#include "art/carpet_design.h"
#include "art/image.h"

namespace art {

// Opaque RGB, kW x kH cells; each cell averages a 4 x 4 block of the carpet
// drawn at 4 times that size over the room's floor colour.
struct Thumbnail {
  static constexpr int kW = 27, kH = 39;
  std::vector<float> rgb;
};
Thumbnail thumbnailOf(const Image& carpetDrawnAt4x);
Thumbnail handMadeThumbnail(int design);
Thumbnail generatedThumbnail(const CarpetDesign& design);
// Mean difference per channel, 0..255.
float lookDistance(const Thumbnail& a, const Thumbnail& b);

}  // namespace art
