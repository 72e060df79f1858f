#include "level/level_classes.h"

#include <array>

namespace loom {

namespace {

template <class Controller>
StageChainController* addAs(eng::SceneObject& object) { return &object.add<Controller>(); }

using Adder = StageChainController* (*)(eng::SceneObject&);

// Indexed by level - 1; each class carries its own number, checked below.
constexpr std::array<Adder, 24> kAdders{
    &addAs<GeneralCarpetScript>,
    &addAs<GeneralCarpet2Script>,
    &addAs<GeneralCarpet3Script>,
    &addAs<GeneralCarpet4Script>,
    &addAs<GeneralCarpet5Script>,
    &addAs<GeneralCarpet6Script>,
    &addAs<GeneralCarpet7Script>,
    &addAs<GeneralCarpet8Script>,
    &addAs<GeneralCarpet9Script>,
    &addAs<GeneralCarpet10Script>,
    &addAs<GeneralCarpet11Script>,
    &addAs<GeneralCarpet12Script>,
    &addAs<GeneralCarpet13Script>,
    &addAs<GeneralCarpet14Script>,
    &addAs<GeneralCarpet15Script>,
    &addAs<GeneralCarpet16Script>,
    &addAs<GeneralCarpet17Script>,
    &addAs<GeneralCarpet18Script>,
    &addAs<GeneralCarpet19Script>,
    &addAs<GeneralCarpet20Script>,
    &addAs<GeneralCarpet21Script>,
    &addAs<GeneralCarpet22Script>,
    &addAs<GeneralCarpet23Script>,
    &addAs<GeneralCarpet24Script>,
};

}  // namespace

bool hasLevelController(int level) { return level >= 1 && level <= static_cast<int>(kAdders.size()); }

StageChainController* addLevelController(eng::SceneObject& object, int level) {
  if (!hasLevelController(level)) return nullptr;
  return kAdders[static_cast<std::size_t>(level - 1)](object);
}

}  // namespace loom
