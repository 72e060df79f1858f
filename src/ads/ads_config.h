#pragma once
// The build settings of the advertising wrapper: the SDK key, the ad-unit identifiers, the
// package name, test mode, which formats are used, and the interstitial pacing that the ad
// service applies on its side. They are read from "ads.json" beside the
// preference file; a missing file, or a missing entry, keeps the built-in default.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/device.h"
#include "platform/packages/ad_mediation.h"

namespace eng {
class Log;
}

namespace loom {

struct AdsConfig {
  // A development key of the issued form; a release build puts its own key in the file.
  std::string sdkKey = "LOOMSHINE_HOUSE_ADS_DEVELOPMENT_KEY_00000000000000000000000000000000000000000000000000";
  std::string bannerUnitId = "YOUR_AD_UNIT_ID";
  std::string intersitialUnitId = "YOUR_AD_UNIT_ID";
  std::string rewardedUnitId = "YOUR_AD_UNIT_ID";
  // A web page has no store package of its own to configure: there it is the game's own.
  std::string PackageName = eng::kInBrowser ? LOOM_APP_ID : "";
  bool TestMode = false;
  bool bannerUsed = true;
  bool intersitialUsed = true;
  bool rewardedAdUsed = true;
  eng::AdPacing pacing;
};

inline constexpr const char* kAdsConfigFileName = "ads.json";
// A larger file, or a longer unit id or package name, is refused: the values are copied into
// every advert trace line.
inline constexpr std::uintmax_t kMaxAdsFileBytes = 1u << 20;
inline constexpr std::size_t kMaxAdsEntryLength = 256;

// The settings file for a preference file at `prefsPath` (empty when there is none).
std::string adsConfigPath(const std::string& prefsPath);

// Reads the file at `path`. A file that is not a readable regular file of JSON (a folder, a
// pipe, a file without read permission, one too large), or an entry of the wrong type or too
// long, is one warning naming the cause and leaves the defaults; a key of the wrong form is an error and leaves the key empty, so that
// adverts stay off. The key itself is never written to the log.
AdsConfig readAdsConfig(const std::string& path, eng::Log& log);

}  // namespace loom
