// Window mode on SDL's dummy video driver: events pushed into SDL's queue come out as raw input
// in logical pixels through the letterbox of the default 540 x 960 window (scale 0.5).
#include <gtest/gtest.h>
#include <SDL2/SDL.h>

#include <cstdlib>

#include "platform/backend/sdl/sdl_backend.h"

namespace eng {
namespace {

class WindowInput : public ::testing::Test {
 public:
  static SdlBackendOptions dummyWindow() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    return {};
  }
  SdlBackend backend{dummyWindow()};
  RawInput input;

  void SetUp() override { frame(); }  // drain what the window itself queued
  void frame() { backend.pollInput(input); }
  static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); }
  static void mouseButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    push(e);
  }
  static void mouseMove(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    push(e);
  }
  static void finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    push(e);
  }
  static void key(SDL_Keycode code) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = code;
    push(e);
  }
};

TEST_F(WindowInput, MouseIsThePrimaryPointerAndTouchZeroInLogicalPixels) {
  mouseMove(100, 200);
  frame();
  EXPECT_TRUE(input.pointerAvailable);
  EXPECT_EQ(input.pointer, Vec2(200, 400));
  EXPECT_FALSE(input.pointerHeld);
  EXPECT_TRUE(input.touches.empty());

  mouseButton(SDL_MOUSEBUTTONDOWN, 100, 200);
  frame();
  EXPECT_TRUE(input.pointerHeld);
  ASSERT_EQ(input.touches.size(), 1u);
  EXPECT_EQ(input.touches[0].fingerId, 0);
  EXPECT_EQ(input.touches[0].phase, RawTouch::Phase::Began);

  mouseMove(150, 200);
  frame();
  ASSERT_EQ(input.touches.size(), 1u);
  EXPECT_EQ(input.touches[0].phase, RawTouch::Phase::Moved);
  EXPECT_EQ(input.touches[0].position, Vec2(300, 400));
  frame();
  EXPECT_EQ(input.touches[0].phase, RawTouch::Phase::Stationary);

  mouseButton(SDL_MOUSEBUTTONUP, 150, 200);
  frame();
  EXPECT_FALSE(input.pointerHeld);
  ASSERT_EQ(input.touches.size(), 1u);
  EXPECT_EQ(input.touches[0].phase, RawTouch::Phase::Ended);
  frame();
  EXPECT_TRUE(input.touches.empty());
}

TEST_F(WindowInput, AClickWithinOneFrameIsSeenAsPressThenRelease) {
  mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10);
  mouseButton(SDL_MOUSEBUTTONUP, 10, 10);
  key(SDLK_ESCAPE);  // queued behind the release: arrives with it
  frame();
  EXPECT_TRUE(input.pointerHeld);
  EXPECT_FALSE(input.backPressed);
  frame();
  EXPECT_FALSE(input.pointerHeld);
  EXPECT_TRUE(input.backPressed);
  frame();
  EXPECT_FALSE(input.backPressed);  // the back key counts for one frame
}

TEST_F(WindowInput, RealTouchesFillTheListAndTheFirstLeads) {
  finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f);
  finger(SDL_FINGERDOWN, 78, 0.25f, 0.75f);
  frame();
  ASSERT_EQ(input.touches.size(), 2u);
  EXPECT_EQ(input.touches[0].fingerId, 0);
  EXPECT_EQ(input.touches[1].fingerId, 1);
  EXPECT_EQ(input.touches[0].position, Vec2(540, 960));
  EXPECT_EQ(input.touches[1].position, Vec2(270, 1440));
  EXPECT_TRUE(input.pointerHeld);
  EXPECT_EQ(input.pointer, Vec2(540, 960));

  finger(SDL_FINGERUP, 77, 0.5f, 0.5f);
  frame();
  frame();
  ASSERT_EQ(input.touches.size(), 1u);
  EXPECT_EQ(input.touches[0].fingerId, 1);
  EXPECT_EQ(input.pointer, Vec2(270, 1440));  // the remaining finger leads now

  finger(SDL_FINGERDOWN, 79, 0.1f, 0.1f);  // takes the free id 0
  frame();
  ASSERT_EQ(input.touches.size(), 2u);
  EXPECT_EQ(input.touches[0].fingerId, 0);
  EXPECT_EQ(input.pointer, Vec2(270, 1440));
}

// A tall phone's window, letterboxed above and below: after a frame is drawn, a finger and the
// mouse at the same place reach the same logical point, under the picture's point there. (SDL's
// renderer rescales queued touches to whatever viewport the last frame left set.)
TEST(TallWindowInput, FingerAndMouseReachWhatTheFrameShowsThere) {
  SdlBackendOptions options = WindowInput::dummyWindow();
  options.windowWidth = 412;
  options.windowHeight = 915;
  SdlBackend backend(options);
  RawInput input;
  DrawList list;
  list.clearColor = {1, 2, 3, 255};
  backend.pollInput(input);
  backend.present(list);
  const Vec2 head{267.04f, 709.3f};  // window units of the logical point (700, 1620)
  WindowInput::finger(SDL_FINGERDOWN, 5, head.x / 412, head.y / 915);
  backend.pollInput(input);
  ASSERT_EQ(input.touches.size(), 1u);
  EXPECT_NEAR(input.touches[0].position.x, 700, 1);
  EXPECT_NEAR(input.touches[0].position.y, 1620, 1);
  WindowInput::finger(SDL_FINGERUP, 5, head.x / 412, head.y / 915);
  backend.pollInput(input);
  backend.pollInput(input);
  WindowInput::mouseMove(static_cast<int>(head.x), static_cast<int>(head.y));
  backend.pollInput(input);
  EXPECT_NEAR(input.pointer.x, 700, 3);
  EXPECT_NEAR(input.pointer.y, 1620, 3);
}

TEST_F(WindowInput, QuitAndVibrationAreReported) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);
  frame();
  EXPECT_TRUE(input.quitRequested);
  backend.vibrate(400);
  EXPECT_EQ(backend.vibrations(), std::vector<int>{400});
}

// A window nobody can see sleeps in its next frame's input until it is shown again; closing it
// then still ends the game, and what arrived meanwhile is not lost.
TEST_F(WindowInput, AHiddenWindowSleepsUntilItIsClosedAndKeepsWhatArrived) {
  SDL_Window* window = nullptr;
  for (Uint32 id = 1; id < 1000; ++id)  // the newest window is this test's
    if (SDL_Window* w = SDL_GetWindowFromID(id)) window = w;
  ASSERT_NE(window, nullptr);
  SDL_HideWindow(window);
  ASSERT_TRUE(SDL_GetWindowFlags(window) & SDL_WINDOW_HIDDEN);
  mouseButton(SDL_MOUSEBUTTONDOWN, 100, 200);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);
  frame();
  EXPECT_TRUE(input.quitRequested);
  EXPECT_TRUE(input.pointerHeld);
  EXPECT_EQ(input.pointer, Vec2(200, 400));
}

TEST_F(WindowInput, WindowFramesReadBackAtLogicalSize) {
  DrawList list;
  list.clearColor = {1, 2, 3, 255};
  backend.present(list);
  std::vector<std::uint8_t> pixels;
  ASSERT_TRUE(backend.readScreen(pixels));
  ASSERT_EQ(pixels.size(), std::size_t{kScreenWidth} * kScreenHeight * 4);
  EXPECT_EQ(pixels[0], 1);
  EXPECT_EQ(pixels[pixels.size() - 2], 3);
}

}  // namespace
}  // namespace eng
