#include "art/app_icon.h"

#include "art/carpet.h"
#include "art/ui.h"

namespace art {

Image appIcon(int size) {
  Image img(size, size);
  const float s = static_cast<float>(size);
  // The loading screen's cream, warming towards the bottom like the room's floor light.
  fillRoundRect(img, 0, 0, s, s, s * 0.18f, Paint::linear({0, 0}, {0, s}, hex(0xFCEDD1), hex(0xF6C98F)));
  Image rug = carpet(1, static_cast<int>(s * 0.5f), static_cast<int>(s * 0.7f));
  addDropShadow(rug, 0, static_cast<int>(s * 0.02f) + 1, static_cast<int>(s * 0.03f) + 1, 0.4f);
  blendOver(img, rug, (size - rug.w) / 2, (size - rug.h) / 2);
  const Image shine = star(true, static_cast<int>(s * 0.3f));
  blendOver(img, shine, size - shine.w - static_cast<int>(s * 0.06f), static_cast<int>(s * 0.05f));
  return img;
}

}  // namespace art
