/*
 * Sets the main camera's orthographic size at start, from the stored preference if it is not 0 and
 * by measuring otherwise. Measuring puts two scene objects at the screen's left and right edges
 * and takes their distance as the visible width, so placeMarkers() has to run after a change of
 * size before the width is read again. Without the camera or either marker nothing is read or
 * changed.
 */
#include "canvas/CameraPropertiesCheck.h"

#include "core/game_session.h"
#include "core/stored_keys.h"

namespace loom {

namespace {
constexpr float kMarkerDepth = 10;
}

void CameraPropertiesCheck::onStart() {
  eng::Camera* camera = mainCam.get();
  if (!camera || !leftSide || !rightSide) return;
  const float stored = engine().prefs.getFloat(keys::CameraSize);
  if (stored != 0) {
    game(engine()).cameraSize = stored;
    camera->orthographicSize = stored;
    return;
  }
  fit(*camera);
  // The session takes the fitted size before the camera gets the recorded one, so on this run the
  // two differ unless the fit ends at 9.2.
  game(engine()).cameraSize = camera->orthographicSize;
  engine().prefs.setFloat(keys::CameraSize, kRecordedSize);
  engine().log.info("Setting Player Pref");
  camera->orthographicSize = kRecordedSize;
}

float CameraPropertiesCheck::placeMarkers(eng::Camera& camera) {
  leftSide->setPosition(camera.screenToWorld({0, 0, kMarkerDepth}));
  rightSide->setPosition(camera.screenToWorld({screenWidth, 0, kMarkerDepth}));
  return measuredWidth();
}

float CameraPropertiesCheck::measuredWidth() const { return (rightSide->position() - leftSide->position()).length(); }

// Steps the size by 0.01 towards the target width and ends one step back from the first size
// at which the width crossed it; the markers keep the placement before that last step.
void CameraPropertiesCheck::fit(eng::Camera& camera) {
  const float sceneSize = camera.orthographicSize;
  const float start = placeMarkers(camera);
  if (start == kTargetWidth) return;
  const bool grow = start < kTargetWidth;
  for (int steps = 0;; ++steps) {
    const float width = measuredWidth();
    if (grow ? width >= kTargetWidth : width <= kTargetWidth) {
      camera.orthographicSize += grow ? -kStep : kStep;
      return;
    }
    // 10000 steps of 0.01 let the size move by about 100 units before the fit gives up.
    if (steps == kMaxSteps) {
      engine().log.warning("Camera fitting: the screen width did not reach 10.24 units in " +
                           std::to_string(kMaxSteps) + " steps; the camera keeps its scene size");
      camera.orthographicSize = sceneSize;
      return;
    }
    camera.orthographicSize += grow ? kStep : -kStep;
    placeMarkers(camera);
  }
}

}  // namespace loom
