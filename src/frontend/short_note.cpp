/*
 * Numbers each note as it is shown; a finished wait hides the plate only if its number is still
 * the newest.
 */
#include "frontend/short_note.h"

namespace loom {

void ShortNote::Show(const std::string& text) {
  if (eng::Text* t = words.get()) t->text = text;
  if (plate) plate->setActive(true);
  startRoutine(hideLater(++shown_));
}

eng::Routine ShortNote::hideLater(int shown) {
  co_await eng::WaitReal{kSeconds};
  if (shown == shown_ && plate) plate->setActive(false);
}

}  // namespace loom
