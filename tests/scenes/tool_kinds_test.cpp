// The tool kinds' table, where a wrong row would go unnoticed: a kind shadowed by another of the
// same name, a kind on a chain's rack without its kit, field, effect levels or sound, or a kind
// missing from the list of all kinds, which dragging, the sounds and the bot read.
#include "tools/tool_kinds.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>
#include <string>

#include "core/level_roster.h"
#include "scenes/tool_rack.h"
#include "support/harness.h"

namespace {

using loom::ToolKind;

class ToolKinds : public Harness {};

TEST_F(ToolKinds, EachKindIsFoundByItsOwnNameOrTag) {
  std::set<std::string> names, tags;
  for (const ToolKind* kind : loom::tool_kinds::kAll) {
    SCOPED_TRACE(kind->name);
    const bool byTag = *kind->tag != '\0';
    EXPECT_TRUE(byTag ? tags.insert(kind->tag).second : names.insert(kind->name).second) << "told apart twice";
    eng::SceneObject& tool = engine().create(byTag ? "AnyName" : kind->name);
    if (byTag) tool.tag = kind->tag;
    EXPECT_EQ(loom::toolKindOf(tool), kind);
  }
}

TEST_F(ToolKinds, EveryKindOnARackHasItsKitFieldEffectLevelsAndSound) {
  for (const loom::LevelRow& row : loom::levelRoster()) {
    SCOPED_TRACE("level " + std::to_string(row.level));
    const auto rack = loom::level_kit::chainTools(row.chain);
    EXPECT_FALSE(rack.empty());
    for (const ToolKind* kind : rack) {
      SCOPED_TRACE(kind->name);
      EXPECT_NE(loom::level_kit::kitOf(*kind), nullptr);
      EXPECT_NE(kind->field, nullptr);
      const loom::HeldEffect effect = kind->held.effect;
      if (effect == loom::HeldEffect::Bubbles || effect == loom::HeldEffect::Dust) {
        EXPECT_NE(kind->held.effectOn, nullptr);
      }
      EXPECT_EQ(*kind->sound.clip != '\0', kind->sound.synthesize != nullptr);
    }
  }
}

TEST_F(ToolKinds, AKindWithAKitThatIsMissingFromTheListOfAllKindsIsFound) {
  for (const ToolKind* kind : loom::level_kit::unlistedKinds(loom::level_kit::tool_racks::kKits))
    ADD_FAILURE() << kind->name << " has a kit but is not among all kinds";
  constexpr ToolKind kNewTool{.name = "NewTool"};
  const loom::level_kit::ToolKit kits[] = {{&loom::tool_kinds::kVacuum, loom::level_kit::buildVacuum},
                                           {&kNewTool, loom::level_kit::buildVacuum}};
  EXPECT_EQ(loom::level_kit::unlistedKinds(kits), std::vector<const ToolKind*>{&kNewTool});
}

}  // namespace
