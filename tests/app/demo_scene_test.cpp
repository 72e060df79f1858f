// The demo scene run headless through the program: pixels at known places, scripted clicks,
// timed screenshots, the state dump, the trace and the preference file.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "app/demo_scene.h"
#include "platform/backend/backend.h"
#include "platform/backend/sdl/png.h"
#include "program_runner.h"

namespace {

using app::demo::uiPixel;
using app::demo::worldPixel;
using eng::Color32;
using eng::Vec2;

class DemoScene : public ::testing::Test {
 protected:
  TestFolder folder;

  std::string file(const std::string& name) const { return (folder / name).string(); }
  ProgramRun run(std::vector<std::string> args, const std::vector<std::string>& environment = {}) const {
    std::vector<std::string> all{"--scene", "DemoScene"};
    if (std::find(args.begin(), args.end(), "--prefs") == args.end()) {
      all.insert(all.end(), {"--prefs", file("prefs.json")});
    }
    all.insert(all.end(), args.begin(), args.end());
    return runProgram(all, environment);
  }
  // Bytes of the screenshot `name` that differ by more than `tolerance` from a headless frame
  // taken after as many frames; every byte when either picture is missing or of another size.
  std::size_t bytesDifferingFromHeadless(const std::string& name, int frames, int tolerance) const {
    const ProgramRun headless =
        run({"--headless", "--frames", std::to_string(frames), "--screenshot", file("headless.png")});
    EXPECT_EQ(headless.exitCode, 0) << headless.output;
    eng::RgbaImage a, b;
    const std::size_t all = std::size_t{eng::kScreenWidth} * eng::kScreenHeight * 4;
    if (!eng::readPng(file(name), a) || !eng::readPng(file("headless.png"), b) || a.pixels.size() != b.pixels.size())
      return all;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) differing += std::abs(a.pixels[i] - b.pixels[i]) > tolerance;
    return differing;
  }
};

struct Screenshot {
  eng::RgbaImage image;
  Color32 at(Vec2 p) const {
    const std::uint8_t* px = &image.pixels[(static_cast<std::size_t>(p.y) * image.width + static_cast<std::size_t>(p.x)) * 4];
    return {px[0], px[1], px[2], px[3]};
  }
};

void expectColour(Color32 actual, Color32 expected, const char* what, int tolerance = 4) {
  EXPECT_NEAR(actual.r, expected.r, tolerance) << what;
  EXPECT_NEAR(actual.g, expected.g, tolerance) << what;
  EXPECT_NEAR(actual.b, expected.b, tolerance) << what;
}

constexpr Color32 kBackground{26, 26, 51, 255};

TEST_F(DemoScene, HeadlessFrameShowsEveryRendererInPlace) {
  const ProgramRun r = run({"--headless", "--frames", "3", "--screenshot", file("shot.png")});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  Screenshot shot;
  ASSERT_TRUE(eng::readPng(file("shot.png"), shot.image));
  ASSERT_EQ(shot.image.width, eng::kScreenWidth);
  ASSERT_EQ(shot.image.height, eng::kScreenHeight);

  expectColour(shot.at({5, 5}), kBackground, "camera background");
  // The red sprite sorts above the blue one that overlaps it, although it was created first.
  const Vec2 overlap = worldPixel({app::demo::kFrontSprite.x + 0.25f, app::demo::kFrontSprite.y});
  expectColour(shot.at(overlap), {255, 0, 0, 255}, "front sprite over the overlap");
  expectColour(shot.at(worldPixel({app::demo::kBackSprite.x + 0.25f, app::demo::kBackSprite.y})), {51, 102, 255, 255},
               "tinted back sprite");
  // The textured mesh shows its four texels, row 0 at the top.
  const Vec2 m = app::demo::kMeshCentre;
  expectColour(shot.at(worldPixel({m.x - 0.5f, m.y + 0.5f})), {255, 0, 0, 255}, "mesh top left");
  expectColour(shot.at(worldPixel({m.x + 0.5f, m.y + 0.5f})), {0, 255, 0, 255}, "mesh top right");
  expectColour(shot.at(worldPixel({m.x - 0.5f, m.y - 0.5f})), {0, 0, 255, 255}, "mesh bottom left");
  expectColour(shot.at(worldPixel({m.x + 0.5f, m.y - 0.5f})), {255, 255, 255, 255}, "mesh bottom right");
  expectColour(shot.at(worldPixel({0, app::demo::kLineY})), {255, 230, 0, 255}, "line");
  // The image filled to 0.5 draws only its left half.
  const Vec2 half = uiPixel(app::demo::kHalfImage);
  expectColour(shot.at({half.x - 100, half.y}), {26, 204, 51, 255}, "filled half");
  expectColour(shot.at({half.x + 100, half.y}), kBackground, "unfilled half");
  // The button that is not interactable is greyed; the live one keeps its colour.
  const Color32 grey = shot.at(uiPixel(app::demo::kGreyButton));
  EXPECT_LT(grey.r, 200);
  EXPECT_GT(grey.r, 100);
  EXPECT_NEAR(grey.r, grey.g, 4);
  expectColour(shot.at(uiPixel(app::demo::kLiveButton) + Vec2{-150, 0}), {255, 140, 26, 255}, "live button");
  // The title's letters are there.
  int lit = 0;
  const Vec2 title = uiPixel(app::demo::kTitle);
  for (int y = static_cast<int>(title.y) - 60; y < title.y + 60; ++y) {
    for (int x = 100; x < 980; ++x) lit += shot.at({static_cast<float>(x), static_cast<float>(y)}).r > 200;
  }
  EXPECT_GT(lit, 2000);
}

