/*
 * Passes the game's requests to the backend and logs how they went. A picture takes two steps:
 * sharePicture encodes it to PNG bytes, then hands them to shareFile, which picks the destination
 * and logs the outcome.
 */
#include "platform/device.h"

#include "platform/backend/backend.h"
#include "platform/log.h"
#include "platform/share/pictures_folder.h"

namespace eng {

void Device::vibrate() {
  ++vibrations_;
  backend_.vibrate(400);
}

// Repeated calls are harmless: the backend is told to leave on the first one only, and the flag
// then stays set.
void Device::quit() {
  if (!quitRequested_) backend_.leave();
  quitRequested_ = true;
}

void Device::openAddress(const std::string& address) {
  log_.info("Opening address " + address);
  if (!backend_.openAddress(address)) log_.warning("Nothing on this device can open " + address);
}

// The first destination that applies wins: the page, then a folder set in shareFolder, then the
// user's pictures folder. With none of them the outcome is a failure with its reason.
ShareOutcome Device::shareFile(const SharedFile& file) {
  ShareOutcome outcome;
  if (kInBrowser) {
    outcome = offerToPage(file);
  } else if (!shareFolder.empty()) {
    outcome = saveToFolder(shareFolder, file);
  } else if (const std::optional<std::string> pictures = picturesFolder()) {
    outcome = saveToFolder(*pictures + "/Loomshine", file);
  } else {
    outcome = {false, "Could not save " + file.name + ": there is no home folder to save it in"};
  }
  if (outcome.ok)
    log_.info(outcome.message);
  else
    log_.warning(outcome.message);
  return outcome;
}

ShareOutcome Device::sharePicture(const std::string& name, const RgbaImage& picture) {
  SharedFile file{name, ".png", "image/png", {}};
  if (std::string reason; !backend_.encodePng(picture, file.bytes, reason)) {
    log_.warning("Could not make " + name + ": " + reason);
    return {false, "Could not make the picture: " + reason};
  }
  return shareFile(file);
}

}  // namespace eng
