#include "art/rows.h"

#include <algorithm>
#include <thread>
#include <vector>

#include "platform/backend/worker_threads.h"

namespace art {

namespace {
constexpr unsigned kMaxThreads = 4;
}

void forRows(int y0, int y1, const std::function<void(int y)>& row, int serialBelow) {
  const int rows = y1 - y0;
  const unsigned threads = std::min(kMaxThreads, eng::usableThreads());
  if (rows < serialBelow || threads == 1) {
    for (int y = y0; y < y1; ++y) row(y);
    return;
  }
  // Interleaved bands of rows keep the threads' shares even when one part of a picture costs more.
  constexpr int kBand = 16;
  auto work = [&](unsigned first) {
    for (int band = y0 + static_cast<int>(first) * kBand; band < y1; band += static_cast<int>(threads) * kBand)
      for (int y = band; y < std::min(y1, band + kBand); ++y) row(y);
  };
  std::vector<std::thread> helpers;
  for (unsigned t = 1; t < threads; ++t) helpers.emplace_back(work, t);
  work(0);
  for (std::thread& helper : helpers) helper.join();
}

}  // namespace art
