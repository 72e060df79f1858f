#include "frontend/level_grids.h"

#include "ads/AdsNetwork.h"
#include "core/scene_names.h"
#include "core/stored_keys.h"
#include "frontend/LoadingMenu.h"
#include "frontend/menu_actions.h"

namespace loom {

namespace {

constexpr int kLastNormalOpener = 9;  // "Level"/"LevelN" of levels 1-9 open the next entry

GridRow normal() {
  GridRow row{scenes::NormalGrid, 1, 10, {}};
  for (int n = 1; n <= kLastNormalOpener; ++n) {
    row.rules.push_back({keys::levelKey(n), n, n});
    row.rules.push_back({keys::Level, n, n});
  }
  return row;
}

// The royal carpets open by the daily rewards; "Level13" opens entry 8 and "Level19" entry 3,
// so the eight claims open eight different entries.
GridRow royal() {
  return {scenes::RoyalGrid, 11, 9,
          {{"Level11", 11, 1}, {"Level12", 12, 2}, {"Level13", 13, 8}, {"Level14", 14, 4}, {"Level15", 15, 5},
           {"Level16", 16, 6}, {"Level17", 17, 7}, {"Level18", 18, 8}, {"Level19", 19, 3}}};
}

// Starting special level N writes "Level" and "LevelN" and opens level N + 1.
GridRow special() {
  GridRow row{scenes::SpecialGrid, 20, 5, {}};
  for (int n = 20; n <= 23; ++n) {
    row.rules.push_back({keys::Level, n, n - 19});
    row.rules.push_back({keys::levelKey(n), n, n - 19});
  }
  return row;
}

eng::Button* buttonOf(const eng::Ref<eng::SceneObject>& entry) { return entry ? entry->get<eng::Button>() : nullptr; }

}  // namespace

const GridRow& normalGridRow() {
  static const GridRow row = normal();
  return row;
}
const GridRow& royalGridRow() {
  static const GridRow row = royal();
  return row;
}
const GridRow& specialGridRow() {
  static const GridRow row = special();
  return row;
}

void LevelGrid::onStart() {
  AdsNetwork::instance.call(&AdsNetwork::ShowBanner);
  for (const GridOpenRule& rule : row().rules)
    if (engine().prefs.getInt(rule.key) == rule.value) setLocked(rule.entry, false);
  keepUnbuiltLevelsLocked();
}

void LevelGrid::setLocked(int entry, bool locked) {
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
  for (int i = 0; i < static_cast<int>(ButtonArray.size()); ++i)
    if (!eng::SceneRegistry::has(scenes::levelScene(row().firstLevel + i))) setLocked(i, true);
}

void LevelGrid::GridSelection(int Btn) {
  menu::clickSound();
  showEntry(Btn);
}

void LevelGrid::showEntry(int entry) {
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
  menu::clickSound();
  Value1 = value;
  menu::playSound();
  invoke("LoadLevel", menu::kLeaveDelay, [this] { startSelected(); });
}

// The target is read when the wait ends: the last press wins.
void LevelGrid::startSelected() {
  if (Value1 < 0 || Value1 >= row().count) return;
  LoadingMenu::goTo(engine(), scenes::levelScene(row().firstLevel + Value1));
}

void LevelGrid::BackFun() {
  menu::clickSound();
  menu::leaveAfter(*this, menu::kLeaveDelay, scenes::ModeSelection);
}

void SelectModde2::onStart() {
  LevelGrid::onStart();
  Funt();
}

void SelectModde2::Funt() {
  const int last = engine().prefs.getInt(keys::Level);
  if (last <= kLastNormalOpener) {
    showEntry(last);
    return;
  }
  for (auto& element : ButtonArray)
    if (element) element->setActive(false);
  if (Text) Text->setActive(false);
}

}  // namespace loom
