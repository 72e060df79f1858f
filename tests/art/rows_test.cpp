#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "art/rows.h"

namespace {

// Every row of the range is handed out exactly once, whether the job runs on the calling thread
// (few rows) or is split into interleaved bands over several threads (ragged last band included).
TEST(Rows, EveryRowOfTheRangeRunsExactlyOnce) {
  struct Case {
    int y0, y1;
  };
  for (const Case c : {Case{0, 0}, Case{5, 9}, Case{0, 63}, Case{0, 64}, Case{3, 1240}, Case{-20, 997}}) {
    SCOPED_TRACE(std::to_string(c.y0) + ".." + std::to_string(c.y1));
    std::vector<std::atomic<int>> visits(c.y1 - c.y0 + 1);
    std::atomic<int> outside{0};
    art::forRows(c.y0, c.y1, [&](int y) {
      if (y < c.y0 || y >= c.y1) ++outside;
      else ++visits[y - c.y0];
    });
    EXPECT_EQ(outside, 0);
    for (int y = c.y0; y < c.y1; ++y) ASSERT_EQ(visits[y - c.y0], 1) << "row " << y;
  }
}

}  // namespace
