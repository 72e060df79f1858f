// --audio-out: the whole mix as a WAV file at the fixed frame time, as long as the run, with the
// game's sounds in it, and the same bytes on every run of the same game.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "heard_mix.h"
#include "program_runner.h"

namespace {

std::string bytesOf(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Unscaled seconds of the first trace line of `event` whose fields hold `fields`; -1 when none.
double firstTraceTime(const std::filesystem::path& trace, const nlohmann::json& fields) {
  std::ifstream in(trace);
  for (std::string line; std::getline(in, line);) {
    const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    bool all = j.is_object();
    for (const auto& [key, value] : fields.items()) all = all && j.value(key, nlohmann::json()) == value;
    if (all) return j["rt"].get<double>();
  }
  return -1;
}

TEST(MixRecording, TheWholeRunIsWrittenAndTheSameRunGivesTheSameBytes) {
  struct Case {
    const char* dt;
    long frames;
  };
  for (const Case& c : {Case{"0.016666666666666666", 300}, Case{"0.025", 201}}) {
    SCOPED_TRACE(c.dt);
    TestFolder folder;
    std::vector<std::string> recordings;
    for (const char* name : {"first.wav", "second.wav"}) {
      const std::string prefs = (folder / (std::string(name) + ".json")).string();
      const ProgramRun run = runProgram({"--headless", "--scene", "CarpetCleaningScene", "--autoplay", "--dt", c.dt,
                                         "--frames", std::to_string(c.frames), "--prefs", prefs, "--audio-out",
                                         (folder / name).string(), "--trace", (folder / "trace.jsonl").string()});
      ASSERT_EQ(run.exitCode, 0) << run.output;
      recordings.push_back(bytesOf(folder / name));
    }
    EXPECT_TRUE(recordings[0] == recordings[1]) << "two runs of the same game wrote different mixes";

    const HeardMix mix = HeardMix::read(folder / "first.wav");
    ASSERT_EQ(mix.error, "");
    EXPECT_EQ(mix.rate, 44100);
    EXPECT_EQ(mix.channels, 2);
    EXPECT_EQ(mix.bits, 16);
    EXPECT_EQ(static_cast<long>(mix.frames()), std::lround(c.frames * std::stod(c.dt) * 44100)) << "as long as the run";

    // The vacuum's hum from the moment it starts.
    const double hum = firstTraceTime(folder / "trace.jsonl", {{"ev", "sound"}, {"action", "play"}, {"clip", "vacuum"}});
    ASSERT_GT(hum, 0) << "the vacuum never started";
    EXPECT_EQ(mix.peak(0, hum - 0.05), 0) << "nothing sounds before it";
    EXPECT_GT(mix.peak(hum + 0.05, hum + 0.5), 3000) << "the hum is in the mix";
  }
}

}  // namespace
