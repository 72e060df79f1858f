/*
 * Fills the package dialogs' shared skin with two callbacks, which turn each requested size and
 * colour into a keyed menukit picture when a dialog asks for one.
 */
#include "scenes/package_skin.h"

#include <algorithm>
#include <cmath>

#include "art/ui.h"
#include "platform/packages/package_ui.h"
#include "scenes/menu_kit.h"

namespace loom {

namespace {

std::uint32_t hexOf(eng::Color c) {
  auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

std::string sizeKey(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

}  // namespace

void dressPackageDialogs() {
  eng::package_ui::Skin& skin = eng::package_ui::skin();
  // A filled card callback marks the skin as dressed.
  if (skin.card) return;
  skin.card = [](int w, int h) { return menukit::picture("panel-" + sizeKey(w, h), w, h, [=] { return art::panel(w, h); }); };
  skin.button = [](eng::Color colour, int w, int h, bool enabled) {
    const std::uint32_t c = hexOf(colour);
    const art::ButtonLook look = enabled ? art::ButtonLook::Normal : art::ButtonLook::Greyed;
    // Colour, size and greyed state all go into the key, so differing faces never share one.
    return menukit::picture("button-" + std::to_string(c) + "-" + sizeKey(w, h) + (enabled ? "" : "-greyed"), w, h,
                            [=] { return art::button(c, w, h, look); });
  };
}

}  // namespace loom
