// How a run ends when no limit is given: a stop signal from outside, and the level bot back at
// its grid. Each ends as a quit does: the frame finishes, the preferences are saved, the outputs
// are written and the exit code is 0.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/demo_scene.h"
#include "core/scene_names.h"
#include "program_runner.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::vector<json> linesOf(const fs::path& trace) {
  std::vector<json> lines;
  std::ifstream in(trace);
  for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line, nullptr, false));
  return lines;
}

struct StopCase {
  int signal;
  bool window;  // on SDL's dummy video driver, whose own signal handling must not take over
};

// Every signal whose default would end the program without a fault of its own.
constexpr StopCase kStopCases[] = {{SIGTERM, false}, {SIGINT, false},    {SIGHUP, false},  {SIGQUIT, false},
                                   {SIGUSR1, false}, {SIGUSR2, false},   {SIGALRM, false}, {SIGVTALRM, false},
                                   {SIGXCPU, false}, {SIGXFSZ, false},   {SIGIO, false},   {SIGPWR, false},
                                   {SIGTERM, true},  {SIGHUP, true}};

TEST(RunEnd, AStopSignalFinishesTheFrameSavesWritesTheOutputsAndExitsZero) {
  for (const StopCase& c : kStopCases) {
    SCOPED_TRACE(std::string(strsignal(c.signal)) + (c.window ? " in a window" : " headless"));
    const TestFolder folder;
    const fs::path prefs = folder / "prefs.json", trace = folder / "trace.jsonl",
                   state = folder / "state.json", script = folder / "click.jsonl",
                   shot = folder / "last.png";
    const eng::Vec2 button{app::demo::kLiveButton.x / 192.0f, app::demo::kLiveButton.y / 192.0f};
    std::ofstream(script) << "{\"t\":0.1,\"type\":\"click\",\"world\":[" << button.x << "," << button.y << "]}\n";
    std::vector<std::string> args{"--scene",        app::demo::kSceneName, "--frames",     "100000000",
                                  "--prefs",        prefs.string(),        "--input",      script.string(),
                                  "--trace",        trace.string(),        "--dump-state", state.string(),
                                  "--screenshot",   shot.string()};
    if (c.window) {
      setenv("SDL_VIDEODRIVER", "dummy", 1);  // the program inherits it
      args.insert(args.end(), {"--dt", "0.0166667"});
    } else {
      args.push_back("--headless");
    }
    const pid_t pid = startProgram(args, folder / "output.txt");
    unsetenv("SDL_VIDEODRIVER");
    // The click's key written is the moment to stop at; the bound is far above what it takes.
    bool clicked = false;
    for (int polls = 0; polls < 60000 && !clicked; ++polls) {
      std::ifstream in(trace);
      std::stringstream text;
      text << in.rdbuf();
      clicked = text.str().find(app::demo::kClicksKey) != std::string::npos;
      if (!clicked) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, c.signal);
    const int status = finishProgram(pid);
    ASSERT_TRUE(clicked) << "the scripted click never showed in the trace";
    ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(readJson(prefs)[app::demo::kClicksKey], 1);
    const json dump = readJson(state);
    ASSERT_TRUE(dump.is_object()) << "no state dump";
    EXPECT_EQ(dump["prefs"][app::demo::kClicksKey], 1);
    EXPECT_LT(dump["frames"].get<long>(), 100000000);
    EXPECT_TRUE(fs::exists(shot)) << "the last frame was drawn for the screenshot";
    const std::vector<json> lines = linesOf(trace);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["ev"], "save") << "the final save is the trace's last line, whole";
    EXPECT_EQ(lines.back()["ok"], true);
  }
}

// Logging on after the reader of stdout and stderr has gone (a closed pipe) must not end the run:
// the click is saved, the outputs are written and the exit code is 0.
TEST(RunEnd, ALogPipeWhoseReaderHasGoneLosesNothing) {
  const TestFolder folder;
  const fs::path prefs = folder / "prefs.json", trace = folder / "trace.jsonl", state = folder / "state.json",
                 script = folder / "script.jsonl";
  const eng::Vec2 button{app::demo::kLiveButton.x / 192.0f, app::demo::kLiveButton.y / 192.0f};
  // The point out of range is dropped with a warning: a log line after the click.
  std::ofstream(script) << "{\"t\":0.1,\"type\":\"click\",\"world\":[" << button.x << "," << button.y << "]}\n"
                        << "{\"t\":0.2,\"type\":\"down\",\"world\":[3e38,1]}\n";
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  close(pipeEnds[0]);
  const pid_t pid = startProgram({"--headless", "--scene", app::demo::kSceneName, "--frames", "30", "--prefs",
                                  prefs.string(), "--input", script.string(), "--trace", trace.string(),
                                  "--dump-state", state.string()},
                                 pipeEnds[1]);
  close(pipeEnds[1]);
  const int status = finishProgram(pid);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(readJson(prefs)[app::demo::kClicksKey], 1);
  EXPECT_EQ(readJson(state)["prefs"][app::demo::kClicksKey], 1);
  const std::vector<json> lines = linesOf(trace);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back()["ev"], "save");
}

TEST(RunEnd, TheLevelBotQuitsOnceTheLevelIsBackAtItsGrid) {
  const TestFolder folder;
  const fs::path prefs = folder / "prefs.json", state = folder / "state.json";
  const ProgramRun run = runProgram({"--headless", "--scene", loom::scenes::levelScene(1), "--autoplay", "--prefs",
                                     prefs.string(), "--dump-state", state.string()});
  ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 2000);
  const json dump = readJson(state);
  ASSERT_TRUE(dump.is_object());
  EXPECT_EQ(dump["scene"], "SelectionMode2");
  EXPECT_EQ(readJson(prefs)["Level1"], 1);
}

}  // namespace
