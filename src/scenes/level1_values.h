#pragma once
// Scene values of level 1 ("CarpetCleaningScene"): where things sit, how big the dirt layers
// are, and the rates and thresholds that make each stage a few seconds of work.
//
// World layout: the camera looks at (0, kCameraY) so that the tools' resting places
// (local (2.6 | 3.6, 3.61) below the tool rack at the origin) land at the lower right, just
// above the banner strip, and the threads' fixed end (3.5, 4) sits by the vacuum body.
#include "platform/math.h"

namespace loom::level1 {

// Camera: 19.4 world units high, about 99 screen pixels per unit.
inline constexpr float kCameraSize = 9.7f;
inline constexpr eng::Vec3 kCameraPosition{0, 10.4f, -10};

// Carpet: the art's 860 x 1240 picture (fringe rows at top and bottom) at 105 pixels per unit.
inline constexpr int kCarpetWidthPx = 860;
inline constexpr int kCarpetHeightPx = 1240;
inline constexpr float kCarpetPixelsPerUnit = 105;
inline constexpr eng::Vec3 kCarpetCentre{0, 11.2f, 0};
inline constexpr eng::Vec3 kCarpetStartScale{0.2f, 0.2f, 1};
// The shadow picture is a little larger than the carpet and already turned slightly.
inline constexpr int kShadowWidthPx = 900;
inline constexpr int kShadowHeightPx = 1290;
inline constexpr eng::Vec3 kShadowOffset{0.1f, -0.2f, 0};
inline constexpr float kShadowOpacity = 0.85f;

// Dirt layers cover the woven body (the carpet without its fringe).
inline constexpr int kLayerWidthPx = 860;
inline constexpr int kLayerHeightPx = 1160;
inline constexpr float kLayerWidth = kLayerWidthPx / kCarpetPixelsPerUnit;
inline constexpr float kLayerHeight = kLayerHeightPx / kCarpetPixelsPerUnit;

// Dust layer, cleared by the brush: radius in layer pixels, and the coverage value at which
// it completes (50: about three quarters of the layer wiped).
inline constexpr int kDustBrushRadiusPx = 88;
inline constexpr float kDustComplete = 50;
// Wet layer, cleared by the wiper's blade.
inline constexpr int kWiperBrushRadiusPx = 100;
inline constexpr float kWetComplete = 50;

// Spray: the water layer rises from 0 to 0.9 at 0.2 per second of contact (4.5 s).
inline constexpr int kSpraySpeed = 2;
// Blower: the clean look rises from 0 to 0.99 at 0.2 per second of contact (about 5 s).
inline constexpr int kBlowerSpeed = 2;
// Dust brush handler rate (dust patches tagged "Dust"; level 1 clears dust on its canvas).
inline constexpr int kDustBrushSpeed = 3;

// Tools wait off screen to the right, below the rack at the origin.
inline constexpr eng::Vec3 kToolRack{0, 0, 0};
inline constexpr eng::Vec3 kToolWaiting{9.6f, 3.61f, 0};
// The vacuum head hangs off the body's left side; the hose port is where the thread starts.
inline constexpr eng::Vec3 kVacuumHeadOffset{-1.9f, 0.15f, 0};
inline constexpr eng::Vec3 kThreadStart{3.5f, 4.0f, 0};

// Waste: seven pieces, the quota of level 1, in carpet-local units from the carpet centre.
inline constexpr eng::Vec2 kWastePlaces[] = {
    {-2.6f, 4.0f}, {1.9f, 3.3f}, {-0.5f, 1.2f}, {2.6f, -0.8f}, {-2.4f, -1.9f}, {0.6f, -3.6f}, {-1.2f, 4.9f},
};
inline constexpr float kWastePixelsPerUnit = 120;
inline constexpr eng::Vec2 kKetchupPlace{1.2f, -2.2f};
inline constexpr float kKetchupStartAlpha = 0.92f;

// UI, in pixels from the screen centre (y up).
inline constexpr eng::Vec2 kBarPosition{-70, 870};
inline constexpr eng::Vec2 kBarSize{700, 54};
inline constexpr float kStarRowY = 785;
inline constexpr float kStarSpacing = 86;
inline constexpr float kStarSize = 56;
inline constexpr eng::Vec2 kSettingsPosition{455, 860};
inline constexpr eng::Vec2 kSkipPosition{420, 740};
inline constexpr eng::Vec2 kNextPosition{0, -560};

}  // namespace loom::level1
