#include "platform/backend/sdl/letterbox.h"

#include <algorithm>

#include "platform/backend/backend.h"

namespace eng {

float Letterbox::width() const { return kScreenWidth * scale; }
float Letterbox::height() const { return kScreenHeight * scale; }

Vec2 Letterbox::toLogical(Vec2 windowPoint) const {
  return {(windowPoint.x - x) / scale, (windowPoint.y - y) / scale};
}

Letterbox fitLetterbox(int windowWidth, int windowHeight) {
  Letterbox box;
  if (windowWidth <= 0 || windowHeight <= 0) return box;
  box.scale = std::min(static_cast<float>(windowWidth) / kScreenWidth,
                       static_cast<float>(windowHeight) / kScreenHeight);
  box.x = (windowWidth - box.width()) * 0.5f;
  box.y = (windowHeight - box.height()) * 0.5f;
  return box;
}

}  // namespace eng
