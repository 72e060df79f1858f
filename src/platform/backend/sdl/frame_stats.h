#pragma once
// What drawing one frame cost the renderer: the figures the frame-cost benchmark reports.
#include <cstdint>

#include "platform/math.h"

namespace eng {

// Frames a leading draw stays the same before the drawer keeps it in the settled layer.
constexpr int kSettleFrames = 10;

struct FrameStats {
  int drawCalls = 0;               // geometry and text copies handed to the renderer
  std::uint64_t uploadedBytes = 0;  // texture pixels sent to the renderer (new copies, changed rows, texts)
  double blendedPixels = 0;        // logical screen pixels covered by blended triangles, counted per layer
  double copiedPixels = 0;         // logical screen pixels copied from the settled layer
  double redrawnPixels = 0;        // logical screen pixels drawn again (all of them, or the changed rectangles)
  bool changed = false;            // false: the frame shows the same picture as the one before
};

// Area in pixels of the part of a triangle inside the rectangle [0, width] x [0, height].
double clippedTriangleArea(Vec2 a, Vec2 b, Vec2 c, float width, float height);

}  // namespace eng
