/*
 * Builds a level's tool rack: buildTools picks a list of kinds, finds the kit of each and lets it
 * create the objects. The reference a kit returns goes into the controller through the kind's
 * member pointer, and tools that can be picked up also get a press area.
 */
#include "scenes/tool_rack.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "scenes/level_layout.h"

namespace loom::level_kit {

std::vector<const ToolKind*> unlistedKinds(std::span<const ToolKit> kits) {
  std::vector<const ToolKind*> unlisted;
  for (const ToolKit& kit : kits)
    if (std::find(std::begin(tool_kinds::kAll), std::end(tool_kinds::kAll), kit.kind) == std::end(tool_kinds::kAll))
      unlisted.push_back(kit.kind);
  return unlisted;
}

const ToolKit* kitOf(const ToolKind& kind) {
  // Matches by address, so a copy of a kind would find no kit.
  for (const ToolKit& kit : tool_racks::kKits)
    if (kit.kind == &kind) return &kit;
  return nullptr;
}

std::span<const ToolKind* const> chainTools(Chain chain) {
  switch (chain) {
    case Chain::Vacuum: return tool_racks::kVacuumChain;
    case Chain::Soap: return tool_racks::kSoapChain;
    case Chain::SoapMachine: return tool_racks::kSoapMachineChain;
    case Chain::Scrap: return tool_racks::kScrapChain;
    case Chain::Dustbin: return tool_racks::kDustbinChain;
  }
  return {};
}

void grabAnywhere(eng::SceneObject& part, eng::SceneObject& whole) {
  auto& area = part.add<eng::PressArea>();
  area.root = whole.ref();
  area.margin = layout::kGrabMargin;
}

void buildTools(LevelBuild& b) {
  eng::SceneObject& rack = b.engine.create("Tools");
  rack.localPosition = layout::kToolRack;
  // Set before the kits run, because they build below the rack.
  b.rack = &rack;
  for (const ToolKind* kind : unlistedKinds(tool_racks::kKits))
    b.engine.log.error(std::string("Tool kind ") + kind->name +
                       " has a kit but is missing from the list of all tool kinds: it has no held look, no sound and no working surface");
  // A row's own tools replace the chain's list; the two are not merged.
  const std::span<const ToolKind* const> tools = b.row.tools.empty() ? chainTools(b.row.chain) : std::span(b.row.tools);
  // A kind without a kit is skipped, leaving its controller field untouched.
  for (const ToolKind* kind : tools)
    if (const ToolKit* kit = kitOf(*kind)) {
      eng::SceneObject& tool = kit->build(b);
      if (kind->field) b.controller.*(kind->field) = tool.ref();
      if (!kind->pickedUp) continue;
      // The whole tool is what hangs on the rack: the vacuum's body carries its head.
      eng::SceneObject* whole = &tool;
      while (whole->parent() && whole->parent() != &rack) whole = whole->parent();
      // For a direct child of the rack, whole is the tool itself.
      grabAnywhere(tool, *whole);
    }
}

}  // namespace loom::level_kit
