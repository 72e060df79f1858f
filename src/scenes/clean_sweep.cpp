#include "scenes/clean_sweep.h"

#include <algorithm>
#include <cmath>

#include "art/image.h"

namespace loom {

namespace {
// Under the middle of the air the look is fully in after a fifth of a second; it thins out
// towards the rim of the blown patch.
constexpr float kBrightenPerSecond = 5;
constexpr float kSoftRim = 0.5f;  // share of the radius where the patch starts to thin out
// The rest comes in over the last half of the stage.
constexpr float kRestFrom = 0.5f, kRestTo = 0.99f;
// The gleam on the blown patch: its strength, and how fast it comes and goes.
constexpr float kGleamAlpha = 0.3f;
constexpr float kGleamPerSecond = 3;
// The damp sheen over the whole carpet, how long it takes to come in, and the progress at which
// it is gone: the stage's end.
constexpr float kDampAlpha = 0.5f;
constexpr float kDampInSeconds = 0.5f;
constexpr float kStageEnd = 0.99f;
// How the blown patch's pixels are shown: the clean look as dried, the wet look as still wet.
std::uint8_t sweptAlpha(int dried, int cover) { return static_cast<std::uint8_t>(dried * cover / 255); }
std::uint8_t wetAlpha(int dried, int cover) {
  return static_cast<std::uint8_t>(static_cast<float>((255 - dried) * cover / 255) * CleanSweep::kWetAlpha + 0.5f);
}
}  // namespace

float CleanSweep::restShown(float progress) { return art::smoothstep(kRestFrom, kRestTo, progress); }

float CleanSweep::dampShown(float progress) { return kDampAlpha * std::clamp(1 - progress / kStageEnd, 0.0f, 1.0f); }

void CleanSweep::onStart() {
  if (!swept || !swept->sprite || !rest || !rest->sprite) return;
  const std::span<const std::uint8_t> cover = rest->sprite->texture->raw();
  eng::Texture& texture = *swept->sprite->texture;
  std::span<std::uint8_t> bytes = texture.rawMutable();
  if (cover.size() != bytes.size()) return;
  for (std::size_t i = 3; i < bytes.size(); i += 4) bytes[i] = sweptAlpha(0, cover[i]);
  texture.apply();
  if (wet && wet->sprite && wet->sprite->texture->raw().size() == cover.size()) {
    eng::Texture& wetTexture = *wet->sprite->texture;
    std::span<std::uint8_t> wetBytes = wetTexture.rawMutable();
    for (std::size_t i = 3; i < wetBytes.size(); i += 4) wetBytes[i] = wetAlpha(0, cover[i]);
    wetTexture.apply();
  }
  dried_.assign(bytes.size() / 4, 0);
}

void CleanSweep::onUpdate() {
  const auto* progressSprite = object().get<eng::SpriteRenderer>();
  if (!progressSprite) return;
  const float progress = progressSprite->color.a;
  shownFor_ += engine().clock.deltaTime();
  if (rest) rest->color = {1, 1, 1, restShown(progress)};
  if (wet) wet->color = {1, 1, 1, 1 - restShown(progress)};
  if (damp) damp->color = {1, 1, 1, dampShown(progress) * std::min(1.0f, shownFor_ / kDampInSeconds)};
  if (!blower) return;
  const eng::Vec3 air = blower->localToWorld().apply({airOffset.x, airOffset.y, 0});
  const bool blowing = progress > lastProgress_;
  lastProgress_ = progress;
  const float onCarpet = blowing ? blowAt(air, engine().clock.deltaTime() * kBrightenPerSecond) : 0;
  showGleam(air, kGleamAlpha * onCarpet);
}

void CleanSweep::showGleam(eng::Vec3 world, float target) {
  if (!gleam) return;
  gleam->object().setPosition(world);
  float& alpha = gleam->color.a;
  const float step = engine().clock.deltaTime() * kGleamPerSecond * kGleamAlpha;
  alpha = alpha < target ? std::min(target, alpha + step) : std::max(target, alpha - step);
}

float CleanSweep::blowAt(eng::Vec3 world, float amount) {
  if (!swept || !swept->sprite || !rest || !rest->sprite || dried_.empty()) return 0;
  const eng::Sprite& sprite = *swept->sprite;
  eng::Texture& texture = *sprite.texture;
  const std::span<const std::uint8_t> cover = rest->sprite->texture->raw();
  std::span<std::uint8_t> bytes = texture.rawMutable();
  if (cover.size() != bytes.size()) return 0;
  eng::Texture* wetTexture = wet && wet->sprite && wet->sprite->texture->raw().size() == cover.size() ? wet->sprite->texture.get() : nullptr;
  const std::span<std::uint8_t> wetBytes = wetTexture ? wetTexture->rawMutable() : std::span<std::uint8_t>{};

  const int w = texture.width(), h = texture.height();
  const eng::Vec3 local = swept->object().localToWorld().inverse().apply(world);
  const float ppu = sprite.pixelsPerUnit;
  const float cx = local.x * ppu + static_cast<float>(w) * sprite.pivot.x;
  const float cy = static_cast<float>(h) * (1 - sprite.pivot.y) - local.y * ppu;  // row 0 is the top
  const float r = airRadius * ppu;
  const int x0 = std::max(0, static_cast<int>(std::floor(cx - r))), x1 = std::min(w, static_cast<int>(std::ceil(cx + r)));
  const int y0 = std::max(0, static_cast<int>(std::floor(cy - r))), y1 = std::min(h, static_cast<int>(std::ceil(cy + r)));
  if (x0 >= x1 || y0 >= y1) return 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const float d = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy) / r;
      if (d >= 1) continue;
      const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x);
      const float gain = amount * 255 * (1 - art::smoothstep(kSoftRim, 1, d));
      const int dried = std::min(255, dried_[i] + static_cast<int>(gain + 0.5f));
      dried_[i] = static_cast<std::uint8_t>(dried);
      bytes[i * 4 + 3] = sweptAlpha(dried, cover[i * 4 + 3]);
      if (wetTexture) wetBytes[i * 4 + 3] = wetAlpha(dried, cover[i * 4 + 3]);
    }
  texture.applyRect({x0, y0, x1 - x0, y1 - y0});
  if (wetTexture) wetTexture->applyRect({x0, y0, x1 - x0, y1 - y0});
  const int mx = static_cast<int>(cx), my = static_cast<int>(cy);
  if (mx < 0 || my < 0 || mx >= w || my >= h) return 0;
  return static_cast<float>(cover[(static_cast<std::size_t>(my) * static_cast<std::size_t>(w) + static_cast<std::size_t>(mx)) * 4 + 3]) / 255;
}

}  // namespace loom
