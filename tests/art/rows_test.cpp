#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "art/carpet.h"
#include "art/image.h"
#include "art/menu.h"
#include "art/rows.h"
#include "art/ui.h"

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

// Pictures drawn with their rows, shapes, lines and blur passes spread over threads are the
// bytes the same pictures get on one thread: a row that wrote outside itself, read a
// neighbour's pixels or shared scratch space would show here.
TEST(Rows, PicturesDrawnOnSeveralThreadsEqualThoseDrawnOnOne) {
  struct Case {
    const char* name;
    std::function<art::Image()> draw;
  };
  const Case cases[] = {
      {"carpet 11", [] { return art::carpet(11, 470, 678); }},
      {"carpet 22 (shaped)", [] { return art::carpet(22, 300, 420); }},
      {"backdrop", [] { return art::menuBackdrop(540, 960); }},
      {"panel", [] { return art::panel(880, 920); }},
      {"ribbon", [] { return art::ribbon(0xC0392B, 900, 200); }},
      {"blurred card", [] {
         art::Image img(580, 790);
         art::fillRoundRect(img, 60, 60, 460, 670, 30, art::hex(0x3A1E0E, 0.45f));
         art::blur(img, 18);
         return img;
       }},
      {"drop shadow", [] {
         art::Image img(400, 300);
         art::fillCircle(img, 200, 150, 120, art::hex(0x3CB371));
         art::addDropShadow(img, 3, 5, 9, 0.4f);
         return img;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const art::Image parallel = c.draw();
    art::Image serial;
    {
      const art::RowsOnThisThread oneThread;
      serial = c.draw();
    }
    ASSERT_EQ(parallel.w, serial.w);
    ASSERT_EQ(parallel.h, serial.h);
    EXPECT_TRUE(parallel.rgba == serial.rgba);
  }
}

// Rows of a job started inside another job's row run on that row's thread, so nested drawing
// never multiplies the threads.
TEST(Rows, AJobStartedInsideARowRunsOnThatRowsThread) {
  std::atomic<int> strays{0};
  art::forRows(0, 256, [&](int) {
    const std::thread::id outer = std::this_thread::get_id();
    art::forRows(0, 256, [&](int) { strays += std::this_thread::get_id() != outer; });
  });
  EXPECT_EQ(strays, 0);
}

}  // namespace
