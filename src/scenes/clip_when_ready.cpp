/*
 * Counts updates and acts on the second alone, where clip.get() may block.
 */
#include "scenes/clip_when_ready.h"

namespace loom {

void ClipWhenReady::onUpdate() {
  if (++updates_ != 2 || !clip.valid()) return;
  if (eng::AudioSource* s = source.get()) {
    s->clip = clip.get();
    s->play();
  }
}

}  // namespace loom
