/*
 * Computes where the logical screen sits in a window and converts points both ways. ScreenMapping
 * turns window units or shares into surface pixels, then goes through the one box that also places
 * the drawing.
 */
#include "platform/backend/sdl/letterbox.h"

#include <algorithm>
#include <cmath>

#include "platform/backend/backend.h"

namespace eng {

float Letterbox::width() const { return kScreenWidth * scale; }
float Letterbox::height() const { return kScreenHeight * scale; }

Vec2 Letterbox::toLogical(Vec2 windowPoint) const {
  return {(windowPoint.x - x) / scale, (windowPoint.y - y) / scale};
}

Vec2 Letterbox::toWindow(Vec2 logicalPoint) const { return {x + logicalPoint.x * scale, y + logicalPoint.y * scale}; }

Letterbox fitLetterbox(int windowWidth, int windowHeight, const Insets& insets) {
  Letterbox box;
  const float w = static_cast<float>(windowWidth) - insets.left - insets.right;
  const float h = static_cast<float>(windowHeight) - insets.top - insets.bottom;
  // Insets that leave no room give the default box, whose scale of 1 keeps toLogical() from
  // dividing by zero.
  if (w <= 0 || h <= 0) return box;
  // The smaller ratio fits both ways: ratios 3 and 2 give 2. The scale must be set before width()
  // and height() are used for centring.
  box.scale = std::min(w / kScreenWidth, h / kScreenHeight);
  box.x = insets.left + (w - box.width()) * 0.5f;
  box.y = insets.top + (h - box.height()) * 0.5f;
  return box;
}

ScreenMapping::ScreenMapping(const WindowShape& shape)
    : pixelsWidth_(static_cast<float>(shape.pixelsWidth)), pixelsHeight_(static_cast<float>(shape.pixelsHeight)) {
  // Without a size in units the factors stay 1.
  if (shape.unitsWidth > 0 && shape.unitsHeight > 0) {
    pixelsPerUnitX_ = pixelsWidth_ / static_cast<float>(shape.unitsWidth);
    pixelsPerUnitY_ = pixelsHeight_ / static_cast<float>(shape.unitsHeight);
  }
  const Insets& in = shape.insets;
  const Insets insetPixels{in.top * pixelsPerUnitY_, in.right * pixelsPerUnitX_, in.bottom * pixelsPerUnitY_,
                           in.left * pixelsPerUnitX_};
  box_ = fitLetterbox(shape.pixelsWidth, shape.pixelsHeight, insetPixels);
  // Rounded after centring, so the corner moves by at most half a pixel and the scale is
  // untouched; pointer conversions use the rounded corner too.
  box_.x = std::round(box_.x);
  box_.y = std::round(box_.y);
}

Vec2 ScreenMapping::fromUnits(Vec2 units) const {
  return box_.toLogical({units.x * pixelsPerUnitX_, units.y * pixelsPerUnitY_});
}

Vec2 ScreenMapping::fromShares(Vec2 shares) const {
  // Shares skip the unit factors: 0.5 of an 800 pixel surface is pixel 400.
  return box_.toLogical({shares.x * pixelsWidth_, shares.y * pixelsHeight_});
}

Vec2 ScreenMapping::toUnits(Vec2 logical) const {
  const Vec2 p = box_.toWindow(logical);
  return {p.x / pixelsPerUnitX_, p.y / pixelsPerUnitY_};
}

}  // namespace eng
