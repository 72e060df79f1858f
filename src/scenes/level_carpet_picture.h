#pragma once
// The carpet picture of a level at any size: its hand-made design, or the generated design of
// its seed (art/carpet_design.h); and the shapes of the generated designs that the generated
// rows are laid out for (core/generated_rows.h).
#include "art/image.h"
#include "core/generated_rows.h"

namespace loom {

art::Image levelCarpetPicture(const LevelSceneValues& values, int w, int h);
// The picture size and outline of the seed's generated design.
CarpetShape generatedCarpetShape(std::uint32_t seed);

}  // namespace loom
