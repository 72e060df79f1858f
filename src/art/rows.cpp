#include "art/rows.h"

#include <algorithm>
#include <thread>
#include <vector>

#include "platform/backend/worker_threads.h"

namespace art {

namespace {
constexpr unsigned kMaxThreads = 4;
// Set on forRows' own threads and under RowsOnThisThread: jobs started there run serially.
thread_local bool tSerial = false;
}  // namespace

RowsOnThisThread::RowsOnThisThread() : previous_(tSerial) { tSerial = true; }
RowsOnThisThread::~RowsOnThisThread() { tSerial = previous_; }

void forRows(int y0, int y1, const std::function<void(int y)>& row, int serialBelow) {
  const int rows = y1 - y0;
  const unsigned threads = std::min(kMaxThreads, eng::usableThreads());
  if (rows < serialBelow || threads == 1 || tSerial) {
    for (int y = y0; y < y1; ++y) row(y);
    return;
  }
  // Interleaved bands of rows keep the threads' shares even when one part of a picture costs
  // more; a short job gets narrower bands so that every thread has some.
  const int band = std::clamp(rows / static_cast<int>(threads * 4), 1, 16);
  auto work = [&](unsigned first) {
    const RowsOnThisThread serial;
    for (int start = y0 + static_cast<int>(first) * band; start < y1; start += static_cast<int>(threads) * band)
      for (int y = start; y < std::min(y1, start + band); ++y) row(y);
  };
  std::vector<std::thread> helpers;
  for (unsigned t = 1; t < threads; ++t) helpers.emplace_back(work, t);
  work(0);
  for (std::thread& helper : helpers) helper.join();
}

}  // namespace art
