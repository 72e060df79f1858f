#pragma once
// Device services: vibration, screen sleep, internet reachability, opening an address,
// the application identifier and quitting.
#include <string>

namespace eng {

class Backend;
class Log;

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
  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

 private:
  Backend& backend_;
  Log& log_;
  int vibrations_ = 0;
  bool quitRequested_ = false;
};

}  // namespace eng
