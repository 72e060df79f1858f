#pragma once
// The level scene's tools: the kit that builds each tool kind, and the kinds each chain brings
// in, in the order they come in (the hose points follow that order).
#include <span>
#include <vector>

#include "core/level_roster.h"
#include "scenes/level_build.h"
#include "tools/tool_kinds.h"

namespace loom::level_kit {

// Kits: each builds its kind's objects below the rack and returns the one that fills its kind's
// controller field.
eng::SceneObject& buildVacuum(LevelBuild& b);
eng::SceneObject& buildSoapTool(LevelBuild& b);
eng::SceneObject& buildSoapMachine(LevelBuild& b);
eng::SceneObject& buildBrush(LevelBuild& b);
eng::SceneObject& buildSpray(LevelBuild& b);
eng::SceneObject& buildWiper(LevelBuild& b);
eng::SceneObject& buildBlower(LevelBuild& b);
eng::SceneObject& buildScrap(LevelBuild& b);
eng::SceneObject& buildDustbin(LevelBuild& b);

struct ToolKit {
  const ToolKind* kind;
  eng::SceneObject& (*build)(LevelBuild&);
};

namespace tool_racks {
using namespace tool_kinds;
inline constexpr ToolKit kKits[] = {
    {&kVacuum, buildVacuum},   {&kSoapTool, buildSoapTool}, {&kSoapMachine, buildSoapMachine},
    {&kDustBrush, buildBrush}, {&kSprayGun, buildSpray},    {&kWiper, buildWiper},
    {&kBlower, buildBlower},   {&kScrap, buildScrap},       {&kDustbin, buildDustbin},
};
// The tools of each chain, in the order they come in.
inline constexpr const ToolKind* kVacuumChain[] = {&kVacuum, &kDustBrush, &kSprayGun, &kWiper, &kBlower};
inline constexpr const ToolKind* kSoapChain[] = {&kSoapTool, &kDustBrush, &kSprayGun, &kWiper, &kBlower};
inline constexpr const ToolKind* kSoapMachineChain[] = {&kVacuum,    &kDustBrush, &kSoapMachine,
                                                        &kSprayGun, &kWiper,     &kBlower};
inline constexpr const ToolKind* kScrapChain[] = {&kScrap, &kDustBrush, &kSprayGun, &kWiper, &kBlower};
inline constexpr const ToolKind* kDustbinChain[] = {&kDustbin, &kVacuum, &kDustBrush, &kSprayGun, &kWiper};
}  // namespace tool_racks

// The kinds of `kits` missing from tool_kinds::kAll: dragging, the sounds and the bot find a
// tool's kind there, so one missing would have no held look, no sound and no working surface.
std::vector<const ToolKind*> unlistedKinds(std::span<const ToolKit> kits);

// The kit of `kind`, or nullptr for a kind that has none.
const ToolKit* kitOf(const ToolKind& kind);
// The kinds on the rack of a level of `chain`.
std::span<const ToolKind* const> chainTools(Chain chain);

// Lets a press anywhere on the pictures of `whole` (and a finger's width around them) pick up
// `part`, the piece of it that is dragged and does the work.
void grabAnywhere(eng::SceneObject& part, eng::SceneObject& whole);

// The rack and the level's tools (its row's own rack, or its chain's), each tool put into its
// kind's controller field.
void buildTools(LevelBuild& b);

}  // namespace loom::level_kit
