#pragma once
// The three level grids, one family: `SelectModde2` (normal carpets), `Mode3Selection` (royal)
// and `Mode4selection` (special). They share fields and operations and differ only by their row
// of `GridRow`, made from the roster's levels of the mode: size, first level, and the keys that
// open entries when the grid starts. At start each grid marks the levels the player has
// finished and selects the next one to play.
#include <string>
#include <vector>

#include "platform/engine.h"

namespace loom {

class ShortNote;

// At start, entry `entry` opens when the preference `key` holds `value`.
struct GridOpenRule {
  std::string key;
  int value;
  int entry;
};

struct GridRow {
  const char* scene;
  int firstLevel;  // level of entry 0
  int count;       // entries
  std::vector<GridOpenRule> rules;  // checked in this order
};

const GridRow& normalGridRow();
const GridRow& royalGridRow();
const GridRow& specialGridRow();

class LevelGrid : public eng::Component {
 public:
  // One per level in level order: the entry's button is its lock (not interactable = locked),
  // its first child the lock mark. Only the selected entry is active.
  std::vector<eng::Ref<eng::SceneObject>> ButtonArray;
  std::vector<eng::SpritePtr> AllText;  // title picture per entry
  eng::Ref<eng::SceneObject> Text;      // shows the selected entry's title picture
  int Value1 = 0;                       // entry whose play button was pressed last
  // The thumbnails' own lock marks, hidden with their entry's; and where a grid has them, the
  // entries' words on how they open, hidden with them.
  std::vector<eng::Ref<eng::SceneObject>> ThumbnailLocks;
  std::vector<eng::Ref<eng::SceneObject>> LockWords;
  // The thumbnails' finished marks, shown on the levels the player has finished.
  std::vector<eng::Ref<eng::SceneObject>> ThumbnailMarks;
  // What a tap on a locked entry's thumbnail says in the screen's short note (empty: nothing).
  std::string LockedNote;
  eng::Ref<ShortNote> Note;

  virtual const GridRow& row() const = 0;

  void onStart() override;

  void GridSelection(int Btn);
  void LevelSelecton(int value);
  void BackFun();

 protected:
  void showEntry(int entry);
  // Selects the first open entry not finished yet; with every open one finished, the entry of
  // the level played last if it is in this grid, else the first.
  void selectNext();
  // Opening an entry makes its button interactable and hides its lock marks.
  void setLocked(int entry, bool locked);

 private:
  bool locked(int entry) const;
  void keepUnbuiltLevelsLocked();
  void startSelected();
};

class SelectModde2 : public LevelGrid {
 public:
  const GridRow& row() const override { return normalGridRow(); }
  // The initial selection, as every grid makes it at start.
  void Funt() { selectNext(); }
};

class Mode3Selection : public LevelGrid {
 public:
  const GridRow& row() const override { return royalGridRow(); }
};

class Mode4selection : public LevelGrid {
 public:
  const GridRow& row() const override { return specialGridRow(); }
};

}  // namespace loom
