/*
 * Attaches an empty listener to the dirt canvas on the same object when enabled, and detaches it
 * when disabled through the reference kept from enabling, if the canvas still exists.
 */
#include "canvas/terynaam.h"

#include "canvas/TavrinMasking.h"
#include "platform/object.h"

namespace loom {

void terynaam::koibnaam(float) {}

void terynaam::onEnable() {
  auto* canvas = object().get<TavrinMasking>();
  if (!canvas) return;
  canvas_ = canvas->ref<TavrinMasking>();
  canvas->add_OnPrecentageAlphaChange({this, [self = ref<terynaam>()](float per) { self.call(&terynaam::koibnaam, per); }});
}

void terynaam::onDisable() {
  if (TavrinMasking* canvas = canvas_.get()) canvas->remove_OnPrecentageAlphaChange({this, {}});
}

}  // namespace loom
