#pragma once
// What the scene draws: sprites, textured meshes with materials, lines and particles.
// These are plain state; the engine turns them into a draw list every frame.
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/physics/colliders.h"
#include "platform/render/texture.h"

namespace eng {

// Draw order: sorting layer (by its index in the engine's list), then order, then depth.
class Renderer : public Component {
 public:
  std::string sortingLayer = "Default";
  int sortingOrder = 0;
};

class SpriteRenderer : public Renderer {
 public:
  SpritePtr sprite;
  Color color;  // alpha is kept unclamped here and clamped when drawn
  bool flipX = false;
  // Also fills the window around the logical screen (see Backdrop).
  bool fillsWindow = false;
  // The four world-space corners of the drawn picture (top left, top right, bottom right,
  // bottom left); false without a sprite.
  bool corners(Vec2 out[4]) const;
};

// Named texture properties and a tint.
struct Material {
  std::string name;
  Color color;
  std::map<std::string, TexturePtr> textures;
  bool hasProperty(const std::string& property) const { return textures.count(property) != 0; }
  TexturePtr texture(const std::string& property) const;
  void setTexture(const std::string& property, TexturePtr texture) { textures[property] = std::move(texture); }
};
using MaterialPtr = std::shared_ptr<Material>;

// Holds the mesh that a MeshRenderer draws.
class MeshFilter : public Component {
 public:
  MeshPtr sharedMesh;
};

class MeshRenderer : public Renderer {
 public:
  MaterialPtr material;
  // World-space size of the drawn mesh's bounding box.
  Vec2 boundsSize() const;
};

class LineRenderer : public Renderer {
 public:
  std::vector<Vec3> points;  // world space
  float startWidth = 0.1f, endWidth = 0.1f;
  Color startColor, endColor;
  // Round ends and joints (a disc on every point) instead of square ends.
  bool roundJoins = false;
  MaterialPtr material;
  void setPositionCount(int n) { points.resize(n < 0 ? 0 : static_cast<std::size_t>(n)); }
  void setPosition(int i, Vec3 p) {
    if (i >= 0 && i < static_cast<int>(points.size())) points[static_cast<std::size_t>(i)] = p;
  }
};

// A simple emitter simulated on the scaled clock.
class ParticleSystem : public Renderer {
 public:
  struct Settings {
    SpritePtr sprite;
    bool looping = true;
    float duration = 1;         // seconds of emission when not looping
    float rate = 20;            // particles per second while emitting
    int burst = 0;              // particles emitted at once on play
    float lifetimeMin = 0.5f, lifetimeMax = 1;
    float speedMin = 1, speedMax = 2;
    float directionDegrees = 90, spreadDegrees = 30;
    float startSize = 0.3f, endSize = 0.1f;  // world units
    Color startColor, endColor{1, 1, 1, 0};
    Vec2 gravity{0, 0};
    float spawnRadius = 0;
    float spinDegrees = 0;      // per second, random sign
    bool playOnEnable = false;
    int maxParticles = 300;
    // When set, each particle takes one of these tints at random, multiplied with the colour
    // over its life (confetti in several colours from one picture).
    std::vector<Color> tints;
  } settings;

  struct Particle {
    Vec3 position;
    Vec2 velocity;
    float age = 0, lifetime = 1, rotation = 0, spin = 0;
    Color tint;
  };

  void play();
  void stop();
  bool isPlaying() const { return emitting_; }
  const std::vector<Particle>& particles() const { return particles_; }
  void simulate(float dt);
  void onEnable() override {
    if (settings.playOnEnable) play();
  }

 private:
  void emit(int count);
  bool emitting_ = false;
  float emitted_ = 0, runTime_ = 0;
  std::vector<Particle> particles_;
  std::minstd_rand rng_{12345};
};

// Orthographic camera. Screen points are pixels of the logical screen, origin bottom left.
class Camera : public Component {
 public:
  float orthographicSize = 5;  // half the visible height in world units
  Color background{0.08f, 0.06f, 0.05f, 1};
  float aspect() const;
  Vec3 screenToWorld(Vec3 screen) const;  // screen.z = distance in front of the camera
  Vec3 worldToScreen(Vec3 world) const;
  Ray screenPointToRay(Vec2 screen) const;
};

}  // namespace eng
