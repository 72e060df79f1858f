#pragma once
// Fits the camera once per device: the first run steps the orthographic size until the screen
// is 10.24 world units wide, keeps that size in the run's `cameraSize`, records 9.2 under
// "CameraSize" and applies it; later runs apply the recorded size.
#include "platform/engine.h"

namespace loom {

class CameraPropertiesCheck : public eng::Component {
 public:
  static constexpr float kTargetWidth = 10.24f;
  static constexpr float kRecordedSize = 9.2f;
  static constexpr float kStep = 0.01f;
  // A screen whose width never reaches the target (no width, or a camera whose size does not
  // change it) stops the fitting after this many steps instead of hanging the start.
  static constexpr int kMaxSteps = 10000;

  eng::Ref<eng::Camera> mainCam;
  eng::Ref<eng::SceneObject> leftSide;
  eng::Ref<eng::SceneObject> rightSide;
  // Width of the screen in pixels, as the device reports it.
  float screenWidth = static_cast<float>(eng::kScreenWidth);

  void onStart() override;

 private:
  float placeMarkers(eng::Camera& camera);
  float measuredWidth() const;
  void fit(eng::Camera& camera);
};

}  // namespace loom
