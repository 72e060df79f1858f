/*
 * Turns art-library pictures and sounds into engine resources and assembles scene objects around
 * them. A picture goes from the shared cache into a texture and then a sprite, which the sprite
 * and UI builders attach to a new object. Each builder creates its object, adds the components,
 * fills them in and returns a reference, so callers can adjust the result afterwards. Larger
 * pieces are made of smaller ones: a button is an image with an optional icon image and text below
 * it. The particle presets only fill in settings; nothing appears until particleObject puts them
 * on an object.
 */
#include "scenes/scene_kit.h"

#include <memory>

#include "ads/AdsNetwork.h"
#include "platform/physics/colliders.h"
#include "platform/ui/ui.h"
#include "scenes/image_cache.h"

namespace loom::kit {

Picture cachedImage(const std::string& key, const std::function<art::Image()>& draw) {
  return imageCache().share(key, draw);
}

// The samples are copied into the clip, so it does not depend on `pcm` afterwards. They are
// declared as one channel, so `pcm` must hold mono sound.
eng::ClipPtr toClip(const art::Pcm& pcm, std::string name) {
  auto clip = std::make_shared<eng::AudioClip>();
  clip->name = std::move(name);
  clip->sampleRate = pcm.rate;
  clip->channels = 1;
  clip->samples = pcm.samples;
  return clip;
}

// `image` must not be null, as its size is read at once. A picture with no width or height still
// gives a named texture, but no bytes are shared with it.
eng::TexturePtr toTexture(Picture image, std::string name) {
  auto texture = std::make_shared<eng::Texture>(image->w, image->h);
  if (image->w > 0 && image->h > 0) {
    // The span is taken while `image` still points at the picture, because the next line moves the
    // pointer away. Moving the pointer does not move the pixels, so the span stays valid for as
    // long as the texture holds the picture.
    const std::span<const std::uint8_t> bytes = image->rgba;
    texture->shareRaw(std::move(image), bytes);
  }
  texture->name = std::move(name);
  return texture;
}

eng::SpritePtr toSprite(Picture image, float pixelsPerUnit, eng::Vec2 pivot) {
  return eng::makeSprite(toTexture(std::move(image)), pixelsPerUnit, pivot);
}

// The key covers only the drawn picture and also names the texture. Scale and pivot are applied to
// each new sprite, so two calls may share a key and still differ in those; a different size in
// pixels needs a different key.
eng::SpritePtr sprite(const std::string& key, const std::function<art::Image()>& draw, float pixelsPerUnit,
                      eng::Vec2 pivot) {
  return eng::makeSprite(toTexture(cachedImage(key, draw), key), pixelsPerUnit, pivot);
}

eng::SceneObject& spriteObject(eng::Engine& engine, std::string name, eng::SceneObject* parent, eng::Vec3 localPosition,
                               eng::SpritePtr sprite, Sorting sorting) {
  eng::SceneObject& o = engine.create(std::move(name), parent);
  o.localPosition = localPosition;
  auto& renderer = o.add<eng::SpriteRenderer>();
  renderer.sprite = std::move(sprite);
  renderer.sortingLayer = sorting.layer;
  renderer.sortingOrder = sorting.order;
  return o;
}

// One quad mesh serves both the filter and the collider, so the area rays hit matches the area
// drawn.
eng::SceneObject& meshLayer(eng::Engine& engine, std::string name, eng::SceneObject* parent, eng::Vec3 localPosition,
                            eng::Vec2 size, eng::TexturePtr picture, Sorting sorting) {
  eng::SceneObject& o = engine.create(std::move(name), parent);
  o.localPosition = localPosition;
  eng::MeshPtr mesh = eng::makeQuadMesh(size.x, size.y);
  o.add<eng::MeshFilter>().sharedMesh = mesh;
  auto& renderer = o.add<eng::MeshRenderer>();
  // Each layer gets a material of its own, so changing the texture on one layer leaves the others
  // as they are.
  renderer.material = std::make_shared<eng::Material>();
  // `name` was moved into the object above, so it is read back from there.
  renderer.material->name = o.name;
  renderer.material->setTexture("_MainTex", std::move(picture));
  renderer.sortingLayer = sorting.layer;
  renderer.sortingOrder = sorting.order;
  o.add<eng::MeshCollider>().mesh = mesh;
  return o;
}

// Reads the sprite that is set at the time of the call, so the sprite must be assigned first.
// Without a renderer or a sprite the box keeps its default size and offset.
eng::BoxCollider2D& spriteCollider(eng::SceneObject& object, bool trigger, float shrink) {
  auto& box = object.add<eng::BoxCollider2D>();
  if (const auto* renderer = object.get<eng::SpriteRenderer>(); renderer && renderer->sprite) {
    const eng::Sprite& s = *renderer->sprite;
    const eng::Vec2 size = s.worldSize();
    box.size = size * shrink;
    // Moves the box from the object's own point to the middle of the picture. For a sprite 2 x 3
    // units big with its pivot at (0.5, 0.8), the offset is (0, -0.9). The full size is used here,
    // so `shrink` pulls the edges in around that same middle.
    box.offset = {(0.5f - s.pivot.x) * size.x, (0.5f - s.pivot.y) * size.y};
  }
  box.isTrigger = trigger;
  return box;
}

eng::AudioSource& audioSource(eng::SceneObject& object, eng::ClipPtr clip, bool loop, float volume, bool playOnAwake) {
  auto& source = object.add<eng::AudioSource>();
  source.clip = std::move(clip);
  source.loop = loop;
  source.playOnAwake = playOnAwake;
  source.setVolume(volume);
  return source;
}

// A copy made while the first wrapper lives removes itself when it wakes.
void adsNetwork(eng::Engine& engine) { engine.create("AdsNetwork").add<AdsNetwork>(); }

eng::SceneObject& mainCamera(eng::Engine& engine, eng::Vec3 position, float orthographicSize, eng::Color background) {
  eng::SceneObject& o = engine.create("Main Camera");
  o.tag = "MainCamera";
  o.localPosition = position;
  auto& camera = o.add<eng::Camera>();
  camera.orthographicSize = orthographicSize;
  camera.background = background;
  return o;
}

eng::SceneObject& eventSystem(eng::Engine& engine) {
  eng::SceneObject& o = engine.create("EventSystem");
  o.add<eng::EventSystem>();
  return o;
}

eng::SceneObject& screenCanvas(eng::Engine& engine, int sortingOrder) {
  eng::SceneObject& o = engine.create("Canvas");
  o.add<eng::ScreenCanvas>().sortingOrder = sortingOrder;
  return o;
}

// The image keeps its default raycastTarget; callers switch it off for decoration that must not
// take taps, as uiButton does for its icon.
eng::SceneObject& uiImage(eng::Engine& engine, std::string name, eng::SceneObject& parent, eng::Vec2 position,
                          eng::Vec2 size, eng::SpritePtr sprite, eng::Color color) {
  eng::SceneObject& o = engine.create(std::move(name), &parent);
  o.localPosition = {position.x, position.y, 0};
  auto& image = o.add<eng::Image>();
  image.size = size;
  image.sprite = std::move(sprite);
  image.color = color;
  return o;
}

eng::SceneObject& uiText(eng::Engine& engine, std::string name, eng::SceneObject& parent, eng::Vec2 position,
                         eng::Vec2 size, std::string text, float fontSize, eng::Color color) {
  eng::SceneObject& o = engine.create(std::move(name), &parent);
  o.localPosition = {position.x, position.y, 0};
  auto& label = o.add<eng::Text>();
  label.size = size;
  label.text = std::move(text);
  label.fontSize = fontSize;
  label.color = color;
  return o;
}

// Worked example: a 640 x 110 button with icon and label gets an icon of 61.6 pixels centred at x
// = -265. The label is 574 wide and centred at x = 33, so it ends at the button's right edge.
eng::SceneObject& uiButton(eng::Engine& engine, std::string name, eng::SceneObject& parent, eng::Vec2 position,
                           eng::Vec2 size, const ButtonLook& look, std::function<void()> onClick) {
  eng::SceneObject& o = uiImage(engine, std::move(name), parent, position, size, look.face);
  auto& button = o.add<eng::Button>();
  // An empty function is not registered, since calling one would throw. Such a button can still be
  // given a listener later.
  if (onClick) button.addListener(std::move(onClick));
  float labelLeft = 0;
  if (look.icon) {
    const float iconSize = size.y * 0.56f;
    // Beside a label the icon's centre lies half the button's height in from the left edge;
    // without a label it sits in the middle.
    const float iconX = look.label.empty() ? 0 : -size.x * 0.5f + size.y * 0.5f;
    eng::SceneObject& icon = uiImage(engine, "Icon", o, {iconX, size.y * 0.04f}, {iconSize, iconSize}, look.icon);
    // Taps on the icon must reach the face below it, which carries the button.
    icon.get<eng::Image>()->raycastTarget = false;
    // Room is kept on the left only when icon and label are both there. The label's box becomes
    // narrower by this much and its centre moves right by half of it.
    if (!look.label.empty()) labelLeft = size.y * 0.6f;
  }
  if (!look.label.empty()) {
    // The face's darker bottom edge takes about a tenth of its height; the label sits above it.
    uiText(engine, "Label", o, {labelLeft * 0.5f, size.y * 0.05f}, {size.x - labelLeft, size.y * 0.8f}, look.label,
           look.fontSize, look.labelColor);
  }
  return o;
}

namespace particles {

// Looping, duration, burst and gravity stay at the engine's defaults. A caller can turn the result
// into a single puff by overriding fields, as the scrap picker does.
eng::ParticleSystem::Settings dustPuffs(eng::SpritePtr sprite) {
  eng::ParticleSystem::Settings s;
  s.sprite = std::move(sprite);
  s.rate = 28;
  s.lifetimeMin = 0.5f, s.lifetimeMax = 0.9f;
  s.speedMin = 0.4f, s.speedMax = 1.3f;
  s.directionDegrees = 90, s.spreadDegrees = 180;
  s.startSize = 0.35f, s.endSize = 0.9f;
  s.startColor = {1, 1, 1, 0.95f};
  s.endColor = {1, 1, 1, 0};
  s.spawnRadius = 0.6f;
  s.spinDegrees = 40;
  return s;
}

// At 90 particles a second living at most 0.45 s, about 40 are alive at once. Gravity bends the
// jet by at most about 0.6 units in that time.
eng::ParticleSystem::Settings waterJet(eng::SpritePtr sprite) {
  eng::ParticleSystem::Settings s;
  s.sprite = std::move(sprite);
  s.rate = 90;
  s.lifetimeMin = 0.25f, s.lifetimeMax = 0.45f;
  s.speedMin = 4.5f, s.speedMax = 6.5f;
  s.directionDegrees = 200, s.spreadDegrees = 12;
  s.startSize = 0.12f, s.endSize = 0.28f;
  s.startColor = {0.78f, 0.92f, 1, 0.95f};
  s.endColor = {0.6f, 0.85f, 1, 0.1f};
  s.gravity = {0, -6};
  s.spawnRadius = 0.05f;
  return s;
}

eng::ParticleSystem::Settings stageDoneBurst(eng::SpritePtr sprite) {
  eng::ParticleSystem::Settings s;
  s.sprite = std::move(sprite);
  s.looping = false;
  s.duration = 0.1f;
  // With no steady rate and no looping, the 36 particles of the burst are the whole effect.
  s.rate = 0;
  s.burst = 36;
  s.lifetimeMin = 0.7f, s.lifetimeMax = 1.2f;
  s.speedMin = 3, s.speedMax = 7;
  s.directionDegrees = 90, s.spreadDegrees = 180;
  s.startSize = 0.55f, s.endSize = 0.1f;
  s.startColor = {1, 0.92f, 0.45f, 1};
  s.endColor = {1, 0.75f, 0.3f, 0};
  s.gravity = {0, -3};
  s.spinDegrees = 180;
  return s;
}

eng::ParticleSystem::Settings confetti(eng::SpritePtr sprite) {
  eng::ParticleSystem::Settings s;
  s.sprite = std::move(sprite);
  s.looping = false;
  s.duration = 1.2f;
  s.rate = 110;
  s.burst = 60;
  s.lifetimeMin = 1.6f, s.lifetimeMax = 2.6f;
  s.speedMin = 2, s.speedMax = 5;
  s.directionDegrees = 270, s.spreadDegrees = 35;
  s.startSize = 0.32f, s.endSize = 0.26f;
  s.startColor = {1, 1, 1, 1};
  s.endColor = {1, 1, 1, 0.2f};
  s.gravity = {0, -2.5f};
  s.spawnRadius = 5;
  s.spinDegrees = 300;
  // One run emits about 60 + 110 * 1.2 = 192 pieces, so this limit leaves ample room.
  s.maxParticles = 400;
  s.tints = {{1, 0.35f, 0.37f, 1}, {1, 0.76f, 0.27f, 1}, {0.24f, 0.86f, 0.59f, 1},
             {0.3f, 0.6f, 1, 1},   {0.71f, 0.48f, 1, 1},   {1, 0.56f, 0.78f, 1}};
  return s;
}

eng::ParticleSystem::Settings bubbles(eng::SpritePtr sprite) {
  eng::ParticleSystem::Settings s;
  s.sprite = std::move(sprite);
  s.rate = 24;
  s.lifetimeMin = 0.8f, s.lifetimeMax = 1.6f;
  s.speedMin = 0.6f, s.speedMax = 1.6f;
  s.directionDegrees = 90, s.spreadDegrees = 70;
  s.startSize = 0.25f, s.endSize = 0.55f;
  s.startColor = {1, 1, 1, 0.95f};
  s.endColor = {1, 1, 1, 0};
  s.spawnRadius = 0.7f;
  // Upward gravity makes the bubbles speed up as they rise, by nearly 1 unit a second over the
  // longest life.
  s.gravity = {0, 0.6f};
  return s;
}

}  // namespace particles

// The settings are copied, so one preset can serve several objects, and later changes must be made
// on the returned system.
eng::ParticleSystem& particleObject(eng::Engine& engine, std::string name, eng::SceneObject* parent,
                                    eng::Vec3 localPosition, const eng::ParticleSystem::Settings& settings,
                                    Sorting sorting) {
  eng::SceneObject& o = engine.create(std::move(name), parent);
  o.localPosition = localPosition;
  auto& ps = o.add<eng::ParticleSystem>();
  ps.settings = settings;
  ps.sortingLayer = sorting.layer;
  ps.sortingOrder = sorting.order;
  return ps;
}

}  // namespace loom::kit
