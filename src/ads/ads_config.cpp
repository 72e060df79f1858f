#include "ads/ads_config.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/packages/ad_mediation.h"

namespace loom {

std::string adsConfigPath(const std::string& prefsPath) {
  if (prefsPath.empty()) return {};
  return (std::filesystem::path(prefsPath).parent_path() / kAdsConfigFileName).string();
}

namespace {

template <class T>
void take(const nlohmann::json& file, const char* name, T& into, eng::Log& log) {
  auto it = file.find(name);
  if (it == file.end()) return;
  try {
    into = it->get<T>();
  } catch (const nlohmann::json::exception&) {
    log.warning(std::string(kAdsConfigFileName) + ": \"" + name + "\" has the wrong type; the default stays");
  }
}

}  // namespace

AdsConfig readAdsConfig(const std::string& path, eng::Log& log) {
  AdsConfig config;
  if (path.empty() || !std::filesystem::exists(path)) return config;
  std::ifstream in(path);
  const nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
  if (file.is_discarded() || !file.is_object()) {
    log.warning(std::string(kAdsConfigFileName) + " is not a JSON object; the built-in ad settings are used");
    return config;
  }
  take(file, "sdkKey", config.sdkKey, log);
  take(file, "bannerUnitId", config.bannerUnitId, log);
  take(file, "interstitialUnitId", config.intersitialUnitId, log);
  take(file, "rewardedUnitId", config.rewardedUnitId, log);
  take(file, "packageName", config.PackageName, log);
  take(file, "testMode", config.TestMode, log);
  take(file, "bannerUsed", config.bannerUsed, log);
  take(file, "interstitialUsed", config.intersitialUsed, log);
  take(file, "rewardedUsed", config.rewardedAdUsed, log);
  take(file, "interstitialMinIntervalSeconds", config.pacing.interstitialMinIntervalSeconds, log);
  take(file, "interstitialFirstAfterSeconds", config.pacing.interstitialFirstAfterSeconds, log);
  if (!eng::isWellFormedSdkKey(config.sdkKey)) {
    log.error(std::string(kAdsConfigFileName) + ": \"sdkKey\" is not 86 letters, digits or '_'; adverts stay off");
    config.sdkKey.clear();
  }
  return config;
}

}  // namespace loom
