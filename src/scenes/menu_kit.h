#pragma once
// Parts the menu screens share: their camera and backdrop, the sound manager with the button
// sounds, the menu music that carries on from screen to screen, button looks, cards over a
// dimmed screen, and the top bar with back and settings buttons.
#include <cstdint>
#include <functional>
#include <string>

#include "scenes/scene_kit.h"

namespace loom {
class ShortNote;
}

namespace loom::menukit {

inline constexpr eng::Color kInk{0.42f, 0.22f, 0.12f, 1};
inline constexpr eng::Color kSoftInk{0.35f, 0.25f, 0.2f, 1};
inline constexpr float kTopBarY = 835;

// Camera, event system, sound manager, the music and a canvas with the backdrop; returns the
// canvas.
eng::SceneObject& menuScene(eng::Engine& engine, std::uint32_t backdropTop, std::uint32_t backdropBottom);

// The menu music: one looping "BgSound" object kept across scene loads, so the tune runs on
// from screen to screen, starting on the first menu's second frame (see ClipWhenReady). Silent
// until the settings panel applies the music setting.
void backgroundMusic(eng::Engine& engine);
// Waits for the tune's synthesis if it is running on a worker thread: called before exit.
void finishBackgroundMusic();

eng::SpritePtr picture(const std::string& key, const std::function<art::Image()>& draw);
// A picture `w` x `h` pixels big: drawn later while a HiddenAtStart lives, else at once.
eng::SpritePtr picture(const std::string& key, int w, int h, std::function<art::Image()> draw);

// While one lives, the kit's pictures of known size (button faces, cards, carpets, sized
// pictures) are drawn after the frame that built them (scenes/later_pictures.h): for what the
// scene builds hidden, which the first frame need not wait for. Builders run on one thread.
class HiddenAtStart {
 public:
  HiddenAtStart();
  ~HiddenAtStart();
  HiddenAtStart(const HiddenAtStart&) = delete;
  HiddenAtStart& operator=(const HiddenAtStart&) = delete;
};
// A rounded coloured button face with a label and an optional icon.
kit::ButtonLook buttonLook(std::uint32_t colour, int w, int h, std::string label, eng::SpritePtr icon = {});
// A round button showing only an icon.
eng::SceneObject& iconButton(eng::Engine& engine, std::string name, eng::SceneObject& parent, eng::Vec2 at, float size,
                             std::uint32_t colour, eng::SpritePtr icon, std::function<void()> onClick = {});

// A hidden card of `size` over a dimmed screen, with a title and a message; tagged "POPUP" so
// that nothing under it can be dragged.
eng::SceneObject& card(eng::Engine& engine, eng::SceneObject& canvas, const std::string& name, eng::Vec2 size,
                       const std::string& title, const std::string& message);

// Heading ribbon at the top of a screen.
void heading(eng::Engine& engine, eng::SceneObject& canvas, const std::string& words, std::uint32_t colour);
// The round back button at the top left, "BackBtn".
void backButton(eng::Engine& engine, eng::SceneObject& canvas, std::function<void()> onClick);
// The round settings button at the top right; returns its button.
eng::Button& settingsButton(eng::Engine& engine, eng::SceneObject& canvas);

// The screen's short note, on a canvas of its own above every panel, hidden until shown.
ShortNote& shortNote(eng::Engine& engine);

// A carpet picture drawn at `w` x `h` pixels, made once per process.
eng::SpritePtr carpetPicture(int level, int w, int h);

}  // namespace loom::menukit
