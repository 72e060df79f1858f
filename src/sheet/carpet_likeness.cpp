// loom_carpet_likeness FIRST LAST: how alike the generated carpets of seeds FIRST..LAST look
// (art::lookDistance of their thumbnails), against the threshold the hand-made carpets set: the
// smallest distance between two of them. Prints both, the closest pairs, and exits with 1 when a
// pair of generated carpets comes closer than that.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "art/carpet.h"
#include "art/carpet_likeness.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "Usage: loom_carpet_likeness FIRST LAST\n");
    return 2;
  }
  const long first = std::atol(argv[1]), last = std::atol(argv[2]);
  std::vector<art::Thumbnail> hand, made;
  for (int d = 1; d <= art::carpetDesigns(); ++d) hand.push_back(art::handMadeThumbnail(d));
  float threshold = 1e9f;
  int ha = 0, hb = 0;
  for (std::size_t a = 0; a < hand.size(); ++a)
    for (std::size_t b = a + 1; b < hand.size(); ++b)
      if (const float d = art::lookDistance(hand[a], hand[b]); d < threshold) threshold = d, ha = static_cast<int>(a) + 1, hb = static_cast<int>(b) + 1;
  for (long s = first; s <= last; ++s) made.push_back(art::generatedThumbnail(art::carpetDesignFor(static_cast<std::uint32_t>(s))));
  struct Pair {
    float d;
    long a, b;
  };
  std::vector<Pair> pairs;
  for (std::size_t a = 0; a < made.size(); ++a)
    for (std::size_t b = a + 1; b < made.size(); ++b)
      pairs.push_back({art::lookDistance(made[a], made[b]), first + static_cast<long>(a), first + static_cast<long>(b)});
  std::sort(pairs.begin(), pairs.end(), [](const Pair& x, const Pair& y) { return x.d < y.d; });
  std::printf("hand-made: closest pair %d and %d at %.2f\n", ha, hb, threshold);
  for (std::size_t i = 0; i < std::min<std::size_t>(5, pairs.size()); ++i)
    std::printf("generated: seeds %ld and %ld at %.2f\n", pairs[i].a, pairs[i].b, pairs[i].d);
  const long under = std::count_if(pairs.begin(), pairs.end(), [&](const Pair& p) { return p.d < threshold; });
  std::printf("%ld of %zu pairs of seeds %ld..%ld closer than the hand-made threshold\n", under, pairs.size(), first, last);
  return under ? 1 : 0;
}
