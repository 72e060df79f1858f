// What a player hears of a level, measured on the --audio-out recording of the bot playing it:
// the sound setting silences every game sound, the tools' working loops included.
#include <gtest/gtest.h>

#include <fstream>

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

}  // namespace
