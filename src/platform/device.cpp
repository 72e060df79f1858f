/*
 * Passes vibration, quitting and address opening on to the backend; repeated quit requests tell it
 * of leaving only once.
 */
#include "platform/device.h"

#include "platform/backend/backend.h"
#include "platform/log.h"

namespace eng {

void Device::vibrate() {
  ++vibrations_;
  backend_.vibrate(400);
}

void Device::quit() {
  if (!quitRequested_) backend_.leave();
  quitRequested_ = true;
}

void Device::openAddress(const std::string& address) {
  log_.info("Opening address " + address);
  if (!backend_.openAddress(address)) log_.warning("Nothing on this device can open " + address);
}

}  // namespace eng
