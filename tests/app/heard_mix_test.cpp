// What a player hears of a level, measured on the --audio-out recording of the bot playing it:
// the sound setting silences every game sound, the tools' working loops included; with sound on,
// level 1 through its completion has no full-scale sample, no gap of digital silence while a
// sound plays, and cheers and jingles that stand only a little over the tool loops.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>

#include "heard_mix.h"
#include "program_runner.h"

namespace {

// The unscaled times of the trace lines of sounds that `action` a clip, by clip name.
std::map<std::string, std::vector<double>> soundTimes(const std::filesystem::path& trace, const std::string& action) {
  std::map<std::string, std::vector<double>> times;
  std::ifstream in(trace);
  for (std::string line; std::getline(in, line);) {
    const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_object() && j.value("ev", "") == "sound" && j.value("action", "") == action)
      times[j.value("clip", "")].push_back(j["rt"].get<double>());
  }
  return times;
}

// Level 1 played by the bot for `frames` frames with the given stored settings (1 on, 0 off).
HeardMix playLevelOne(const TestFolder& folder, int volume, long frames) {
  std::ofstream(folder / "prefs.json") << R"({"IsFirstTime": 1, "Music": 1, "Vibration": 1, "Volume": )" << volume
                                       << "}\n";
  const ProgramRun run = runProgram({"--headless", "--scene", "CarpetCleaningScene", "--autoplay", "--frames",
                                     std::to_string(frames), "--prefs", (folder / "prefs.json").string(), "--audio-out",
                                     (folder / "mix.wav").string(), "--trace", (folder / "trace.jsonl").string()});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  return HeardMix::read(folder / "mix.wav");
}

TEST(HeardMix, SoundOffIsDigitalSilenceWhileTheToolsAreDragged) {
  TestFolder folder;
  const HeardMix mix = playLevelOne(folder, 0, 720);  // the vacuum's and the brush's stages
  ASSERT_EQ(mix.error, "");
  const auto played = soundTimes(folder / "trace.jsonl", "play");
  for (const char* clip : {"vacuum", "brush"}) EXPECT_TRUE(played.contains(clip)) << clip << " never played";
  EXPECT_FALSE(soundTimes(folder / "trace.jsonl", "oneshot").empty()) << "no stage ended with its cheer";
  EXPECT_EQ(mix.peak(0, 60), 0) << "something sounded with the sound setting off";
}

TEST(HeardMix, LevelOneThroughItsCompletionHasNoClippingNoGapAndModestCheers) {
  TestFolder folder;
  const HeardMix mix = playLevelOne(folder, 1, 1920);  // the completion comes at about 30 s
  ASSERT_EQ(mix.error, "");
  const auto played = soundTimes(folder / "trace.jsonl", "play"), stopped = soundTimes(folder / "trace.jsonl", "stop");
  const auto oneShots = soundTimes(folder / "trace.jsonl", "oneshot");
  ASSERT_TRUE(oneShots.contains("level-complete")) << "the level was not completed in the recording";

  EXPECT_LE(mix.peak(0, 60), static_cast<int>(std::lround(0.891 * 32767))) << "a sample above -1 dBFS";

  // Each tool loop from its start to its stop (one frame and a fade away from either end), and the
  // first 0.2 s of every one-shot.
  constexpr double kMargin = 0.03, kLongestGap = 0.005;
  int loopPeak = 0, celebrationPeak = 0;
  for (const auto& [clip, starts] : played) {
    if (clip == "menu-music") continue;
    const std::vector<double>& stops = stopped.contains(clip) ? stopped.at(clip) : std::vector<double>{};
    for (std::size_t i = 0; i < starts.size(); ++i) {
      const double from = starts[i] + kMargin, to = (i < stops.size() ? stops[i] : 60) - kMargin;
      EXPECT_LT(mix.longestSilence(from, to), kLongestGap) << clip << " between " << from << " s and " << to << " s";
      loopPeak = std::max(loopPeak, mix.peak(from, to));
    }
  }
  // A cheer or the jingle is measured over its first second, up to the first click or music after
  // it: the bot presses NEXT a few frames after the completion, and the grid's music follows.
  std::vector<double> others = oneShots.contains("click") ? oneShots.at("click") : std::vector<double>{};
  if (played.contains("menu-music")) others.insert(others.end(), played.at("menu-music").begin(), played.at("menu-music").end());
  for (const auto& [clip, times] : oneShots) {
    for (const double t : times) {
      EXPECT_LT(mix.longestSilence(t, t + 0.2), kLongestGap) << clip << " at " << t << " s";
      if (clip == "click") continue;
      double end = t + 1;
      for (const double o : others)
        if (o > t) end = std::min(end, o - kMargin);
      celebrationPeak = std::max(celebrationPeak, mix.peak(t - 0.02, end));
    }
  }
  ASSERT_GT(loopPeak, 0);
  const double over = 20 * std::log10(static_cast<double>(celebrationPeak) / loopPeak);
  EXPECT_LT(over, 4) << "cheers and the jingle peak " << over << " dB over the loudest tool loop";
}

}  // namespace
