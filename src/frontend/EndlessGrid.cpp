#include "frontend/EndlessGrid.h"

#include <cmath>

#include "core/endless_progress.h"
#include "core/game_session.h"
#include "core/generated_rows.h"
#include "core/scene_names.h"
#include "frontend/menu_actions.h"

namespace loom {

namespace {

constexpr float kSwipeAcross = 220;  // screen pixels sideways that turn the page

// The page kept from the last turn in this run (-1: none).
struct KeptPage {
  int page = -1;
};

int lastPage() { return (kLastEndlessLevel - firstEndlessLevel()) / EndlessGrid::kPerPage; }

}  // namespace

int EndlessGrid::nextLevel(eng::Engine& engine) {
  return std::min(std::max(highestEndlessFinished(engine.prefs) + 1, firstEndlessLevel()), kLastEndlessLevel);
}

int EndlessGrid::pageToShow(eng::Engine& engine) {
  const int kept = game(engine).slot<KeptPage>().page;
  return kept >= 0 ? kept : (nextLevel(engine) - firstEndlessLevel()) / kPerPage;
}

GridRow EndlessGrid::pageRow(int page) {
  const int first = firstEndlessLevel() + page * kPerPage;
  return {scenes::EndlessGrid, first, std::min(kPerPage, kLastEndlessLevel - first + 1), {}};
}

// Every carpet up to the next one is open; the grid then marks the finished ones and shows the
// next one, or the first of a page without it.
void EndlessGrid::onStart() {
  const int next = nextLevel(engine());
  for (int i = 0; i < shown.count; ++i) setLocked(i, shown.firstLevel + i > next);
  LevelGrid::onStart();
}

void EndlessGrid::NextPage() { turnTo(std::min(page + 1, lastPage())); }
void EndlessGrid::PreviousPage() { turnTo(std::max(page - 1, 0)); }

void EndlessGrid::turnTo(int newPage) {
  if (newPage == page) return;
  menu::clickSound(engine());
  game(engine()).slot<KeptPage>().page = newPage;
  engine().loadScene(scenes::EndlessGrid);
}

void SwipePager::onUpdate() {
  const eng::Input& input = engine().input;
  if (input.pointerDown()) {
    pressed_ = true;
    from_ = input.pointerPosition();
  }
  if (!pressed_ || !input.pointerUp()) return;
  pressed_ = false;
  const eng::Vec2 moved = input.pointerPosition() - from_;
  if (std::abs(moved.x) < kSwipeAcross || std::abs(moved.x) < 2 * std::abs(moved.y)) return;
  if (EndlessGrid* g = grid.get()) moved.x < 0 ? g->NextPage() : g->PreviousPage();
}

}  // namespace loom
