#pragma once
// Building blocks shared by every scene builder: pictures and sounds made by the art library
// turned into engine textures and clips, sprite objects, dirt-layer meshes, the camera, the UI
// event system and screen canvas, UI images, texts and buttons, and particle presets.
#include <functional>
#include <string>

#include "art/image.h"
#include "art/sound.h"
#include "platform/audio/audio_source.h"
#include "platform/engine.h"

namespace loom::kit {

// The room a card's title leaves on each side, so that it stays clear of the card's rounded edge
// (a longer title is drawn smaller to fit).
inline constexpr float kCardTitleInset = 90;

// Procedural pictures are drawn when a scene first asks for them and kept under `key` in a
// cache bounded by bytes (scenes/image_cache.h); scenes loaded again reuse what is still kept.
// The picture stays alive while it is held, also after the cache has let it go.
using Picture = std::shared_ptr<const art::Image>;
Picture cachedImage(const std::string& key, const std::function<art::Image()>& draw);

eng::ClipPtr toClip(const art::Pcm& pcm, std::string name);
// A texture that shares the picture's bytes until it is written, so a cached picture is not held
// twice.
eng::TexturePtr toTexture(Picture image, std::string name = {});
eng::SpritePtr toSprite(Picture image, float pixelsPerUnit = 100, eng::Vec2 pivot = {0.5f, 0.5f});
// A cached picture as a sprite: drawn on first use, converted on every call.
eng::SpritePtr sprite(const std::string& key, const std::function<art::Image()>& draw, float pixelsPerUnit = 100,
                      eng::Vec2 pivot = {0.5f, 0.5f});

// Where a world renderer draws: sorting layer and order.
struct Sorting {
  const char* layer = "Default";
  int order = 0;
};

// A scene object with a sprite renderer (white tint, full opacity).
eng::SceneObject& spriteObject(eng::Engine& engine, std::string name, eng::SceneObject* parent, eng::Vec3 localPosition,
                               eng::SpritePtr sprite, Sorting sorting);

// A flat quad showing `picture` through a material's "_MainTex", with a mesh collider so that
// rays find it: the shape a dirt canvas needs on its object.
eng::SceneObject& meshLayer(eng::Engine& engine, std::string name, eng::SceneObject* parent, eng::Vec3 localPosition,
                            eng::Vec2 size, eng::TexturePtr picture, Sorting sorting);

// A box collider covering the object's sprite (in the sprite's own units; the object's scale
// applies on top).
eng::BoxCollider2D& spriteCollider(eng::SceneObject& object, bool trigger, float shrink = 1);

eng::AudioSource& audioSource(eng::SceneObject& object, eng::ClipPtr clip, bool loop, float volume = 1,
                              bool playOnAwake = false);

// Scene infrastructure.
// The advertising wrapper every screen carries; the first one made stays for the whole run.
void adsNetwork(eng::Engine& engine);
eng::SceneObject& mainCamera(eng::Engine& engine, eng::Vec3 position, float orthographicSize, eng::Color background);
eng::SceneObject& eventSystem(eng::Engine& engine);
eng::SceneObject& screenCanvas(eng::Engine& engine, int sortingOrder = 0);

// UI below a canvas; positions in pixels from the screen centre, y up.
eng::SceneObject& uiImage(eng::Engine& engine, std::string name, eng::SceneObject& parent, eng::Vec2 position,
                          eng::Vec2 size, eng::SpritePtr sprite, eng::Color color = {});
eng::SceneObject& uiText(eng::Engine& engine, std::string name, eng::SceneObject& parent, eng::Vec2 position,
                         eng::Vec2 size, std::string text, float fontSize, eng::Color color = {});
// A button: its face image (the click area), an optional icon on the left and a label.
struct ButtonLook {
  eng::SpritePtr face;
  eng::SpritePtr icon;
  std::string label;
  float fontSize = 52;
  eng::Color labelColor{1, 1, 1, 1};
};
eng::SceneObject& uiButton(eng::Engine& engine, std::string name, eng::SceneObject& parent, eng::Vec2 position,
                           eng::Vec2 size, const ButtonLook& look, std::function<void()> onClick = {});

// Particle presets; `sprite` is the particle's picture.
namespace particles {
eng::ParticleSystem::Settings dustPuffs(eng::SpritePtr sprite);
eng::ParticleSystem::Settings waterJet(eng::SpritePtr sprite);
eng::ParticleSystem::Settings stageDoneBurst(eng::SpritePtr sprite);
eng::ParticleSystem::Settings confetti(eng::SpritePtr sprite);
eng::ParticleSystem::Settings bubbles(eng::SpritePtr sprite);
}  // namespace particles
eng::ParticleSystem& particleObject(eng::Engine& engine, std::string name, eng::SceneObject* parent,
                                    eng::Vec3 localPosition, const eng::ParticleSystem::Settings& settings,
                                    Sorting sorting = {"Effects", 0});

}  // namespace loom::kit
