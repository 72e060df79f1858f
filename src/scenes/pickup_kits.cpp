// The tools that pick things up by hand: the scrap picker, which carries its own collider, and
// the dustbin with the broken pieces the player drags into it.
#include "art/broken_pieces.h"
#include "art/hint_hand.h"
#include "art/particles.h"
#include "art/tools.h"
#include "scenes/level_build.h"
#include "scenes/tool_rack.h"
#include "scenes/level_layout.h"
#include "tools/DragObjects.h"
#include "tools/DustbinWork.h"
#include "tools/ScrapCollision.h"
#include "tools/bin_hint.h"
#include "tools/scrap_grip.h"
#include "tools/tool_kinds.h"

namespace loom::level_kit {

namespace {
using eng::SceneObject;
using namespace layout;
constexpr int kPickerSize = 300;
constexpr int kHandSize = 170;
// The picker's collider runs its whole length but only as wide as its pole and jaws: it is
// picked up by the handle, and whatever the pole passes over is lifted into the jaws.
constexpr float kPickerReachWidth = 0.9f;

// The picker stands on its jaws: its own point is between them, so that at the rest point
// low on the screen its picture rises above the banner strip instead of hanging into it.
eng::SpritePtr pickerLook(bool gripping) {
  const art::PixelOffset jaws = art::scrapPickerJaws(kPickerSize);
  return picture(gripping ? "scrap-picker-gripping" : "scrap-picker",
                 [gripping] { return art::scrapPicker(gripping, kPickerSize); }, kToolPixelsPerUnit,
                 {0.5f, 0.5f + jaws.y / kPickerSize});
}
}  // namespace

SceneObject& buildScrap(LevelBuild& b) {
  SceneObject& picker = toolObject(b, tool_kinds::kScrap.name, pickerLook(false));
  addIdleBob(picker);
  kit::spriteCollider(picker, false).size.x = kPickerReachWidth;
  picker.add<ScrapCollision>().Speed = b.values.scrapSpeed;
  auto& grip = picker.add<ScrapGrip>();
  grip.pickupSound = b.sounds.of(tool_kinds::kScrap);
  grip.openLook = picker.get<eng::SpriteRenderer>()->sprite;
  grip.grippingLook = pickerLook(true);
  eng::ParticleSystem::Settings puff = kit::particles::dustPuffs(picture("dust-puff", [] { return art::dustPuff(96); }));
  // A quick, dense puff, darkened so that it reads on the grey of a dusty carpet.
  puff.looping = false, puff.rate = 0, puff.burst = 14, puff.spawnRadius = 0.3f;
  puff.lifetimeMin = 0.35f, puff.lifetimeMax = 0.6f, puff.speedMin = 0.8f, puff.speedMax = 1.8f;
  puff.startSize = 0.45f, puff.endSize = 1.0f;
  puff.startColor = {0.62f, 0.52f, 0.42f, 1};
  puff.endColor = {0.62f, 0.52f, 0.42f, 0};
  grip.puff = kit::particleObject(b.engine, "PickupPuff", nullptr, {}, puff).ref<eng::ParticleSystem>();
  return picker;
}

SceneObject& buildDustbin(LevelBuild& b) {
  SceneObject& bin = toolObject(b, tool_kinds::kDustbin.name, picture("dustbin", [] { return art::dustbin(true, 260); }));
  kit::spriteCollider(bin, true, 0.8f);
  bin.add<DustbinWork>();

  const art::PictureShare tip = art::hintHandTip();
  SceneObject& hand = kit::spriteObject(b.engine, "BinHint", nullptr, {}, picture("hint-hand", [] { return art::hintHand(kHandSize); },
                                                                                  kToolPixelsPerUnit, {tip.x, tip.y}),
                                        {"Effects", 5});
  SceneObject& ghost = kit::spriteObject(b.engine, "HintPiece", &hand, {}, nullptr, {"Effects", 4});
  auto& hint = hand.add<BinHint>();
  hint.bin = bin.ref();
  hint.ghost = ghost.ref();
  return bin;
}

// The pieces lie on the carpet from the start, each draggable on its own.
void buildBrokenPieces(LevelBuild& b) {
  int i = 0;
  for (eng::Vec2 place : b.values.piecePlaces) {
    const std::uint32_t seed = static_cast<std::uint32_t>(i + 1);
    const eng::Vec3 at{kCarpetCentre.x + place.x, kCarpetCentre.y + place.y, 0};
    SceneObject& piece = kit::spriteObject(b.engine, tool_kinds::kBrokenPiece.name + std::to_string(i + 1), nullptr, at,
                                           picture("broken-piece-" + std::to_string(i),
                                                   [seed] { return art::brokenPiece(seed, 150); }),
                                           {"Tools", 0});
    piece.tag = tool_kinds::kBrokenPiece.tag;
    piece.localEuler = {0, 0, static_cast<float>((i * 67) % 80 - 40)};
    kit::spriteCollider(piece, false, 0.8f);
    addIdleBob(piece);
    piece.add<DragObjects>();
    grabAnywhere(piece, piece);
    ++i;
  }
}

}  // namespace loom::level_kit
