// The preference store on disk and the engine trace.
#include <filesystem>
#include <fstream>
#include <limits>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/harness.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

class PrefsTest : public Harness {
 protected:
  void SetUp() override {
    Harness::SetUp();
    dir = fs::temp_directory_path() / ("loom-prefs-" + std::to_string(::getpid()) + "-" +
                                       testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    path = (dir / "prefs.json").string();
  }
  void TearDown() override {
    Harness::TearDown();
    fs::remove_all(dir);
  }
  std::vector<fs::path> filesInDir() {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename());
    return out;
  }
  fs::path dir;
  std::string path;
};

TEST_F(PrefsTest, RoundTripAcrossARestartAndMissingKeysReadZero) {
  prefs().open(path);
  EXPECT_EQ(prefs().getInt("Level"), 0);
  EXPECT_EQ(prefs().getFloat("CameraSize"), 0.0f);
  prefs().setInt("Level", 7);
  prefs().setFloat("CameraSize", 9.2f);
  ASSERT_TRUE(prefs().save());

  PreferenceStore restarted(log(), engine().trace);
  restarted.open(path);
  EXPECT_EQ(restarted.getInt("Level"), 7);
  EXPECT_FLOAT_EQ(restarted.getFloat("CameraSize"), 9.2f);
  EXPECT_EQ(restarted.getInt("Nothing"), 0);
}

// A float that JSON cannot hold must not make the next start throw the whole file away.
TEST_F(PrefsTest, NonFiniteFloatIsLeftOutOfTheFileAndTheRestSurvives) {
  prefs().open(path);
  prefs().setInt("Level", 5);
  prefs().setFloat("CameraSize", std::numeric_limits<float>::quiet_NaN());
  prefs().setFloat("Far", std::numeric_limits<float>::infinity());
  ASSERT_TRUE(prefs().save());

  log().clear();
  PreferenceStore restarted(log(), engine().trace);
  restarted.open(path);
  EXPECT_EQ(restarted.getInt("Level"), 5);
  EXPECT_EQ(restarted.getFloat("CameraSize"), 0.0f);
  EXPECT_FALSE(restarted.has("Far"));
  for (auto& line : log().lines()) EXPECT_NE(line.level, LogLevel::Warning) << line.text;
}

TEST_F(PrefsTest, DamagedFileIsKeptAsideWithAWarningAndDefaultsApply) {
  for (const char* damage : {"{\"Level\": 3", "[1,2,3]", "{\"Level\": \"three\"}", "\x01\x02garbage"}) {
    { std::ofstream(path) << damage; }
    log().clear();
    prefs().open(path);
    EXPECT_EQ(prefs().getInt("Level"), 0) << damage;
    ASSERT_FALSE(log().lines().empty()) << damage;
    EXPECT_EQ(log().lines().back().level, LogLevel::Warning);
    EXPECT_FALSE(fs::exists(path));
    bool keptAside = false;
    for (auto& f : filesInDir()) {
      if (f.string().find("prefs.json.damaged-") != 0) continue;
      std::ifstream in(dir / f);
      std::string text((std::istreambuf_iterator<char>(in)), {});
      keptAside |= text == damage;
    }
    EXPECT_TRUE(keptAside) << damage;
  }
}

TEST_F(PrefsTest, InterruptedSaveLeavesTheOldFileWhole) {
  prefs().open(path);
  prefs().setInt("Level", 1);
  ASSERT_TRUE(prefs().save());
  prefs().setInt("Level", 2);
  struct Crash {};
  prefs().beforeRename = [] { throw Crash{}; };  // the process dies between write and rename
  EXPECT_THROW(prefs().save(), Crash);

  PreferenceStore after(log(), engine().trace);
  after.open(path);
  EXPECT_EQ(after.getInt("Level"), 1);
  EXPECT_TRUE(log().lines().empty() || log().lines().back().level != LogLevel::Warning);
}

TEST_F(PrefsTest, TraceRecordsEngineEventsAsJsonLines) {
  const std::string tracePath = (dir / "trace.jsonl").string();
  ASSERT_TRUE(engine().trace.open(tracePath));
  SceneRegistry::add("TraceScene", [](Engine& e) { e.create("Thing"); });
  load("TraceScene");
  SceneObject& thing = *find("Thing");
  engine().tweens.moveLocal(thing, {1, 0, 0}, 0.05f).ease(Ease::Linear);
  prefs().setInt("Level", 4);
  thing.setActive(false);
  log().info("hello");
  step(6);

  std::ifstream in(tracePath);
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  auto has = [&](const std::string& ev, const nlohmann::json& fields) {
    for (auto& l : lines) {
      if (l["ev"] != ev) continue;
      bool all = l.contains("t") && l.contains("rt") && l.contains("frame");
      for (auto& [k, v] : fields.items()) all = all && l.contains(k) && l[k] == v;
      if (all) return true;
    }
    return false;
  };
  EXPECT_TRUE(has("load", {{"name", "TraceScene"}}));
  EXPECT_TRUE(has("scene", {{"name", "TraceScene"}}));
  EXPECT_TRUE(has("tween", {{"object", "Thing"}, {"kind", "move"}, {"ease", "Linear"}}));
  EXPECT_TRUE(has("pref", {{"key", "Level"}, {"value", 4}}));
  EXPECT_TRUE(has("active", {{"object", "Thing"}, {"value", false}}));
  EXPECT_TRUE(has("log", {{"level", "info"}, {"text", "hello"}}));
}

}  // namespace
