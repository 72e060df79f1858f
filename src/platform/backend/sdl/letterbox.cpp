/*
 * Fits the logical screen into a window's safe area with one scale for both axes, and maps window
 * points back by undoing the offset, then the scale.
 */
#include "platform/backend/sdl/letterbox.h"

#include <algorithm>

#include "platform/backend/backend.h"

namespace eng {

float Letterbox::width() const { return kScreenWidth * scale; }
float Letterbox::height() const { return kScreenHeight * scale; }

Vec2 Letterbox::toLogical(Vec2 windowPoint) const {
  return {(windowPoint.x - x) / scale, (windowPoint.y - y) / scale};
}

Letterbox fitLetterbox(int windowWidth, int windowHeight, const Insets& insets) {
  Letterbox box;
  const float w = static_cast<float>(windowWidth) - insets.left - insets.right;
  const float h = static_cast<float>(windowHeight) - insets.top - insets.bottom;
  // Without room the default box is returned, whose scale of 1 keeps toLogical() from dividing by
  // zero.
  if (w <= 0 || h <= 0) return box;
  box.scale = std::min(w / kScreenWidth, h / kScreenHeight);
  box.x = insets.left + (w - box.width()) * 0.5f;
  box.y = insets.top + (h - box.height()) * 0.5f;
  return box;
}

}  // namespace eng
