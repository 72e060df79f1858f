// The game killed at random moments: the preference file is always whole, keeps every key that
// was written more than a second (of game time) before the kill, and the next start leaves no
// temporary file behind.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/demo_scene.h"
#include "core/scene_names.h"
#include "platform/prefs.h"
#include "program_runner.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr int kFillerKeys = 20000;  // makes each save write about half a megabyte

std::string readText(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<json> traceLines(const fs::path& path) {
  std::vector<json> lines;
  std::istringstream in(readText(path));
  for (std::string line; std::getline(in, line);) {
    json j = json::parse(line, nullptr, false);
    if (!j.is_discarded()) lines.push_back(std::move(j));  // the last line may be cut by the kill
  }
  return lines;
}

bool isTemporary(const fs::path& file) { return file.filename().string().find(".tmp") != std::string::npos; }

int temporariesIn(const fs::path& folder) {
  int count = 0;
  for (const auto& entry : fs::directory_iterator(folder)) count += isTemporary(entry.path());
  return count;
}

// Every key the trace shows written a second or more before its last line is stored with the
// value written then or with one written after it. Returns the keys it checked.
std::set<std::string> expectNothingOlderThanASecondLost(const fs::path& tracePath, const json& stored) {
  std::set<std::string> checked;
  const std::vector<json> lines = traceLines(tracePath);
  if (lines.empty()) return checked;
  const double cutoff = lines.back()["rt"].get<double>() - eng::PreferenceStore::kSaveInterval - 1e-6;
  std::map<std::string, std::vector<std::pair<double, json>>> writes;
  for (const json& l : lines)
    if (l["ev"] == "pref") writes[l["key"]].emplace_back(l["rt"].get<double>(), l["value"]);
  for (const auto& [key, history] : writes) {
    std::size_t owed = history.size();
    for (std::size_t i = 0; i < history.size(); ++i)
      if (history[i].first <= cutoff) owed = i;
    if (owed == history.size()) continue;  // every write of this key is younger than a second
    checked.insert(key);
    EXPECT_TRUE(stored.contains(key)) << key << " written at " << history[owed].first << ", lost";
    if (!stored.contains(key)) continue;
    bool found = false;
    for (std::size_t i = owed; i < history.size(); ++i) found = found || history[i].second == stored[key];
    EXPECT_TRUE(found) << key << " = " << stored[key] << ", older than the value written at " << history[owed].first;
  }
  return checked;
}

struct KillRun {
  fs::path folder;
  std::vector<std::string> args;
  bool leftTemporary = false;
  std::set<std::string> checkedKeys;
};

// The moment a kill waits for: `holds` is polled while the game runs.
struct Moment {
  std::string what;
  std::function<bool()> holds;
};

// Game seconds a run may play before the moment it waits for: far beyond every moment waited for
// (a save at about 1 s, a level's keys stored at about 33 s), however slowly the machine runs the
// game. A run that ends there without the moment fails, naming it.
constexpr const char* kGameSecondsBound = "3000";

// Starts the game, waits for `ready` (as the game plays, never against the clock), waits a random
// further moment, kills it and checks the file; then starts the game once more and checks that it
// cleared the temporaries.
void killAndCheck(KillRun& run, std::chrono::microseconds delay, const Moment& ready, const json& seeded) {
  const fs::path prefs = run.folder / "prefs.json", trace = run.folder / "trace.jsonl";
  std::vector<std::string> args = run.args;
  args.insert(args.end(), {"--headless", "--seconds", kGameSecondsBound, "--prefs", prefs.string(), "--trace", trace.string()});
  const pid_t pid = startProgram(args, run.folder / "output.txt");
  int status = 0;
  bool ended = false;
  while (!ready.holds() && !ended) {
    ended = waitpid(pid, &status, WNOHANG) == pid;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (ended && !ready.holds()) {
    FAIL() << "the game ended (status " << status << ", its bound " << kGameSecondsBound << " game seconds) without "
           << ready.what << ": " << readText(run.folder / "output.txt").substr(0, 2000);
  }
  ASSERT_FALSE(ended) << "the game ended before the kill: " << readText(run.folder / "output.txt").substr(0, 2000);
  std::this_thread::sleep_for(delay);
  kill(pid, SIGKILL);
  status = finishProgram(pid);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended before the kill: " << readText(run.folder / "output.txt");

  run.leftTemporary = temporariesIn(run.folder) > 0;
  const json stored = json::parse(readText(prefs), nullptr, false);
  ASSERT_TRUE(stored.is_object()) << "torn preference file";
  for (const auto& [key, value] : seeded.items()) ASSERT_EQ(stored[key], value) << key;
  run.checkedKeys = expectNothingOlderThanASecondLost(trace, stored);

  const ProgramRun next = runProgram({"--headless", "--frames", "1", "--scene", app::demo::kSceneName, "--prefs",
                                      prefs.string()});
  ASSERT_EQ(next.exitCode, 0) << next.output;
  EXPECT_EQ(next.output.find("damaged"), std::string::npos) << next.output;
  EXPECT_EQ(temporariesIn(run.folder), 0);
}

json seedPrefs(const fs::path& folder) {
  json seeded = json::object();
  for (int i = 0; i < kFillerKeys; ++i) seeded["Filler." + std::to_string(i)] = i;
  std::ofstream(folder / "prefs.json") << seeded.dump();
  return seeded;
}

// Reads a trace the running game is writing, a whole line at a time, keeping its place between
// calls: polled every millisecond, it reads each line once instead of the whole file each time.
class TraceTail {
 public:
  explicit TraceTail(fs::path path) : path_(std::move(path)) {}

  // Calls `each` with every whole line written since the last call; a line still being written
  // waits for the next call.
  template <class Each>
  void readNew(Each each) {
    std::ifstream in(path_);
    in.seekg(offset_);
    for (std::string line; std::getline(in, line) && !in.eof();) {
      offset_ += static_cast<std::streamoff>(line.size()) + 1;
      each(line);
    }
  }

 private:
  fs::path path_;
  std::streamoff offset_ = 0;
};

// True once a line of the trace contains `what`.
std::function<bool()> traceShows(const fs::path& trace, const std::string& what) {
  return [tail = TraceTail(trace), what, seen = false]() mutable {
    tail.readNew([&](const std::string& line) { seen = seen || line.find(what) != std::string::npos; });
    return seen;
  };
}

// Runs `kills` kills, four at a time, each in its own folder.
template <class Setup>
std::vector<KillRun> killMany(int kills, std::chrono::microseconds longestDelay, Setup setup) {
  std::vector<KillRun> runs(kills);
  std::mt19937 rng(20261223);
  std::vector<std::chrono::microseconds> delays;
  for (int i = 0; i < kills; ++i)
    delays.emplace_back(std::uniform_int_distribution<long>(0, longestDelay.count())(rng));
  const TestFolder base;
  for (int first = 0; first < kills; first += 4) {
    std::vector<std::thread> batch;
    for (int i = first; i < std::min(kills, first + 4); ++i) {
      batch.emplace_back([&, i] {
        runs[i].folder = base / std::to_string(i);
        fs::create_directories(runs[i].folder);
        const auto [ready, seeded] = setup(runs[i]);
        killAndCheck(runs[i], delays[i], ready, seeded);
      });
    }
    for (std::thread& t : batch) t.join();
  }
  return runs;
}

std::string clickScript() {
  std::string script;
  const eng::Vec2 button{app::demo::kLiveButton.x / 192.0f, app::demo::kLiveButton.y / 192.0f};
  for (int i = 0; i < 4000; ++i) {
    script += "{\"t\":" + std::to_string(0.1 + i * 0.05) + ",\"type\":\"click\",\"world\":[" +
              std::to_string(button.x) + "," + std::to_string(button.y) + "]}\n";
  }
  return script;
}

// A button clicked every few frames keeps a key changing, so the game saves once a (game) second,
// many times a real second: most kills land while a save is being written.
TEST(Kills, DuringSavesLeaveWholeFilesLoseNothingOlderThanASecondAndLeaveNoTemporary) {
  const std::string script = clickScript();
  const auto runs = killMany(100, std::chrono::milliseconds(150), [&](KillRun& run) {
    std::ofstream(run.folder / "clicks.jsonl") << script;
    run.args = {"--scene", app::demo::kSceneName, "--input", (run.folder / "clicks.jsonl").string()};
    const fs::path trace = run.folder / "trace.jsonl";
    const json seeded = seedPrefs(run.folder);
    return std::pair{Moment{"a save in the trace", traceShows(trace, "\"save\"")}, seeded};
  });
  int duringSaves = 0;
  for (const KillRun& r : runs) duringSaves += r.leftTemporary;
  std::printf("%d of %zu kills landed during a save (left a temporary file)\n", duringSaves, runs.size());
  ::testing::Test::RecordProperty("KillsDuringSaves", duringSaves);
}

// True once the trace shows `key` written and a frame a save interval or more after it.
std::function<bool()> secondPassedSinceWrite(const fs::path& trace, const std::string& key) {
  return [tail = TraceTail(trace), key, written = std::optional<double>(), passed = false]() mutable {
    tail.readNew([&](const std::string& text) {
      const json l = json::parse(text, nullptr, false);
      if (l.is_discarded()) return;
      if (!written && l["ev"] == "pref" && l["key"] == key) written = l["rt"].get<double>();
      passed = passed || (written && l["rt"].get<double>() >= *written + eng::PreferenceStore::kSaveInterval + 0.05);
    });
    return passed;
  };
}

TEST(Kills, AfterALevelsKeysAreWrittenFindThemStored) {
  const auto runs = killMany(20, std::chrono::milliseconds(100), [](KillRun& run) {
    run.args = {"--scene", loom::scenes::levelScene(1), "--autoplay"};
    const fs::path trace = run.folder / "trace.jsonl";
    const json seeded = seedPrefs(run.folder);
    return std::pair{Moment{"a frame a second after \"Level1\" was written", secondPassedSinceWrite(trace, "Level1")}, seeded};
  });
  for (const KillRun& r : runs) EXPECT_EQ(r.checkedKeys.count("Level1"), 1u) << r.folder;
}

}  // namespace
