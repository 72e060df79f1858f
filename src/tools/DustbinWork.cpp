/*
 * Takes a broken piece out of the player's hands on first contact, animates it into the bin and
 * counts it, ending the stage when the count is full.
 */
#include "tools/DustbinWork.h"

#include "tools/DragObjects.h"
#include "tools/tool_kinds.h"
#include "tools/tool_levels.h"
#include "tools/tool_support.h"

namespace loom {

namespace {
constexpr eng::Vec3 kInsideBin{0, -0.5f, 0};
constexpr float kJumpHeight = 1;
constexpr int kJumps = 1;
constexpr float kJumpSeconds = 1;
constexpr float kShrinkSeconds = 0.5f;
}  // namespace

void DustbinWork::onContactBegin(eng::BoxCollider2D& other) {
  if (!isKind(object(), tool_kinds::kDustbin)) return;
  eng::SceneObject& piece = other.object();
  if (!isKind(piece, tool_kinds::kBrokenPiece) || !tool_levels::hasDustbin(tools::playedLevel(engine()))) return;

  // Parented before the jump, because kInsideBin is a position relative to the bin.
  piece.setParent(&object(), true);
  engine().tweens.jumpLocal(piece, kInsideBin, kJumpHeight, kJumps, kJumpSeconds);
  // The shrink takes half the time of the jump, so the piece vanishes in mid-flight.
  engine().tweens.scale(piece, {0, 0, 0}, kShrinkSeconds);
  // Without its drag behaviour the piece cannot glide home against the jump, and without its
  // collider it cannot touch the bin again and be counted twice.
  piece.remove<DragObjects>();
  piece.remove<eng::BoxCollider2D>();

  LevelContent* controller = tools::playedContent(engine());
  if (!controller) return;
  controller->FillDustbin.push_back(piece.ref());
  if (static_cast<int>(controller->FillDustbin.size()) == tool_levels::kDustbinPieces) tools::endStage(engine(), tools::playedLevel(engine()), Operation::VacumeCome);
}

}  // namespace loom