TEST_F(DemoScene, WindowFrameMatchesTheHeadlessOne) {
  // The window draws into the same logical frame; SDL's dummy video driver stands in for a display.
  const ProgramRun window = run({"--frames", "1", "--screenshot", file("window.png")}, {"SDL_VIDEODRIVER=dummy"});
  ASSERT_EQ(window.exitCode, 0) << window.output;
  EXPECT_EQ(bytesDifferingFromHeadless("window.png", 1, 8), 0u);
}

TEST_F(DemoScene, RealWindowOnAVirtualDisplayShowsTheSameFrame) {
  if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  // The display's GL driver is loaded and unloaded by SDL and keeps a few bytes it never frees;
  // leak reports for it name no module that a suppression could match, so this one run skips them.
  const std::string command = "xvfb-run -a -s '-screen 0 1280x1024x24' env LOOMSHINE_TEST_SCENES=1 "
                              "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" " +
                              std::string(LOOM_BINARY) + " --scene DemoScene --frames 3 --prefs " + file("prefs.json") +
                              " --screenshot " + file("xwindow.png") + " > " + file("xwindow.log") + " 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << std::ifstream(file("xwindow.log")).rdbuf();
  // A display's renderer may filter edges a little differently from the software one.
  EXPECT_LT(bytesDifferingFromHeadless("xwindow.png", 3, 24), std::size_t{eng::kScreenWidth} * eng::kScreenHeight * 4 / 100);
}

TEST_F(DemoScene, ScriptedClicksReachTheLiveButtonOnly) {
  const Vec2 live = uiPixel(app::demo::kLiveButton);
  std::ofstream(file("input.jsonl")) << "{\"t\":0.1,\"type\":\"click\",\"object\":\"LiveButton\"}\n"
                                     << "{\"t\":0.3,\"type\":\"click\",\"object\":\"GreyButton\"}\n"
                                     << "{\"t\":0.5,\"type\":\"click\",\"screen\":[" << live.x / eng::kScreenWidth << ","
                                     << live.y / eng::kScreenHeight << "]}\n"
                                     << "{\"t\":0.7,\"type\":\"down\",\"world\":[1.3,-2.6]}\n"
                                     << "{\"t\":0.7,\"type\":\"move\",\"screen\":[0.1,0.1]}\n"
                                     << "{\"t\":0.7,\"type\":\"up\"}\n";
  const ProgramRun r = run({"--headless", "--seconds", "1", "--input", file("input.jsonl"), "--dump-state",
                            file("state.json"), "--trace", file("trace.jsonl")});
  ASSERT_EQ(r.exitCode, 0) << r.output;

  const nlohmann::json state = readJson(file("state.json"));
  ASSERT_TRUE(state.is_object());
  EXPECT_EQ(state["scene"], "DemoScene");
  EXPECT_EQ(state["frames"], 60);
  EXPECT_NEAR(state["realTime"].get<double>(), 1.0, 1e-6);
  EXPECT_NEAR(state["time"].get<double>(), 1.0, 1e-6);
  EXPECT_EQ(state["timeScale"], 1.0);
  // Two clicks on the live button (by name and by screen point); the greyed one does not count,
  // and a press that moves off the button before its release clicks nothing.
  EXPECT_EQ(state["prefs"][app::demo::kClicksKey], 2);
  for (const char* key : {"ForUI", "addcount", "LineDraw", "CarpetsSelection"}) {
    EXPECT_TRUE(state["gameManager"].contains(key)) << key;
  }
  // Preferences are saved at exit.
  EXPECT_EQ(readJson(file("prefs.json"))[app::demo::kClicksKey], 2);
  // The trace is written.
  std::ifstream trace(file("trace.jsonl"));
  std::string first;
  ASSERT_TRUE(std::getline(trace, first));
  EXPECT_NE(first.find("DemoScene"), std::string::npos) << first;
}

