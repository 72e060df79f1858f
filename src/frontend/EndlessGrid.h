#pragma once
// The endless carpets' grid ("SelectionMode5"), one page of the level grid at a time: the
// finished carpets marked, the next one open, those after it hidden. Previous and next, or a
// swipe across the screen, turn the page (the scene is built again for it); back leads to the
// mode selection as from the other grids.
#include "frontend/level_grids.h"

namespace loom {

class EndlessGrid : public LevelGrid {
 public:
  static constexpr int kPerPage = 10;

  // The page shown when the grid is built: the one kept from the last page turn, else the page
  // of the next carpet to play.
  static int pageToShow(eng::Engine& engine);
  // The row of page `page` (from 0): its levels, none opened by rules (the grid opens them).
  static GridRow pageRow(int page);
  // The next endless carpet to play: the one after the highest finished.
  static int nextLevel(eng::Engine& engine);

  int page = 0;
  GridRow shown;

  const GridRow& row() const override { return shown; }
  void onStart() override;
  void NextPage();
  void PreviousPage();

 private:
  void turnTo(int newPage);
};

// Turns the page of the grid when a press moves across the screen far enough, sideways.
class SwipePager : public eng::Component {
 public:
  eng::Ref<EndlessGrid> grid;
  void onUpdate() override;

 private:
  bool pressed_ = false;
  eng::Vec2 from_;
};

}  // namespace loom
