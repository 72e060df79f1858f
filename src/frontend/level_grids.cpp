/*
 * Builds each mode's grid row from the level roster and runs the three level grids on it. At start
 * the stored keys open entries, entries without a built scene are locked again, finished marks are
 * set, and the first open unfinished entry is selected. From then on a thumbnail tap changes the
 * visible entry, while a play press stores its entry and hands over to the loading screen after a
 * short wait. An entry is its level minus the row's first level throughout.
 */
#include "frontend/level_grids.h"

#include <algorithm>

#include "ads/AdsNetwork.h"
#include "core/scene_names.h"
#include "core/stored_keys.h"
#include "frontend/LoadingMenu.h"
#include "frontend/menu_actions.h"
#include "core/level_progress.h"
#include "core/level_roster.h"
#include "frontend/short_note.h"

namespace loom {

namespace {

// A grid's entries are its mode's levels; a level's keys holding its number open the entry the
// level's row names.
GridRow gridOf(Mode mode) {
  const ModeLevels levels = levelsOf(mode);
  const LevelRow* first = levelRow(levels.first);
  GridRow row{first ? first->grid : "", levels.first, levels.count, {}};
  // A rule holds when the key's value is the level's own number. If the first level is 1 and level
  // 3 opens level 4, the key must hold 3, and entry 3 (4 - 1) opens.
  for (int level = levels.first; level <= levels.last(); ++level) {
    const LevelRow& r = *levelRow(level);
    if (r.opensLevel == 0) continue;
    for (const std::string& key : r.openKeys) row.rules.push_back({key, level, r.opensLevel - levels.first});
  }
  return row;
}

eng::Button* buttonOf(const eng::Ref<eng::SceneObject>& entry) { return entry ? entry->get<eng::Button>() : nullptr; }

}  // namespace

const GridRow& normalGridRow() {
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
  // Must follow the rules, which may have just opened such an entry, and precede selectNext, which
  // reads the locks.
  keepUnbuiltLevelsLocked();
  for (int i = 0; i < static_cast<int>(ThumbnailMarks.size()); ++i)
    if (auto& mark = ThumbnailMarks[static_cast<std::size_t>(i)])
      mark->setActive(levelFinished(engine().prefs, row().firstLevel + i));
  selectNext();
}

bool LevelGrid::locked(int entry) const {
  // An entry outside the array, or without a button, counts as locked.
  const eng::Button* button = entry >= 0 && entry < static_cast<int>(ButtonArray.size())
                                  ? buttonOf(ButtonArray[static_cast<std::size_t>(entry)])
                                  : nullptr;
  return !button || !button->interactable;
}

void LevelGrid::selectNext() {
  const int entries = std::min(row().count, static_cast<int>(ButtonArray.size()));
  for (int i = 0; i < entries; ++i)
    if (!locked(i) && !levelFinished(engine().prefs, row().firstLevel + i)) {
      showEntry(i);
      return;
    }
  // A last-played level of another grid falls outside 0 to entries - 1 and gives entry 0: with
  // first level 21 and level 5 stored, `played` is -16.
  const int played = engine().prefs.getInt(keys::Level) - row().firstLevel;
  showEntry(played >= 0 && played < entries ? played : 0);
}

// The button's interactable flag is the lock that `locked` reads back; the marks just follow it,
// and a mark list shorter than the grid is skipped past its end.
void LevelGrid::setLocked(int entry, bool locked) {
  if (entry < 0 || entry >= static_cast<int>(ButtonArray.size())) return;
  const auto& element = ButtonArray[static_cast<std::size_t>(entry)];
  if (eng::Button* button = buttonOf(element)) button->interactable = !locked;
  if (element)
    if (eng::SceneObject* lock = element->child(0)) lock->setActive(locked);
  for (const auto* marks : {&ThumbnailLocks, &LockWords})
    if (entry < static_cast<int>(marks->size()))
      if (auto& mark = (*marks)[static_cast<std::size_t>(entry)]) mark->setActive(locked);
}

// A level whose scene this build does not have yet cannot be started, whatever the keys say.
void LevelGrid::keepUnbuiltLevelsLocked() {
  for (int i = 0; i < static_cast<int>(ButtonArray.size()); ++i)
    if (!eng::SceneRegistry::has(scenes::levelScene(row().firstLevel + i))) setLocked(i, true);
}

void LevelGrid::GridSelection(int Btn) {
  menu::clickSound(engine());
  showEntry(Btn);
  if (locked(Btn) && !LockedNote.empty()) Note.call(&ShortNote::Show, LockedNote);
}

void LevelGrid::showEntry(int entry) {
  // Hides the row's entries before showing one, so a bad index leaves none of them visible and the
  // title unchanged.
  for (int i = 0; i < row().count && i < static_cast<int>(ButtonArray.size()); ++i)
    if (auto& element = ButtonArray[static_cast<std::size_t>(i)]) element->setActive(false);
  if (entry < 0 || entry >= static_cast<int>(ButtonArray.size())) return;
  if (auto& element = ButtonArray[static_cast<std::size_t>(entry)]) element->setActive(true);
  if (eng::SceneObject* title = Text.get(); title && entry < static_cast<int>(AllText.size())) {
    title->setActive(true);
    if (auto* image = title->get<eng::Image>()) image->sprite = AllText[static_cast<std::size_t>(entry)];
  }
}

void LevelGrid::LevelSelecton(int value) {
  menu::clickSound(engine());
  Value1 = value;
  menu::playSound(engine());
  invoke("LoadLevel", menu::kLeaveDelay, [this] { startSelected(); });
}

// The target is read when the wait ends: the last press wins.
void LevelGrid::startSelected() {
  if (Value1 < 0 || Value1 >= row().count) return;
  LoadingMenu::goTo(engine(), scenes::levelScene(row().firstLevel + Value1));
}

void LevelGrid::BackFun() {
  menu::clickSound(engine());
  menu::leaveAfter(*this, menu::kLeaveDelay, scenes::ModeSelection);
}

}  // namespace loom
