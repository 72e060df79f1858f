#pragma once
// Runs a per-row job over [y0, y1) on a few threads at once. Procedural pictures whose rows are
// independent (each row writes only its own pixels and reads shared data that no row changes)
// are made this way, so that a scene's pictures are ready in a fraction of the time.
#include <functional>

namespace art {

// `row(y)` is called once for every y in [y0, y1), from one of up to four threads; small jobs
// (fewer than `serialBelow` rows) run on the calling thread, and so does a job started from
// inside another one (a shape filled by a row of a larger picture).
void forRows(int y0, int y1, const std::function<void(int y)>& row, int serialBelow = 64);

// While one lives, forRows on this thread runs every row on this thread: for drawing in the
// background without taking the cores the frames need.
class RowsOnThisThread {
 public:
  RowsOnThisThread();
  ~RowsOnThisThread();
  RowsOnThisThread(const RowsOnThisThread&) = delete;
  RowsOnThisThread& operator=(const RowsOnThisThread&) = delete;

 private:
  bool previous_;
};

}  // namespace art
