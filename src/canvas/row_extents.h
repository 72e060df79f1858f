#pragma once
// Per-row column ranges of a W x H buffer that something has written, for later catching up
// (uploading, merging) only those parts.
#include <algorithm>
#include <climits>
#include <vector>

namespace loom {

class RowExtents {
 public:
  void reset(int rows) {
    rows_ = rows;
    start_.assign(static_cast<std::size_t>(rows), INT_MAX);
    end_.assign(static_cast<std::size_t>(rows), INT_MIN);
    top_ = rows;
    bottom_ = -1;
    all_ = false;
  }
  // Columns [x0, x1) of row y.
  void mark(int y, int x0, int x1) {
    if (all_) return;
    const auto row = static_cast<std::size_t>(y);
    start_[row] = std::min(start_[row], x0);
    end_[row] = std::max(end_[row], x1);
    top_ = std::min(top_, y);
    bottom_ = std::max(bottom_, y);
  }
  void markAll() { all_ = rows_ > 0; }
  bool all() const { return all_; }

  // f(y, x0, x1) for every marked row, top to bottom; `width` is the full row for markAll.
  template <class F>
  void forEachRow(int width, F&& f) const {
    if (all_) {
      for (int y = 0; y < rows_; ++y) f(y, 0, width);
      return;
    }
    for (int y = top_; y <= bottom_; ++y) {
      const auto row = static_cast<std::size_t>(y);
      if (start_[row] < end_[row]) f(y, start_[row], end_[row]);
    }
  }

  void clear() {
    for (int y = top_; y <= bottom_; ++y) {
      start_[static_cast<std::size_t>(y)] = INT_MAX;
      end_[static_cast<std::size_t>(y)] = INT_MIN;
    }
    top_ = rows_;
    bottom_ = -1;
    all_ = false;
  }

 private:
  int rows_ = 0;
  std::vector<int> start_, end_;
  int top_ = 0, bottom_ = -1;
  bool all_ = false;
};

}  // namespace loom