TEST_F(DemoScene, TimedScreenshotsShowTheFirstFrameAtOrAfterTheirTime) {
  // Held from 0.5 s the live button draws pressed (darker).
  const Vec2 live = uiPixel(app::demo::kLiveButton);
  std::ofstream(file("input.jsonl")) << "{\"t\":0.5,\"type\":\"down\",\"screen\":[" << live.x / eng::kScreenWidth << ","
                                     << live.y / eng::kScreenHeight << "]}\n";
  const ProgramRun r = run({"--headless", "--frames", "40", "--input", file("input.jsonl"), "--screenshot-at",
                            "0.4:" + file("before.png"), "--screenshot-at", "0.5:" + file("pressed.png"),
                            "--screenshot-at", "9:" + file("never.png")});
  ASSERT_EQ(r.exitCode, 1) << "the run ended before 9 s: " << r.output;
  EXPECT_NE(r.output.find("before that time"), std::string::npos) << r.output;
  Screenshot before, pressed;
  ASSERT_TRUE(eng::readPng(file("before.png"), before.image));
  ASSERT_TRUE(eng::readPng(file("pressed.png"), pressed.image));
  EXPECT_FALSE(std::filesystem::exists(file("never.png")));
  const Vec2 button = uiPixel(app::demo::kLiveButton) + Vec2{-150, 0};
  expectColour(before.at(button), {255, 140, 26, 255}, "not yet pressed");
  EXPECT_LT(pressed.at(button).r, 230) << "pressed";
}

TEST_F(DemoScene, AutosaveWritesThePreferencesInTheFrameThatChangedThem) {
  // One click at 0.1 s changes a preference; the run ends at 0.5 s with its own save.
  std::ofstream(file("input.jsonl")) << "{\"t\":0.1,\"type\":\"click\",\"object\":\"LiveButton\"}\n";
  for (const bool autosave : {false, true}) {
    SCOPED_TRACE(autosave ? "--autosave" : "no --autosave");
    std::vector<std::string> args{"--headless", "--seconds", "0.5", "--input", file("input.jsonl"), "--trace", file("trace.jsonl")};
    if (autosave) args.push_back("--autosave");
    const ProgramRun r = run(args);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::vector<long> saves, changes;
    std::ifstream trace(file("trace.jsonl"));
    for (std::string line; std::getline(trace, line);) {
      const auto e = nlohmann::json::parse(line);
      if (e["ev"] == "save") saves.push_back(e["frame"].get<long>());
      if (e["ev"] == "pref") changes.push_back(e["frame"].get<long>());
    }
    ASSERT_EQ(changes.size(), 1u);
    // Every run saves the frame that changed a key; --autosave lifts the once-a-second limit.
    const std::vector<long> expected{changes[0], 30};
    EXPECT_EQ(saves, expected);
    EXPECT_EQ(readJson(file("prefs.json"))[app::demo::kClicksKey], autosave ? 2 : 1) << "the store carries on between runs";
  }
}

TEST_F(DemoScene, PreferencesDefaultToTheUsersDataFolder) {
  const ProgramRun r = runProgram({"--headless", "--scene", "DemoScene", "--frames", "1"},
                                  {"XDG_DATA_HOME=" + folder.path().string()});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(std::filesystem::exists(folder / "loomshine" / "prefs.json"));
}

}  // namespace
