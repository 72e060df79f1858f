/*
 * Starts a rotation when the requested angle differs from the last one; the first request
 * qualifies too, since an empty optional equals no number.
 */
#include "tools/SprayGunTilt.h"

namespace loom {

void SprayGunTilt::turnTo(float degrees) {
  if (turningTo_ == degrees) return;
  turningTo_ = degrees;
  engine().tweens.rotate(object(), {0, 0, degrees}, kSeconds);
}

}  // namespace loom
