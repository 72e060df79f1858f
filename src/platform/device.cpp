#include "platform/device.h"

#include "platform/backend/backend.h"
#include "platform/log.h"

namespace eng {

void Device::vibrate() {
  ++vibrations_;
  backend_.vibrate(400);
}

void Device::openAddress(const std::string& address) {
  log_.info("Opening address " + address);
  backend_.openAddress(address);
}

}  // namespace eng
