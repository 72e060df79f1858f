/*
 * Builds each grid's row from the level roster and runs the grid screen on it. On start, stored
 * keys open entries, then levels without a scene are locked again. Selecting an entry only changes
 * what is shown; its play button records the entry and, after a delay, turns it into a level
 * number for the loading screen. Entries count from 0 within a mode, so the row's first level is
 * the offset between the two.
 */
#include "frontend/level_grids.h"

#include "ads/AdsNetwork.h"
#include "core/scene_names.h"
#include "core/stored_keys.h"
#include "frontend/LoadingMenu.h"
#include "frontend/menu_actions.h"
#include "core/level_roster.h"

namespace loom {

namespace {

// A grid's entries are its mode's levels; a level's keys holding its number open the entry the
// level's row names.
GridRow gridOf(Mode mode) {
  const ModeLevels levels = levelsOf(mode);
  const LevelRow* first = levelRow(levels.first);
  GridRow row{first ? first->grid : "", levels.first, levels.count, {}};
  for (int level = levels.first; level <= levels.last(); ++level) {
    const LevelRow& r = *levelRow(level);
    // A level that opens nothing has 0 here and adds no rule.
    if (r.opensLevel == 0) continue;
    // The key must hold the finished level's own number, while the entry is that of the level it
    // opens: in a mode starting at level 11, opening level 14 gives entry 3.
    for (const std::string& key : r.openKeys) row.rules.push_back({key, level, r.opensLevel - levels.first});
  }
  return row;
}

eng::Button* buttonOf(const eng::Ref<eng::SceneObject>& entry) { return entry ? entry->get<eng::Button>() : nullptr; }

}  // namespace

const GridRow& normalGridRow() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid; the
  // other two rows work the same way.
  static const GridRow row = gridOf(Mode::Normal);
  return row;
}
const GridRow& royalGridRow() {
  static const GridRow row = gridOf(Mode::Royal);
  return row;
}
const GridRow& specialGridRow() {
  static const GridRow row = gridOf(Mode::Special);
  return row;
}

void LevelGrid::onStart() {
  AdsNetwork::instance(engine()).call(&AdsNetwork::ShowBanner);
  for (const GridOpenRule& rule : row().rules)
    if (engine().prefs.getInt(rule.key) == rule.value) setLocked(rule.entry, false);
  // Must follow the rules above, or a stored key could reopen an entry whose level has no scene.
  keepUnbuiltLevelsLocked();
}

void LevelGrid::setLocked(int entry, bool locked) {
  // Entries come from the roster and the buttons from the scene, so an entry beyond the scene's
  // list is ignored. `ThumbnailLocks` has its own length and is checked separately.
  if (entry < 0 || entry >= static_cast<int>(ButtonArray.size())) return;
  const auto& element = ButtonArray[static_cast<std::size_t>(entry)];
  if (eng::Button* button = buttonOf(element)) button->interactable = !locked;
  if (element)
    if (eng::SceneObject* lock = element->child(0)) lock->setActive(locked);
  if (entry < static_cast<int>(ThumbnailLocks.size()))
    if (auto& lock = ThumbnailLocks[static_cast<std::size_t>(entry)]) lock->setActive(locked);
}

// A level whose scene this build does not have yet cannot be started, whatever the keys say.
void LevelGrid::keepUnbuiltLevelsLocked() {
  // Only ever locks: an entry whose scene exists keeps the state it already has.
  for (int i = 0; i < static_cast<int>(ButtonArray.size()); ++i)
    if (!eng::SceneRegistry::has(scenes::levelScene(row().firstLevel + i))) setLocked(i, true);
}

void LevelGrid::GridSelection(int Btn) {
  menu::clickSound(engine());
  showEntry(Btn);
}

void LevelGrid::showEntry(int entry) {
  for (int i = 0; i < row().count && i < static_cast<int>(ButtonArray.size()); ++i)
    if (auto& element = ButtonArray[static_cast<std::size_t>(i)]) element->setActive(false);
  // The entries are hidden before this check, so an index out of range leaves none showing. The
  // title keeps its last picture when the entry has none in `AllText`.
  if (entry < 0 || entry >= static_cast<int>(ButtonArray.size())) return;
  if (auto& element = ButtonArray[static_cast<std::size_t>(entry)]) element->setActive(true);
  if (eng::SceneObject* title = Text.get(); title && entry < static_cast<int>(AllText.size())) {
    title->setActive(true);
    if (auto* image = title->get<eng::Image>()) image->sprite = AllText[static_cast<std::size_t>(entry)];
  }
}

void LevelGrid::LevelSelecton(int value) {
  menu::clickSound(engine());
  // Stored at once but read only after the delay; with a first level of 11, a value of 2 starts
  // level 13.
  Value1 = value;
  menu::playSound(engine());
  invoke("LoadLevel", menu::kLeaveDelay, [this] { startSelected(); });
}

// The target is read when the wait ends: the last press wins.
void LevelGrid::startSelected() {
  // An entry outside the row starts nothing and the grid stays up.
  if (Value1 < 0 || Value1 >= row().count) return;
  LoadingMenu::goTo(engine(), scenes::levelScene(row().firstLevel + Value1));
}

void LevelGrid::BackFun() {
  menu::clickSound(engine());
  menu::leaveAfter(*this, menu::kLeaveDelay, scenes::ModeSelection);
}

void SelectModde2::onStart() {
  // The shared start settles the locks first; Funt then only picks which entry is visible.
  LevelGrid::onStart();
  Funt();
}

void SelectModde2::Funt() {
  // "Level" holding N shows entry N, level N + 1's, while the grid has one.
  const int last = engine().prefs.getInt(keys::Level);
  // In a row of 10, a stored 9 shows the last entry, while 10 falls through and hides every entry
  // along with the title.
  if (last < row().count) {
    showEntry(last);
    return;
  }
  for (auto& element : ButtonArray)
    if (element) element->setActive(false);
  if (Text) Text->setActive(false);
}

}  // namespace loom
