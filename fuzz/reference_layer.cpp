// The step-by-step reference layer, built without coverage counters: it is the oracle, not code
// under test, and counting its per-cell loop would slow the fuzzer many times over.
#include "reference_layer.h"

#include "bench/reference_canvas.h"

std::unique_ptr<loom::CanvasPixels> makeReferenceLayer() { return std::make_unique<loom::ReferenceCanvasPixels>(); }
