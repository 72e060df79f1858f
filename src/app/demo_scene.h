#pragma once
// "DemoScene": one of everything the renderer draws, at known places, for the program's tests.
// The program registers it only when the environment sets LOOMSHINE_TEST_SCENES=1.
#include "platform/math.h"

namespace app::demo {

inline constexpr const char* kSceneName = "DemoScene";
inline constexpr const char* kEnableVariable = "LOOMSHINE_TEST_SCENES";
// Preference counting clicks of the live button.
inline constexpr const char* kClicksKey = "DemoClicks";

// World units (main camera: orthographic size 5 at the origin, so 192 screen pixels per unit).
inline constexpr eng::Vec2 kFrontSprite{-1.5f, 3.5f};  // red, 1 x 1, sorting order 1, created first
inline constexpr eng::Vec2 kBackSprite{-1.0f, 3.5f};   // blue tint, 1 x 1, sorting order 0, overlaps it
inline constexpr eng::Vec2 kMeshCentre{1.5f, 3.0f};    // 2 x 2 quad, 2 x 2 texels: red, green / blue, white
inline constexpr float kLineY = 1.0f;                  // yellow line from x -2.5 to 2.5
inline constexpr eng::Vec2 kParticles{-1.5f, 0.0f};  // slow: stays within 0.7 units

// UI: centre of each element in pixels from the screen centre, y up; sizes in pixels.
inline constexpr eng::Vec2 kUiSize{400, 120};
inline constexpr eng::Vec2 kTitle{0, 870};         // "Loomshine", 900 x 120
inline constexpr eng::Vec2 kHalfImage{0, -250};    // green, filled horizontally to 0.5
inline constexpr eng::Vec2 kGreyButton{-250, -500};
inline constexpr eng::Vec2 kLiveButton{250, -500};

// Screen pixel (top left, y down) of a world point and of a UI point.
constexpr eng::Vec2 worldPixel(eng::Vec2 w) { return {540 + w.x * 192, 960 - w.y * 192}; }
constexpr eng::Vec2 uiPixel(eng::Vec2 u) { return {540 + u.x, 960 - u.y}; }

void registerScene();

}  // namespace app::demo
