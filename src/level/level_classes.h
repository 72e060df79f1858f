/*
 * Gives each level from 2 to 24 a controller type of its own and gathers these, with the first
 * level's class, in the type list LevelClasses. The list carries no data: the two lookup functions
 * take an empty ControllerClasses object only so that the compiler can deduce the classes from it.
 * They then compare the kLevel of one class after another with the requested number and stop at
 * the first match. A scene object can thus be given the right component from a plain integer,
 * without a hand-written switch.
 */
#pragma once
// The controllers of the levels after the first, one class each; the digits in the name are the
// level number.
#include "level/GeneralCarpetScript.h"
#include "level/NumberedController.h"

namespace loom {

// The bodies are empty, so the kLevel that the lookups read is inherited from the base, which is
// given the class itself and its number. The number in the template argument has to be unique: if
// two listed classes carried the same kLevel, the one earlier in LevelClasses would be added and
// the other could not be reached by number.
class GeneralCarpet2Script final : public NumberedController<GeneralCarpet2Script, 2> {};
class GeneralCarpet3Script final : public NumberedController<GeneralCarpet3Script, 3> {};
class GeneralCarpet4Script final : public NumberedController<GeneralCarpet4Script, 4> {};
class GeneralCarpet5Script final : public NumberedController<GeneralCarpet5Script, 5> {};
class GeneralCarpet6Script final : public NumberedController<GeneralCarpet6Script, 6> {};
class GeneralCarpet7Script final : public NumberedController<GeneralCarpet7Script, 7> {};
class GeneralCarpet8Script final : public NumberedController<GeneralCarpet8Script, 8> {};
class GeneralCarpet9Script final : public NumberedController<GeneralCarpet9Script, 9> {};
class GeneralCarpet10Script final : public NumberedController<GeneralCarpet10Script, 10> {};
class GeneralCarpet11Script final : public NumberedController<GeneralCarpet11Script, 11> {};
class GeneralCarpet12Script final : public NumberedController<GeneralCarpet12Script, 12> {};
class GeneralCarpet13Script final : public NumberedController<GeneralCarpet13Script, 13> {};
class GeneralCarpet14Script final : public NumberedController<GeneralCarpet14Script, 14> {};
class GeneralCarpet15Script final : public NumberedController<GeneralCarpet15Script, 15> {};
class GeneralCarpet16Script final : public NumberedController<GeneralCarpet16Script, 16> {};
class GeneralCarpet17Script final : public NumberedController<GeneralCarpet17Script, 17> {};
class GeneralCarpet18Script final : public NumberedController<GeneralCarpet18Script, 18> {};
class GeneralCarpet19Script final : public NumberedController<GeneralCarpet19Script, 19> {};
class GeneralCarpet20Script final : public NumberedController<GeneralCarpet20Script, 20> {};
class GeneralCarpet21Script final : public NumberedController<GeneralCarpet21Script, 21> {};
class GeneralCarpet22Script final : public NumberedController<GeneralCarpet22Script, 22> {};
class GeneralCarpet23Script final : public NumberedController<GeneralCarpet23Script, 23> {};
// Declaring a class is not enough to make its level reachable. For a level 25 left out of
// LevelClasses, hasLevelController(25) would return false and addLevelController would add nothing
// and return nullptr.
class GeneralCarpet24Script final : public NumberedController<GeneralCarpet24Script, 24> {};

// Every level's controller class, in any order: a new level adds its class above and here.
template <class... Controllers>
struct ControllerClasses {};
using LevelClasses = ControllerClasses<
    GeneralCarpetScript,
    GeneralCarpet2Script,
    GeneralCarpet3Script,
    GeneralCarpet4Script,
    GeneralCarpet5Script,
    GeneralCarpet6Script,
    GeneralCarpet7Script,
    GeneralCarpet8Script,
    GeneralCarpet9Script,
    GeneralCarpet10Script,
    GeneralCarpet11Script,
    GeneralCarpet12Script,
    GeneralCarpet13Script,
    GeneralCarpet14Script,
    GeneralCarpet15Script,
    GeneralCarpet16Script,
    GeneralCarpet17Script,
    GeneralCarpet18Script,
    GeneralCarpet19Script,
    GeneralCarpet20Script,
    GeneralCarpet21Script,
    GeneralCarpet22Script,
    GeneralCarpet23Script,
    GeneralCarpet24Script>;

// Adds the controller class of `level` to `object`; nullptr for a level without one.
StageChainController* addLevelController(eng::SceneObject& object, int level);
// Whether `level` has a controller class.
bool hasLevelController(int level);

}  // namespace loom
