// The scene "CollectionScene": every carpet the player has cleaned, drawn clean on cards six to a
// page, paged by arrows and swipes; a card opens the carpet's before and after, with the share
// button that makes its card. The back button and the back key return to the main menu.
#include "art/menu.h"
#include "art/ui.h"
#include "core/scene_names.h"
#include "frontend/back_key.h"
#include "frontend/menu_actions.h"
#include "scenes/before_after_view.h"
#include "scenes/collection_pages.h"
#include "scenes/menu_kit.h"
#include "scenes/scenes.h"
#include "scenes/settings_panel.h"
#include "scenes/share_button.h"

namespace loom {

namespace {

using eng::SceneObject;
using eng::Vec2;

constexpr std::uint32_t kColour = 0x8E5BC4;
constexpr Vec2 kCardSize{440, 400};
// Two columns at x -235 and 235 leave 30 between cards 440 wide; rows 420 apart leave 20 between
// cards 400 high.
constexpr float kColumnX = 235;
constexpr float kFirstRowY = 500, kRowSpacing = 420;
constexpr float kPictureY = 28, kNameY = -150;
constexpr float kPagerY = -700;
constexpr float kViewPictureY = 40;
constexpr float kViewButtonsY = -650;

// The one way out to the menu, shared by the back button and the back key; `owner` is the
// component the delayed leave is tied to.
void toMenu(eng::Component& owner) {
  menu::clickSound(owner.engine());
  menu::leaveAfter(owner, menu::kLeaveDelay, scenes::MainMenu);
}

CollectionPages::Card card(eng::Engine& engine, SceneObject& canvas, int index, CollectionPages& pages) {
  const int w = static_cast<int>(kCardSize.x), h = static_cast<int>(kCardSize.y);
  // Index 3 is odd, so it goes right to x 235; 3 / 2 is 1 in whole numbers, so it lies in the
  // second row at 500 - 420 = 80.
  const Vec2 at{(index % 2 == 0 ? -1 : 1) * kColumnX, kFirstRowY - kRowSpacing * static_cast<float>(index / 2)};
  SceneObject& o = kit::uiImage(engine, "CollectionCard" + std::to_string(index + 1), canvas, at, kCardSize,
                                menukit::picture("collection-card", w, h, [=] { return art::panel(w, h); }));
  // The listener passes the index from 0, as `openCard` expects, while the object's name counts
  // from 1.
  o.add<eng::Button>().addListener([p = pages.ref<CollectionPages>(), index] { p.call(&CollectionPages::openCard, index); });
  // Has no sprite and only a token size until `showPage` sets both for the carpet it puts here.
  SceneObject& picture = kit::uiImage(engine, "Carpet", o, {0, kPictureY}, {1, 1}, nullptr);
  // Keeps the picture from taking presses meant for the card's button beneath it.
  picture.get<eng::Image>()->raycastTarget = false;
  SceneObject& name = kit::uiText(engine, "Name", o, {0, kNameY}, {kCardSize.x - 60, 60}, "", 40, menukit::kInk);
  // `showPage` turns the card on when there is a carpet for it.
  o.setActive(false);
  return {o.ref(), picture.get<eng::Image>()->ref<eng::Image>(), name.get<eng::Text>()->ref<eng::Text>()};
}

// Makes the controls that `showPage` switches and fills: it needs `previous`, `next`, `pageNumber`
// and `emptyNote` set here, and skips the ones that are not.
void pager(eng::Engine& engine, SceneObject& canvas, CollectionPages& pages) {
  auto self = pages.ref<CollectionPages>();
  auto back = menukit::picture("icon-back", [] { return art::menuIcon(art::MenuIcon::Back, 96); });
  auto forward = menukit::picture("icon-next", [] { return art::icon(art::Icon::Next, 96); });
  pages.previous = menukit::iconButton(engine, "PreviousPageBtn", canvas, {-380, kPagerY}, 130, kColour, back,
                                       [self] { self.call(&CollectionPages::PreviousPage); })
                       .ref();
  pages.next = menukit::iconButton(engine, "NextPageBtn", canvas, {380, kPagerY}, 130, kColour, forward,
                                   [self] { self.call(&CollectionPages::NextPage); })
                   .ref();
  pages.pageNumber = kit::uiText(engine, "PageNumber", canvas, {0, kPagerY}, {400, 80}, "", 48, menukit::kInk)
                         .get<eng::Text>()
                         ->ref<eng::Text>();
  SceneObject& empty = kit::uiText(engine, "EmptyCollection", canvas, {0, 120}, {860, 300},
                                   "Every carpet you clean\nwaits for you here.", 52, menukit::kSoftInk);
  pages.emptyNote = empty.ref();
}

// The before and after view over the pages, hidden until a card opens it.
BeforeAfterView& view(eng::Engine& engine, BackKey& backKey) {
  // Named so that it lasts until the function returns and spans everything built below; an unnamed
  // temporary would end on this line.
  const menukit::HiddenAtStart hidden;
  SceneObject& viewCanvas = kit::screenCanvas(engine, 20);
  viewCanvas.name = "ViewCanvas";
  // Root of the view: panel, pictures, handle and buttons are its children, so switching this one
  // object shows or hides them together. Its one-pixel picture is stretched over the screen.
  SceneObject& dim = kit::uiImage(engine, "BeforeAfterView", viewCanvas, {0, 0}, {eng::kScreenWidth, eng::kScreenHeight},
                                  menukit::picture("dim", 1, 1, art::dimPixel));
  dim.tag = "POPUP";
  auto& shown = dim.add<BeforeAfterView>();
  // The panel is 840 x 1300 around a picture of at most 760 x 1040. Its centre lies 70 above the
  // picture's, which leaves the extra room at the top for the title.
  constexpr int kPanelW = BeforeAfterView::kMaxWidth + 80, kPanelH = BeforeAfterView::kMaxHeight + 260;
  kit::uiImage(engine, "Card", dim, {0, kViewPictureY + 70}, {kPanelW, kPanelH},
               menukit::picture("panel-view", kPanelW, kPanelH, [] { return art::panel(kPanelW, kPanelH); }))
      .get<eng::Image>()->raycastTarget = false;
  // Half the tallest picture above its centre, and 90 more: 40 + 520 + 90 = 650.
  shown.title = kit::uiText(engine, "Title", dim, {0, kViewPictureY + BeforeAfterView::kMaxHeight / 2.0f + 90}, {700, 90}, "",
                            60, menukit::kInk)
                    .get<eng::Text>()
                    ->ref<eng::Text>();
  // Clean is made first, then Dirty, then the handle, in the order they lie on one another. The
  // first letter of the name picks the field to fill, so renaming these objects means changing
  // that test too.
  for (const char* which : {"Clean", "Dirty"}) {
    SceneObject& picture = kit::uiImage(engine, which, dim, {0, kViewPictureY}, {1, 1}, nullptr);
    picture.get<eng::Image>()->raycastTarget = false;
    (which[0] == 'C' ? shown.clean : shown.dirty) = picture.get<eng::Image>()->ref<eng::Image>();
  }
  // An empty parent for the bar and the knob, so that moving it moves both.
  SceneObject& handle = engine.create("WipeHandle", &dim);
  kit::uiImage(engine, "Bar", handle, {0, 0}, {10, BeforeAfterView::kMaxHeight},
               menukit::picture("wipe-bar", 10, 64, [] {
                 // Drawn 64 high and stretched to the full height, which does not show because it
                 // is one flat colour.
                 art::Image img(10, 64);
                 art::fill(img, art::hex(0xFFFFFF, 0.95f));
                 return img;
               }))
      .get<eng::Image>()->raycastTarget = false;
  kit::uiImage(engine, "Knob", handle, {0, 0}, {120, 120},
               menukit::picture("wipe-knob", 120, 120, [] {
                 art::Image img = art::button(kColour, 120, 120);
                 // The two arrows are 56 wide and start at 12 and 52, so they overlap by 16 and
                 // end at 108, leaving 12 free on either side of the 120 knob.
                 art::blendOver(img, art::menuIcon(art::MenuIcon::Back, 56), 12, 26);
                 art::blendOver(img, art::icon(art::Icon::Next, 56), 52, 26);
                 return img;
               }))
      .get<eng::Image>()->raycastTarget = false;
  shown.handle = handle.ref();

  // Hangs on the canvas rather than on `dim`, so switching `dim` off does not switch the note off
  // with it.
  ShareNote& note = shareNote(engine, viewCanvas, {0, kViewButtonsY + 130}, 1000);
  // Asks the view for its carpet when called, not now: nothing has been opened yet while the scene
  // is built. If the view is gone, it gives an empty carpet.
  shareButton(engine, dim, {170, kViewButtonsY}, 150, [v = shown.ref<BeforeAfterView>()] {
    return v.get() ? v->shown() : CleanedCarpet{};
  }, note);
  auto closeIcon = menukit::picture("icon-close", [] { return art::menuIcon(art::MenuIcon::Close, 96); });
  SceneObject& close = menukit::iconButton(engine, "CloseViewBtn", dim, {-170, kViewButtonsY}, 150, 0xE0574F, closeIcon,
                                           [v = shown.ref<BeforeAfterView>(), &engine] {
                                             menu::clickSound(engine);
                                             v.call(&BeforeAfterView::close);
                                           });
  // Ties the view to its close button, so the back key can close it the same way a tap does.
  backKey.addPanel(dim, *close.get<eng::Button>());
  dim.setActive(false);
  return shown;
}

// Builds the scene in the order its parts need one another: the pages before the buttons that call
// them, the back key before the view that registers with it, and the view before the pages are
// given their `cover` and `open`.
void buildScene(eng::Engine& engine) {
  SceneObject& canvas = menukit::menuScene(engine, 0xF1E6FA, 0xC9A9E3);
  menukit::heading(engine, canvas, "COLLECTION", kColour);
  eng::Button& settings = menukit::settingsButton(engine, canvas);

  SceneObject& pagesObject = engine.create("CollectionPages");
  auto& pages = pagesObject.add<CollectionPages>();
  // Read once, while the scene is built, so the pages are ready when `onStart` shows the first of
  // them.
  pages.carpets = cleanedCarpets(engine.prefs);
  menukit::backButton(engine, canvas, [p = pages.ref<CollectionPages>()] {
    if (p.get()) toMenu(*p.get());
  });
  BackKey& backKey = addBackKey(engine);
  backKey.otherwise = [p = pages.ref<CollectionPages>()] {
    if (p.get()) toMenu(*p.get());
  };
  // Pushed in index order, because `showPage` matches cards to carpets by their position in the
  // list.
  for (int i = 0; i < CollectionPages::kPerPage; ++i) pages.cards.push_back(card(engine, canvas, i, pages));
  pager(engine, canvas, pages);

  BeforeAfterView& shown = view(engine, backKey);
  // Without the cover, dragging the wipe handle far enough would also turn the page underneath.
  pages.cover = shown.object().ref();
  // Until this is set, `openCard` ignores taps.
  pages.open = [v = shown.ref<BeforeAfterView>()](const CleanedCarpet& carpet) { v.call(&BeforeAfterView::open, carpet); };
  settingsPanel(engine, settings, &backKey);
}

}  // namespace

// Only records the builder under the scene's name; nothing is built here.
void registerCollectionScene() { eng::SceneRegistry::add(scenes::Collection, buildScene); }

}  // namespace loom
