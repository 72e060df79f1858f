/*
 * Supplies the geometry and simulation behind the scene's renderers: sprite corners, mesh bounds,
 * particle motion and the camera's conversions between screen and world. Sizes and corners are
 * worked out from the object's transform on each call, so nothing here goes stale when an object
 * moves. Only the particle system keeps state between frames, and it advances through simulate().
 */
#include "platform/render/renderers.h"

#include <algorithm>

#include "platform/backend/backend.h"
#include "platform/object.h"

namespace eng {

TexturePtr Material::texture(const std::string& property) const {
  auto it = textures.find(property);
  return it == textures.end() ? nullptr : it->second;
}

// The pivot is the local origin: a 2 x 1 sprite with pivot (0.5, 0.5) spans x -1..1 and y
// -0.5..0.5. Without a sprite `out` is left unwritten.
bool SpriteRenderer::corners(Vec2 out[4]) const {
  if (!sprite) return false;
  const Vec2 size = sprite->worldSize();
  const float x0 = -sprite->pivot.x * size.x, x1 = x0 + size.x;
  const float y0 = -sprite->pivot.y * size.y, y1 = y0 + size.y;
  const Affine m = object().localToWorld();
  const Vec3 local[4] = {{x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}, {x0, y0, 0}};
  for (int i = 0; i < 4; ++i) out[i] = m.apply(local[i]).xy();
  return true;
}

// Transforms each vertex before measuring, so rotation counts: a unit square turned by 45 degrees
// is about 1.41 wide.
Vec2 MeshRenderer::boundsSize() const {
  auto* filter = object().get<MeshFilter>();
  if (!filter || !filter->sharedMesh || filter->sharedMesh->vertices.empty()) return {};
  const Affine m = object().localToWorld();
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (const Vec3& v : filter->sharedMesh->vertices) {
    Vec3 w = m.apply(v);
    lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
    hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
  }
  return hi - lo;
}

// Restarts the emission clock but keeps particles that are still alive; they count against the
// burst's room.
void ParticleSystem::play() {
  emitting_ = true;
  runTime_ = 0;
  emitted_ = 0;
  emit(settings.burst);
}

void ParticleSystem::stop() { emitting_ = false; }

void ParticleSystem::emit(int count) {
  std::uniform_real_distribution<float> unit(0, 1);
  const Vec3 origin = object().position();
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < settings.maxParticles; ++i) {
    Particle p;
    // The spread goes to both sides: 90 with a spread of 30 gives 60 to 120 degrees.
    float angle = (settings.directionDegrees + (unit(rng_) - 0.5f) * 2 * settings.spreadDegrees) * kDegToRad;
    float speed = lerp(settings.speedMin, settings.speedMax, unit(rng_));
    // The square root spreads particles evenly over the disc; without it they would crowd at the
    // centre.
    float r = settings.spawnRadius * std::sqrt(unit(rng_));
    float ra = unit(rng_) * 6.2831853f;
    p.position = origin + Vec3{r * std::cos(ra), r * std::sin(ra), 0};
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    p.lifetime = lerp(settings.lifetimeMin, settings.lifetimeMax, unit(rng_));
    p.rotation = unit(rng_) * 360;
    p.spin = settings.spinDegrees * (unit(rng_) < 0.5f ? -1.0f : 1.0f);
    if (!settings.tints.empty())
      p.tint = settings.tints[std::min(settings.tints.size() - 1, static_cast<std::size_t>(unit(rng_) * settings.tints.size()))];
    particles_.push_back(p);
  }
}

void ParticleSystem::simulate(float dt) {
  if (dt <= 0) return;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity = p.velocity + settings.gravity * dt;
    p.position = p.position + Vec3{p.velocity.x * dt, p.velocity.y * dt, 0};
    p.rotation += p.spin * dt;
  }
  // Runs before emission, so expired particles free their slots, and before the emitting check, so
  // the rest live on after stop().
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!emitting_) return;
  runTime_ += dt;
  // A huge frame time owes more particles than the system can hold: emit at most a full set.
  emitted_ = std::min(emitted_ + settings.rate * dt, static_cast<float>(settings.maxParticles));
  // The fraction is carried over: at rate 20 and dt 0.016 each frame owes 0.32, so the fourth
  // reaches 1.28, emits one and keeps 0.28.
  int whole = static_cast<int>(emitted_);
  emitted_ -= static_cast<float>(whole);
  emit(whole);
  if (!settings.looping && runTime_ >= settings.duration) emitting_ = false;
}

float Camera::aspect() const { return static_cast<float>(kScreenWidth) / kScreenHeight; }

// Inverse of worldToScreen(). Both have y pointing up, unlike the pixels of the draw list.
Vec3 Camera::screenToWorld(Vec3 screen) const {
  const Vec3 c = object().position();
  const float h = orthographicSize * 2, w = h * aspect();
  return {c.x + (screen.x / kScreenWidth - 0.5f) * w, c.y + (screen.y / kScreenHeight - 0.5f) * h, c.z + screen.z};
}

Vec3 Camera::worldToScreen(Vec3 world) const {
  const Vec3 c = object().position();
  const float h = orthographicSize * 2, w = h * aspect();
  return {((world.x - c.x) / w + 0.5f) * kScreenWidth, ((world.y - c.y) / h + 0.5f) * kScreenHeight, world.z - c.z};
}

Ray Camera::screenPointToRay(Vec2 screen) const {
  Vec3 p = screenToWorld({screen.x, screen.y, 0});
  return {p, {0, 0, 1}};
}

}  // namespace eng
