// loom_carpet_pictures FOLDER FIRST LAST [SCALE]: draws carpets into FOLDER as PNG files, clean
// and under the dust they start a level with, at 1/SCALE of their level size (default 4): the
// hand-made levels' carpets when FIRST and LAST are levels of the roster ("hand-NN.png",
// "hand-NN-dirty.png"), otherwise the generated ones of seeds FIRST..LAST ("seed-N.png",
// "seed-N-dirty.png"). For contact sheets.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "art/carpet.h"
#include "art/carpet_design.h"
#include "art/dirt.h"
#include "platform/backend/sdl/png.h"
#include "core/level_roster.h"

namespace {

// The dust over the woven body (a shaped carpet: over the whole picture, cut to its outline), at
// the opacity most levels start with.
art::Image dirty(const art::Image& carpet, bool shaped) {
  art::Image img = carpet;
  const int top = shaped ? 0 : art::carpetFringe(carpet.h);
  const art::Image dust = art::dustLayer(carpet.w, carpet.h - 2 * top, 7);
  for (int y = 0; y < dust.h; ++y)
    for (int x = 0; x < dust.w; ++x) {
      std::uint8_t* p = img.px(x, y + top);
      const std::uint8_t* d = dust.px(x, y);
      const float a = d[3] / 255.0f * 0.78f * (shaped ? p[3] / 255.0f : 1);
      for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>(p[c] + (d[c] - p[c]) * a + 0.5f);
    }
  return img;
}

bool write(const std::string& file, const art::Image& img) { return eng::writePng(file, img.w, img.h, img.rgba); }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "Usage: loom_carpet_pictures FOLDER FIRST LAST [SCALE]\n");
    return 2;
  }
  const std::string folder = argv[1];
  const long first = std::atol(argv[2]), last = std::atol(argv[3]);
  const int scale = argc > 4 ? std::max(1, std::atoi(argv[4])) : 4;
  // The roster's rows are the hand-made levels (levelRow also answers for the endless numbers).
  const long rows = static_cast<long>(loom::levelRoster().size());
  const bool hand = first >= 1 && last <= rows;
  for (long n = first; n <= last; ++n) {
    art::Image img;
    bool shaped;
    std::string name;
    if (hand) {
      const loom::LevelSceneValues& v = loom::levelRow(static_cast<int>(n))->scene;
      img = art::carpet(v.carpetDesign, v.carpetWidthPx / scale, v.carpetHeightPx / scale);
      shaped = v.shaped;
      name = folder + "/hand-" + (n < 10 ? "0" : "") + std::to_string(n);
    } else {
      const art::CarpetDesign d = art::carpetDesignFor(static_cast<std::uint32_t>(n));
      img = art::carpet(d, d.widthPx / scale, d.heightPx / scale);
      shaped = d.shaped();
      name = folder + "/seed-" + std::to_string(n);
    }
    if (!write(name + ".png", img) || !write(name + "-dirty.png", dirty(img, shaped))) return 1;
  }
  return 0;
}
