// The tools that pick things up by hand: the scrap picker, which carries its own collider, and
// the dustbin with the broken pieces the player drags into it.
#include "art/broken_pieces.h"
#include "art/tools.h"
#include "scenes/level_build.h"
#include "scenes/level_layout.h"
#include "tools/DragObjects.h"
#include "tools/DustbinWork.h"
#include "tools/ScrapCollision.h"

namespace loom::level_kit {

namespace {
using eng::SceneObject;
using namespace layout;
constexpr float kJawShare = 0.45f;  // the picker's collider covers its jaws, not its pole
}  // namespace

void buildScrap(LevelBuild& b) {
  SceneObject& picker = toolObject(b, "Scrap", picture("scrap-picker", [] { return art::scrapPicker(false, 300); }));
  addIdleBob(picker);
  kit::spriteCollider(picker, false, kJawShare);
  picker.add<ScrapCollision>().Speed = b.values.scrapSpeed;
  b.controller.Scrap = picker.ref();
}

void buildDustbin(LevelBuild& b) {
  SceneObject& bin = toolObject(b, "DustBin", picture("dustbin", [] { return art::dustbin(true, 260); }));
  kit::spriteCollider(bin, true, 0.8f);
  bin.add<DustbinWork>();
  b.controller.dUSTBIN = bin.ref();
}

// The pieces lie on the carpet from the start, each draggable on its own.
void buildBrokenPieces(LevelBuild& b) {
  int i = 0;
  for (eng::Vec2 place : b.values.piecePlaces) {
    const std::uint32_t seed = static_cast<std::uint32_t>(i + 1);
    const eng::Vec3 at{kCarpetCentre.x + place.x, kCarpetCentre.y + place.y, 0};
    SceneObject& piece = kit::spriteObject(b.engine, "BrokenPiece" + std::to_string(i + 1), nullptr, at,
                                           picture("broken-piece-" + std::to_string(i),
                                                   [seed] { return art::brokenPiece(seed, 150); }),
                                           {"Tools", 0});
    piece.tag = "Break";
    piece.localEuler = {0, 0, static_cast<float>((i * 67) % 80 - 40)};
    kit::spriteCollider(piece, false, 0.8f);
    addIdleBob(piece);
    piece.add<DragObjects>();
    ++i;
  }
}

}  // namespace loom::level_kit
