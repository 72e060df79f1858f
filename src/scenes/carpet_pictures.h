#pragma once
// A cleaned carpet drawn again from its level's row: as the player found it (the dust, stains
// and waste its row lays on it, all made from seeds) and as they left it (the clean look).
// Nothing of it is stored; any size can be drawn.
#include "art/image.h"
#include "core/cleaned_carpets.h"

namespace loom {

struct PictureSize {
  int w = 0, h = 0;
};

// The largest size of the carpet's own shape that fits `maxW` x `maxH`.
PictureSize carpetPictureSize(const CleanedCarpet& carpet, int maxW, int maxH);
struct BeforeAndAfter {
  art::Image dirty, clean;
};
BeforeAndAfter carpetBeforeAndAfter(const CleanedCarpet& carpet, PictureSize size);
// The carpet alone, for the collection's cards.
art::Image carpetPicture(const CleanedCarpet& carpet, PictureSize size);

}  // namespace loom
