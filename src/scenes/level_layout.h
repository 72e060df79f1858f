#pragma once
// The layout every level scene shares: where the camera looks, where the carpet, the tools and
// the thread anchor sit, and where the interface goes. What differs by level (the carpet's
// size, the dirt, the rates) is in level_values.h.
//
// World layout: the camera looks at (0, kCameraY) so that the tools' resting places
// (local (2.6 | 3.6, 3.61) below the tool rack at the origin) land at the lower right, just
// above the banner strip, and the threads' fixed end (3.5, 4) sits by the vacuum body.
#include "platform/backend/backend.h"
#include "platform/math.h"

namespace loom::layout {

// Camera: 19.4 world units high, about 99 screen pixels per unit.
inline constexpr float kCameraSize = 9.7f;
inline constexpr float kPixelsPerUnit = eng::kScreenHeight / (2 * kCameraSize);
inline constexpr eng::Vec3 kCameraPosition{0, 10.4f, -10};

// Carpet pictures at 105 pixels per unit, centred here, scaled in from a fifth.
inline constexpr float kCarpetPixelsPerUnit = 105;
inline constexpr eng::Vec3 kCarpetCentre{0, 11.2f, 0};
inline constexpr eng::Vec3 kCarpetStartScale{0.2f, 0.2f, 1};
// The shadow picture is a little larger than the carpet and already turned slightly.
inline constexpr int kShadowMarginPx = 40;
inline constexpr int kShadowExtraHeightPx = 50;
inline constexpr eng::Vec3 kShadowOffset{0.1f, -0.2f, 0};
inline constexpr float kShadowOpacity = 0.85f;

// Tools wait off screen to the right, below the rack at the origin.
inline constexpr eng::Vec3 kToolRack{0, 0, 0};
inline constexpr eng::Vec3 kToolWaiting{9.6f, 3.61f, 0};
// The vacuum head hangs off the body's left side; the hose port is where the thread starts.
inline constexpr eng::Vec3 kVacuumHeadOffset{-1.9f, 0.15f, 0};
inline constexpr eng::Vec3 kThreadStart{3.5f, 4.0f, 0};
// The air blower's air lands this far to the left of its body, on a patch of this radius.
inline constexpr eng::Vec2 kBlowerAirOffset{-2.0f, 0};
inline constexpr float kBlowerAirRadius = 1.3f;
inline constexpr float kToolPixelsPerUnit = 100;
// A finger picks a tool up anywhere on its pictures and this far around them: 144 pixels of
// the frame are 48 CSS pixels on a phone 360 CSS pixels wide, where the frame spans the width,
// and more on every wider phone (55 on one 412 wide).
inline constexpr float kGrabMargin = 144 / kPixelsPerUnit;
// Tools draw on the drag layer, above the threads even after a press has moved the threads
// there; the threads start on the "Tools" layer below it.
inline constexpr const char* kToolLayer = "Drag_Layer";
inline constexpr const char* kThreadLayer = "Tools";
inline constexpr float kWastePixelsPerUnit = 120;

// UI, in pixels from the screen centre (y up).
inline constexpr eng::Vec2 kBarPosition{-70, 870};
inline constexpr eng::Vec2 kBarSize{700, 54};
inline constexpr float kStarRowY = 785;
inline constexpr float kStarSpacing = 86;
inline constexpr float kStarSize = 56;
inline constexpr eng::Vec2 kSettingsPosition{455, 860};
inline constexpr eng::Vec2 kSkipPosition{420, 740};

// Completion: the praise card, the next button and the small share button side by side in the
// free band between the carpet's lower edge (fringe and all) and the banner strip at the bottom
// of the screen.
inline constexpr float kBannerHeight = 160;
inline constexpr eng::Vec2 kPraiseSize{560, 130};
// Room between the praise and the edges of its card.
inline constexpr float kPraisePadding = 56;
inline constexpr eng::Vec2 kNextSize{300, 130};
inline constexpr float kShareSize = 120;
struct CompletionPlaces {
  eng::Vec2 praise, next, share;  // centres, in pixels from the screen centre (y up)
  float scale = 1;                // shrinks them all where the band is lower than they are
};
constexpr CompletionPlaces completionPlaces(float carpetHeightPx) {
  constexpr float kMargin = 24;
  const float carpetBottom = (kCarpetCentre.y - carpetHeightPx / kCarpetPixelsPerUnit / 2 - kCameraPosition.y) * kPixelsPerUnit;
  const float bandTop = carpetBottom - kMargin, bandBottom = -eng::kScreenHeight / 2.0f + kBannerHeight + kMargin;
  const float height = bandTop - bandBottom;
  const float scale = height < kPraiseSize.y ? (height > 0 ? height / kPraiseSize.y : 0.5f) : 1;
  const float y = (bandTop + bandBottom) / 2;
  const float width = (kPraiseSize.x + kMargin + kNextSize.x + kMargin + kShareSize) * scale;
  const float left = -width / 2;
  const float nextLeft = left + (kPraiseSize.x + kMargin) * scale;
  return {{left + kPraiseSize.x * scale / 2, y},
          {nextLeft + kNextSize.x * scale / 2, y},
          {left + width - kShareSize * scale / 2, y},
          scale};
}

}  // namespace loom::layout
