// loom_icon SIZE FILE: draws the game's icon at SIZE x SIZE pixels into the PNG file FILE, for the
// browser version's manifest, which the site is made with.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "art/app_icon.h"
#include "platform/backend/sdl/png.h"

int main(int argc, char** argv) {
  const int size = argc == 3 ? std::atoi(argv[1]) : 0;
  if (size < 16 || size > 4096) {
    std::fprintf(stderr, "Usage: loom_icon SIZE FILE (SIZE from 16 to 4096 pixels)\n");
    return 2;
  }
  const art::Image icon = art::appIcon(size);
  return eng::writePng(argv[2], icon.w, icon.h, icon.rgba) ? 0 : 1;
}
