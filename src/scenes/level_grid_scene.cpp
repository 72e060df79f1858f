// The scenes "SelectionMode2", "SelectionMode3", "SelectionMode4" and "SelectionMode5": one
// builder for the level grids, configured by a row each (the endless grid's by its page). The selected entry shows its carpet large with its
// title ribbon and the round play button; the thumbnails below show every carpet of the mode
// small, with padlocks on the locked ones.
#include "art/menu.h"
#include "art/ui.h"
#include "core/scene_names.h"
#include "frontend/EndlessGrid.h"
#include "frontend/level_grids.h"
#include "frontend/short_note.h"
#include "scenes/menu_kit.h"
#include "scenes/scenes.h"
#include "scenes/settings_panel.h"

namespace loom {

namespace {

using eng::SceneObject;
using eng::Vec2;

struct GridLook {
  const char* heading;
  std::uint32_t colour;  // heading and title ribbons
  std::uint32_t backdropTop, backdropBottom;
  const GridRow& (*row)();
  LevelGrid& (*addGrid)(SceneObject&);
  const char* opensBy = "";  // how a locked entry opens, said on it and in a note when tapped
};

constexpr Vec2 kBigCarpet{410, 591};
constexpr float kPlayY = -185;
constexpr float kCarpetAbovePlay = 450;  // the carpet's centre above the play button
constexpr float kTitleY = 600;
constexpr Vec2 kThumbSize{176, 236};
// The carpet on a thumbnail card stays on the card's face, clear of its rounded corners and of
// the number badge along its lower edge; shaped carpets fill their whole picture, so the
// picture itself must fit.
constexpr Vec2 kThumbCarpet{104, 144};
constexpr Vec2 kThumbCarpetAt{0, 12};
constexpr Vec2 kTickAt{60, 88};  // the finished mark at the thumbnail card's top right
constexpr float kTickSize = 64;
constexpr Vec2 kOpensByPlate{480, 100};
constexpr float kOpensByAbovePlay = 205;  // over the lower edge of the carpet
constexpr int kPerRow = 5;
constexpr float kThumbSpacingX = 198;
constexpr float kFirstThumbRowY = -420;
constexpr float kThumbRowSpacing = 262;

// The entry of `level`: the play button itself, with the padlock as its first child and the
// carpet above it; a hidden carpet (an endless one after the next) is not drawn.
SceneObject& entry(eng::Engine& engine, SceneObject& canvas, int index, int level, const GridLook& look, LevelGrid& grid,
                   bool hidden) {
  SceneObject& o = kit::uiImage(engine, "Entry" + std::to_string(index + 1), canvas, {0, kPlayY}, {210, 210},
                                menukit::picture("play-round", [] { return art::roundPlayButton(220); }));
  auto& button = o.add<eng::Button>();
  button.interactable = index == 0;  // entry 0 is open; the grid opens the others
  button.addListener([g = grid.ref<LevelGrid>(), index] { g.call(&LevelGrid::LevelSelecton, index); });
  kit::uiImage(engine, "Lock", o, {0, 0}, {150, 150}, menukit::picture("padlock-badge", [] { return art::padlockBadge(140); }))
      .get<eng::Image>()->raycastTarget = false;
  o.child(0)->setActive(index != 0);
  if (!hidden)
    kit::uiImage(engine, "Carpet", o, {0, kCarpetAbovePlay}, kBigCarpet,
                 menukit::carpetPicture(level, static_cast<int>(kBigCarpet.x), static_cast<int>(kBigCarpet.y)))
        .get<eng::Image>()->raycastTarget = false;
  if (*look.opensBy) {  // over the carpet, shown with the lock
    constexpr int w = static_cast<int>(kOpensByPlate.x), h = static_cast<int>(kOpensByPlate.y);
    SceneObject& plate = kit::uiImage(engine, "OpensBy", o, {0, kOpensByAbovePlay}, kOpensByPlate,
                                      menukit::picture("opens-by-plate", w, h, [] { return art::notePlate(w, h); }));
    plate.get<eng::Image>()->raycastTarget = false;
    kit::uiText(engine, "OpensByText", plate, {0, 0}, {kOpensByPlate.x - 40, kOpensByPlate.y - 20}, look.opensBy, 40, {1, 1, 1, 1});
    plate.setActive(index != 0);
    grid.LockWords.push_back(plate.ref());
  }
  o.setActive(index == 0);
  return o;
}

Vec2 thumbPlace(int index, int count) {
  const int row = index / kPerRow;
  const int inRow = std::min(kPerRow, count - row * kPerRow);
  const int rows = (count + kPerRow - 1) / kPerRow;
  const float y = rows == 1 ? kFirstThumbRowY - kThumbRowSpacing / 2 : kFirstThumbRowY - kThumbRowSpacing * static_cast<float>(row);
  return {(static_cast<float>(index % kPerRow) - (inRow - 1) / 2.0f) * kThumbSpacingX, y};
}

// A thumbnail: a small card with the carpet and its number, a padlock while the level is locked
// and a tick once it is finished; tapping it selects the entry. A hidden carpet is not drawn and
// its card not tappable.
void thumbnail(eng::Engine& engine, SceneObject& canvas, int index, int count, int level, const GridLook& look,
               LevelGrid& grid, bool hidden) {
  const int w = static_cast<int>(kThumbSize.x), h = static_cast<int>(kThumbSize.y);
  SceneObject& o = kit::uiImage(engine, "Thumb" + std::to_string(index + 1), canvas, thumbPlace(index, count), kThumbSize,
                                menukit::picture("thumb-card", [=] { return art::panel(w, h); }));
  auto& button = o.add<eng::Button>();
  button.addListener([g = grid.ref<LevelGrid>(), index] { g.call(&LevelGrid::GridSelection, index); });
  button.interactable = !hidden;
  if (!hidden)
    kit::uiImage(engine, "Carpet", o, kThumbCarpetAt, kThumbCarpet,
                 menukit::carpetPicture(level, static_cast<int>(kThumbCarpet.x), static_cast<int>(kThumbCarpet.y)))
        .get<eng::Image>()->raycastTarget = false;
  SceneObject& badge = kit::uiImage(engine, "Number", o, {0, -96}, {120, 42},
                                    menukit::picture("title-small-" + std::to_string(level),
                                                     [level, c = look.colour] { return art::levelTitle(level, c, 171, 60); }));
  badge.get<eng::Image>()->raycastTarget = false;
  SceneObject& lock = kit::uiImage(engine, "Lock", o, kThumbCarpetAt, {84, 84},
                                   menukit::picture("padlock-badge", [] { return art::padlockBadge(140); }));
  lock.get<eng::Image>()->raycastTarget = false;
  lock.setActive(index != 0);
  grid.ThumbnailLocks.push_back(lock.ref());
  SceneObject& tick = kit::uiImage(engine, "Finished", o, kTickAt, {kTickSize, kTickSize},
                                   menukit::picture("tick-badge", [] { return art::tickBadge(64); }));
  tick.get<eng::Image>()->raycastTarget = false;
  tick.setActive(false);
  grid.ThumbnailMarks.push_back(tick.ref());
}

// The grid `grid` of `row`'s levels on `canvas`; `hidden` tells the carpets not to draw.
void buildGrid(eng::Engine& engine, const GridLook& look, SceneObject& canvas, LevelGrid& grid, const GridRow& row,
               const std::function<bool(int level)>& hidden) {
  menukit::heading(engine, canvas, look.heading, look.colour);
  eng::Button& settings = menukit::settingsButton(engine, canvas);

  auto self = grid.ref<LevelGrid>();
  menukit::backButton(engine, canvas, [self] { self.call(&LevelGrid::BackFun); });
  BackKey& backKey = addBackKey(engine);
  backKey.otherwise = [self] { self.call(&LevelGrid::BackFun); };

  kit::uiImage(engine, "Stage", canvas, {0, 195}, {560, 840}, menukit::picture("panel-560x840", [] { return art::panel(560, 840); }))
      .get<eng::Image>()->raycastTarget = false;
  kit::uiText(engine, "PickHint", canvas, {0, 265}, {460, 200}, "Tap a carpet\nbelow to pick it", 46, menukit::kSoftInk);

  for (int i = 0; i < row.count; ++i) {
    const int level = row.firstLevel + i;
    grid.ButtonArray.push_back(entry(engine, canvas, i, level, look, grid, hidden(level)).ref());
    grid.AllText.push_back(menukit::picture("title-" + std::to_string(level),
                                            [level, c = look.colour] { return art::levelTitle(level, c, 520, 130); }));
  }
  SceneObject& title = kit::uiImage(engine, "Text", canvas, {0, kTitleY}, {520, 130}, grid.AllText.front());
  title.get<eng::Image>()->raycastTarget = false;
  grid.Text = title.ref();
  for (int i = 0; i < row.count; ++i) {
    const int level = row.firstLevel + i;
    thumbnail(engine, canvas, i, row.count, level, look, grid, hidden(level));
  }

  settingsPanel(engine, settings, &backKey);
  grid.LockedNote = look.opensBy;
  grid.Note = menukit::shortNote(engine).ref<ShortNote>();
}

template <class Grid>
LevelGrid& add(SceneObject& o) {
  return o.add<Grid>();
}

void buildHandMadeGrid(eng::Engine& engine, const GridLook& look) {
  SceneObject& canvas = menukit::menuScene(engine, look.backdropTop, look.backdropBottom);
  LevelGrid& grid = look.addGrid(engine.create("LevelGrid"));
  buildGrid(engine, look, canvas, grid, look.row(), [](int) { return false; });
}

constexpr GridLook kEndlessLook{"ENDLESS CARPETS", 0x2874A6, 0xDDEFFA, 0x8FC1E3, nullptr, nullptr};
constexpr float kArrowsX = 455, kArrowsY = 195;
constexpr Vec2 kArrowSize{110, 150};

// One page of the endless grid, with the page's arrows and the swipe that turns it.
void buildEndlessGrid(eng::Engine& engine) {
  SceneObject& canvas = menukit::menuScene(engine, kEndlessLook.backdropTop, kEndlessLook.backdropBottom);
  SceneObject& gridObject = engine.create("LevelGrid");
  EndlessGrid& grid = gridObject.add<EndlessGrid>();
  grid.page = EndlessGrid::pageToShow(engine);
  grid.shown = EndlessGrid::pageRow(grid.page);
  const int next = EndlessGrid::nextLevel(engine);
  buildGrid(engine, kEndlessLook, canvas, grid, grid.shown, [next](int level) { return level > next; });
  auto self = grid.ref<EndlessGrid>();
  gridObject.add<SwipePager>().grid = self;
  // The arrows stand beside the large carpet, clear of the thumbnails and the banner below.
  auto back = menukit::picture("icon-back", [] { return art::menuIcon(art::MenuIcon::Back, 96); });
  kit::uiButton(engine, "PreviousPageBtn", canvas, {-kArrowsX, kArrowsY}, kArrowSize,
                menukit::buttonLook(kEndlessLook.colour, 110, 150, "", back), [self] { self.call(&EndlessGrid::PreviousPage); })
      .get<eng::Button>()
      ->interactable = grid.page > 0;
  auto arrow = menukit::picture("icon-next", [] { return art::icon(art::Icon::Next, 96); });
  kit::uiButton(engine, "NextPageBtn", canvas, {kArrowsX, kArrowsY}, kArrowSize,
                menukit::buttonLook(kEndlessLook.colour, 110, 150, "", arrow), [self] { self.call(&EndlessGrid::NextPage); });
}

const GridLook kLooks[] = {
    {"NORMAL CARPETS", 0x2E9E5B, 0xE6F5D8, 0xA8D8A0, normalGridRow, add<SelectModde2>},
    {"ROYAL CARPETS", 0x8E44AD, 0xF1E2F7, 0xC7A3DA, royalGridRow, add<Mode3Selection>, "Opens with a daily gift"},
    {"SPECIAL CARPETS", 0xE07B24, 0xFFEBD1, 0xF3B37A, specialGridRow, add<Mode4selection>},
};

}  // namespace

void registerLevelGridScenes() {
  for (const GridLook& look : kLooks)
    eng::SceneRegistry::add(look.row().scene, [&look](eng::Engine& e) { buildHandMadeGrid(e, look); });
  eng::SceneRegistry::add(scenes::EndlessGrid, buildEndlessGrid);
}

}  // namespace loom
