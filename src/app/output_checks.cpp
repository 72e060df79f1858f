#include "app/output_checks.h"

#include <filesystem>
#include <utility>
#include <vector>

#include "ads/ads_config.h"

namespace app {

namespace fs = std::filesystem;

namespace {

// The same file by its path after links, or (both existing) the same file under another name.
bool sameFile(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  if (fs::equivalent(a, b, ec) && !ec) return true;
  const fs::path ca = fs::weakly_canonical(a, ec);
  if (ec) return false;
  const fs::path cb = fs::weakly_canonical(b, ec);
  return !ec && ca == cb;
}

}  // namespace

std::optional<std::string> outputOverOwnFile(const Options& o) {
  std::vector<std::pair<std::string, std::string>> outputs{
      {"--trace", o.tracePath}, {"--dump-state", o.dumpStatePath}, {"--screenshot", o.screenshotPath},
      {"--audio-out", o.audioOutPath}};
  for (const TimedScreenshot& shot : o.screenshotsAt) outputs.emplace_back("--screenshot-at", shot.path);
  // The ads settings lie beside the file the saves go to: the target of a linked preference path.
  std::error_code ec;
  const fs::path savedTo = fs::weakly_canonical(o.prefsPath, ec);
  const std::pair<fs::path, const char*> own[] = {{o.prefsPath, "preference"},
                                                  {loom::adsConfigPath(ec ? o.prefsPath : savedTo.string()), "ads settings"}};
  for (const auto& [option, path] : outputs) {
    if (path.empty()) continue;
    for (const auto& [file, what] : own)
      if (sameFile(path, file)) return option + ": " + path + " is the " + what + " file";
  }
  return std::nullopt;
}

}  // namespace app
