#pragma once
// Runs a per-row job over [y0, y1) on a few threads at once. Procedural pictures whose rows are
// independent (each row writes only its own pixels and reads shared data that no row changes)
// are made this way, so that a scene's pictures are ready in a fraction of the time.
#include <functional>

namespace art {

// `row(y)` is called once for every y in [y0, y1), from one of up to four threads; small jobs
// (fewer than `serialBelow` rows) run on the calling thread.
void forRows(int y0, int y1, const std::function<void(int y)>& row, int serialBelow = 64);

}  // namespace art
