/*
 * Builds a share button and the note that reports what came of a press. Each press asks for the
 * carpet at that moment, has its card made and handed over, and passes the returned outcome to the
 * note, which shows itself and later switches its own object off. The note has to be built first,
 * because the button's handler takes a reference to it.
 */
#include "scenes/share_button.h"

#include "art/ui.h"
#include "core/SoundManager.h"
#include "scenes/menu_kit.h"
#include "scenes/share_card.h"

namespace loom {

namespace {

constexpr float kNoteHeight = 110;

}  // namespace

void ShareNote::show(const eng::ShareOutcome& outcome) {
  if (eng::Text* words = text.get()) {
    words->text = outcome.message;
    words->color = outcome.ok ? eng::Color{1, 1, 1, 1} : eng::Color{1, 0.78f, 0.7f, 1};
  }
  // Stamped anew on each showing, so a repeat restarts the wait: shown at 10 s and again at 12 s,
  // the note goes at the first update from 16 s on.
  shownAt_ = engine().clock.realTime();
  object().setActive(true);
}

void ShareNote::onUpdate() {
  if (engine().clock.realTime() - shownAt_ >= kShownSeconds) object().setActive(false);
}

ShareNote& shareNote(eng::Engine& engine, eng::SceneObject& canvas, eng::Vec2 at, float width) {
  const int w = static_cast<int>(width), h = static_cast<int>(kNoteHeight);
  // The width is part of the key, so notes of different widths do not ask for their pictures under
  // the same one.
  eng::SceneObject& back = kit::uiImage(engine, "ShareNote", canvas, at, {width, kNoteHeight},
                                        menukit::picture("share-note-" + std::to_string(w), w, h, [w, h] {
                                          art::Image img(w, h);
                                          // A radius of half the height, 55, makes both ends full
                                          // half circles.
                                          art::fillRoundRect(img, 0, 0, static_cast<float>(w), static_cast<float>(h), h / 2.0f,
                                                             art::hex(0x2B1A10, 0.86f));
                                          return img;
                                        }));
  back.get<eng::Image>()->raycastTarget = false;
  eng::SceneObject& words = kit::uiText(engine, "ShareNoteText", back, {0, 0}, {width - 60, kNoteHeight - 30}, "", 34);
  auto& note = back.add<ShareNote>();
  note.text = words.get<eng::Text>()->ref<eng::Text>();
  back.setActive(false);
  return note;
}

eng::SceneObject& shareButton(eng::Engine& engine, eng::SceneObject& parent, eng::Vec2 at, float size,
                              std::function<CleanedCarpet()> which, ShareNote& note) {
  auto icon = menukit::picture("icon-share", [] { return art::icon(art::Icon::Share, 96); });
  return menukit::iconButton(engine, "ShareButton", parent, at, size, 0x3E8EDE, icon,
                             [&engine, which = std::move(which), shown = note.ref<ShareNote>()] {
                               // Without a sound manager the press is silent but still shares.
                               if (SoundManager* sounds = SoundManager::instance(engine).get())
                                 sounds->PlayEffect(sounds->NormalButtonSound);
                               const eng::ShareOutcome outcome = shareCarpetCard(engine, which());
                               shown.call(&ShareNote::show, outcome);
                             });
}

}  // namespace loom
