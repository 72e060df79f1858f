#pragma once
// Device services: vibration, screen sleep, internet reachability, opening an address, sharing
// a file, the application identifier and quitting.
#include <string>

#include "platform/share/file_share.h"

namespace eng {

class Backend;
class Log;
struct RgbaImage;

// The game runs as a web page (the browser build) rather than as an installed program.
inline constexpr bool kInBrowser = LOOM_IN_BROWSER != 0;

enum class Reachability { NotReachable, CarrierData, LocalNetwork };

class Device {
 public:
  Device(Backend& backend, Log& log) : backend_(backend), log_(log) {}
  void vibrate();
  int vibrations() const { return vibrations_; }
  // Seconds before the screen dims; a negative value means never.
  int screenSleepTimeout = -2;
  Reachability reachability = Reachability::LocalNetwork;
  bool internetReachable() const { return reachability != Reachability::NotReachable; }
  // Asks the device to open the address; a device that cannot is reported with a warning.
  void openAddress(const std::string& address);
  std::string applicationIdentifier = LOOM_APP_ID;
  // Where shared files go on a desktop; empty: "Loomshine" in the user's pictures folder.
  std::string shareFolder;
  // Hands the file to the page in a browser, else saves it in `shareFolder` as a new file; the
  // outcome, which says where it went or why it did not, is also a log line.
  ShareOutcome shareFile(const SharedFile& file);
  // The picture as a PNG file, shared so.
  ShareOutcome sharePicture(const std::string& name, const RgbaImage& picture);
  // Ends the game at the end of this frame, as the player asked.
  void quit();
  bool quitRequested() const { return quitRequested_; }

 private:
  Backend& backend_;
  Log& log_;
  int vibrations_ = 0;
  bool quitRequested_ = false;
};

}  // namespace eng
