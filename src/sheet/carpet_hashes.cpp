// loom_carpet_hashes SEED...: prints "SEED HASH" for the generated carpet picture of each seed, at
// its level size, HASH as 16 hex digits (art::pictureHash). Built for the desktop and for the
// browser, so that both can be held to the same table of hashes.
#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "art/carpet_design.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "Usage: loom_carpet_hashes SEED...\n");
    return 2;
  }
  for (int i = 1; i < argc; ++i) {
    const auto seed = static_cast<std::uint32_t>(std::strtoul(argv[i], nullptr, 10));
    std::printf("%" PRIu32 " %016" PRIx64 "\n", seed, art::pictureHash(art::carpet(art::carpetDesignFor(seed))));
  }
  return 0;
}
