#include "ads/ads_config.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/file_read.h"
#include "platform/json_strings.h"
#include "platform/log.h"
#include "platform/packages/ad_mediation.h"

namespace loom {

std::string adsConfigPath(const std::string& prefsPath) {
  // An empty preferences path gives an empty result, which readAdsConfig answers with the defaults
  // and no warning.
  if (prefsPath.empty()) return {};
  return (std::filesystem::path(prefsPath).parent_path() / kAdsConfigFileName).string();
}

namespace {

// What a number too large for a double (1e400) becomes before the text is parsed, which would
// otherwise refuse the whole file: a string no entry takes (it begins with a NUL), so that only
// its own entry is refused.
constexpr std::string_view kTooLargeText = R"("\u0000number too large")";
const std::string kTooLarge = std::string(1, '\0') + "number too large";

bool isNumberPart(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// `text` with every number outside strings that overflows a double replaced by the mark.
std::string withTooLargeMarked(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  eng::JsonStringTracker strings;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (strings.outside(c) && (c == '-' || std::isdigit(static_cast<unsigned char>(c)))) {
      std::size_t end = i;
      while (end < text.size() && isNumberPart(text[end])) ++end;
      const std::string number(text.substr(i, end - i));
      out += std::isinf(std::strtod(number.c_str(), nullptr)) ? std::string(kTooLargeText) : number;
      i = end - 1;
      continue;
    }
    out += c;
  }
  return out;
}

void keepDefault(const char* name, const std::string& why, eng::Log& log) {
  log.warning(std::string(kAdsConfigFileName) + ": \"" + name + "\" " + why + "; the default stays");
}

template <class T>
void take(const nlohmann::json& file, const char* name, T& into, eng::Log& log) {
  auto it = file.find(name);
  if (it == file.end()) return;
  if (it->is_string() && it->template get_ref<const std::string&>() == kTooLarge) {
    keepDefault(name, "is a number too large to read", log);
    return;
  }
  try {
    T value = it->get<T>();
    // A negative wait would turn the pacing off.
    if constexpr (std::is_floating_point_v<T>) {
      if (value < 0) {
        keepDefault(name, "is negative", log);
        return;
      }
    }
    if constexpr (std::is_same_v<T, std::string>) {
      if (value.size() > kMaxAdsEntryLength) {
        keepDefault(name, "is longer than " + std::to_string(kMaxAdsEntryLength) + " characters", log);
        return;
      }
    }
    into = std::move(value);
  } catch (const nlohmann::json::exception&) {
    keepDefault(name, "has the wrong type", log);
  }
}

void useBuiltIn(const std::string& why, eng::Log& log) {
  log.warning(std::string(kAdsConfigFileName) + " " + why + "; the built-in ad settings are used");
}

}  // namespace

AdsConfig readAdsConfig(const std::string& path, eng::Log& log) {
  AdsConfig config;
  if (path.empty()) return config;
  std::error_code ec;
  const std::filesystem::file_type type = std::filesystem::status(path, ec).type();
  if (type == std::filesystem::file_type::not_found) return config;
  // A pipe, a device or a folder; a path that cannot be looked at (a link loop, a name too long)
  // has no type here and is reported by the read.
  if (type != std::filesystem::file_type::regular && type != std::filesystem::file_type::none) {
    useBuiltIn(type == std::filesystem::file_type::directory ? "is a directory" : "is not a regular file", log);
    return config;
  }
  std::string text, why;
  switch (eng::readWholeFile(path, kMaxAdsFileBytes, text, why)) {
    case eng::ReadFailure::None: break;
    case eng::ReadFailure::Unreadable: useBuiltIn("is not readable (" + why + ")", log); return config;
    case eng::ReadFailure::TooLarge: useBuiltIn("is larger than " + std::to_string(kMaxAdsFileBytes >> 20) + " MB", log); return config;
  }
  const nlohmann::json file = nlohmann::json::parse(withTooLargeMarked(text), nullptr, false);
  if (file.is_discarded() || !file.is_object()) {
    useBuiltIn("is not a JSON object", log);
    return config;
  }
  // The key is not held to the entry cap: one of another length is refused just below.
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
