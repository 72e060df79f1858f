#pragma once
// Dirt laid over the carpet and the looks of its cleaning: dust, wet and water layers, stains,
// foam, the clean glow, and the small waste pieces the vacuum collects.
#include <cstdint>

#include "art/image.h"

namespace art {

// Layers meant to cover the carpet's woven body (860 x 1160 matches carpet(level) at its defaults).
Image dustLayer(int w = 860, int h = 1160, std::uint32_t seed = 1);  // grey-brown, covers every pixel
Image waterFilm(int w = 860, int h = 1160);                          // translucent blue with highlights

// Stains: darker rim, lighter centre.
Image ketchupStain(int size = 220);
Image mudStain(int size = 240);
Image feetMarks(int w = 230, int h = 360);  // a left and a right shoe print
Image smallPapers(int size = 260);          // a few scraps of paper
Image soapFoam(int size = 260);             // white foam with bubbles

enum class WasteKind { PaperBall, Crumbs, Leaf, Shard, Wrapper };
// One small piece with its own shadow.
Image waste(WasteKind kind, std::uint32_t seed = 1, int size = 110);

// The carpet's woven body (its picture less the fringe rows, centred; the whole picture of a
// shaped carpet, cut to its outline) soaked: darker, cooler and glossy, beaded with water.
Image wetLook(const Image& carpet, int w, int h);
// The same body freshly cleaned: richer, brighter colours, a soft sheen and a few sparkles.
Image cleanLook(const Image& carpet, int w, int h);

}  // namespace art
